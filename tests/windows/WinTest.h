// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// A small test runner for the Qt-free Win32 units, which run under Wine without Qt Test.
// WT_TEST registers a test; WT_CHILD registers a helper mode that a test starts as a second process
// ("<exe> --child=<name> args..."), so that locks and process handling meet a real other process.

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace wintest {

using TestFn = void (*)();
using ChildFn = int (*)(const std::vector<std::wstring>& arguments);

struct Entry {
    const char* name;
    TestFn test;
};
struct ChildEntry {
    const wchar_t* name;
    ChildFn child;
};

inline std::vector<Entry>& tests() {
    static std::vector<Entry> list;
    return list;
}
inline std::vector<ChildEntry>& children() {
    static std::vector<ChildEntry> list;
    return list;
}
inline int& failures() {
    static int count = 0;
    return count;
}
inline std::string& currentCase() {
    static std::string name;
    return name;
}

struct Registrar {
    Registrar(const char* name, TestFn fn) { tests().push_back({name, fn}); }
    Registrar(const wchar_t* name, ChildFn fn) { children().push_back({name, fn}); }
};

inline std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof(buffer), "\\u%04x", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

template <typename T> std::string show(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
inline std::string show(const std::wstring& value) {
    return "L\"" + narrow(value) + "\"";
}
inline std::string show(const wchar_t* value) {
    return value ? show(std::wstring(value)) : "null";
}
inline std::string show(const std::string& value) {
    return "\"" + value + "\"";
}
inline std::string show(const char* value) {
    return value ? show(std::string(value)) : "null";
}
inline std::string show(bool value) {
    return value ? "true" : "false";
}
inline std::string show(std::nullopt_t) {
    return "none";
}
template <typename T> std::string show(const std::optional<T>& value) {
    return value ? show(*value) : "none";
}
template <typename T> std::string show(const std::vector<T>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        out += (i ? ", " : "") + show(values[i]);
    }
    return out + "]";
}

inline void fail(const char* file, int line, const std::string& what) {
    ++failures();
    std::printf("FAIL %s:%d%s%s: %s\n", file, line, currentCase().empty() ? "" : " case ", currentCase().c_str(),
                what.c_str());
    std::fflush(stdout);
}

template <typename A, typename B>
bool compare(const A& actual, const B& expected, const char* actualText, const char* expectedText, const char* file,
             int line) {
    if (actual == expected) {
        return true;
    }
    fail(file, line,
         std::string(actualText) + " == " + expectedText + " (got " + show(actual) + ", want " + show(expected) + ")");
    return false;
}

inline std::vector<std::wstring> wideArguments() {
    std::vector<std::wstring> out;
    int count = 0;
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; split != nullptr && i < count; ++i) {
        out.emplace_back(split[i]);
    }
    LocalFree(split);
    return out;
}

inline int run(const char* suite) {
    const std::vector<std::wstring> arguments = wideArguments();
    if (arguments.size() > 1 && arguments[1].rfind(L"--child=", 0) == 0) {
        const std::wstring name = arguments[1].substr(8);
        for (const ChildEntry& entry : children()) {
            if (name == entry.name) {
                return entry.child(std::vector<std::wstring>(arguments.begin() + 2, arguments.end()));
            }
        }
        return 100;
    }
    for (const Entry& entry : tests()) {
        const int before = failures();
        currentCase().clear();
        entry.test();
        std::printf("%s %s: %s\n", failures() == before ? "PASS" : "FAIL", suite, entry.name);
        std::fflush(stdout);
    }
    std::printf("%s: %zu tests, %d failed checks\n", suite, tests().size(), failures());
    return failures() == 0 ? 0 : 1;
}

} // namespace wintest

#define WT_JOIN2(a, b) a##b
#define WT_JOIN(a, b) WT_JOIN2(a, b)
#define WT_TEST(name)                                                                                                  \
    static void name();                                                                                                \
    static wintest::Registrar WT_JOIN(registrar_, name)(#name, &name);                                                 \
    static void name()
#define WT_CHILD(name)                                                                                                 \
    static int child_##name([[maybe_unused]] const std::vector<std::wstring>& arguments);                              \
    static wintest::Registrar WT_JOIN(child_registrar_, name)(L## #name, &child_##name);                               \
    static int child_##name([[maybe_unused]] const std::vector<std::wstring>& arguments)
#define WT_CHECK(condition)                                                                                            \
    ((condition) ? true : (wintest::fail(__FILE__, __LINE__, "check failed: " #condition), false))
#define WT_COMPARE(actual, expected) wintest::compare((actual), (expected), #actual, #expected, __FILE__, __LINE__)
#define WT_CASE(text) (wintest::currentCase() = (text))
#define WT_MAIN(suite)                                                                                                 \
    int main() {                                                                                                       \
        return wintest::run(suite);                                                                                    \
    }
