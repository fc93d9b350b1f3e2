// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// The deployed velanto.exe started as a user would under Wine, with the Win32 calls that a user's hands and eyes
// stand for: which windows the program shows and where, keys and pointer movement, the notification area.

// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <QThread>
#include <functional>
#include <vector>

namespace winprog {

// A path from the test's environment: the build hands over its own (Unix) paths, which Wine shows as drive Z:.
inline QString pathFromEnvironment(const char* variable) {
    QString path = qEnvironmentVariable(variable);
    if (path.startsWith(u'/')) {
        path.prepend(QStringLiteral("Z:"));
    }
    return QDir::cleanPath(path);
}

// The folder with velanto.exe and exactly what it loads, or the installed program.
inline QString programPath() {
    const QString installed = pathFromEnvironment("VELANTO_WINDOWS_PROGRAM");
    if (!installed.isEmpty() && installed != QLatin1String(".")) {
        return installed;
    }
    return pathFromEnvironment("VELANTO_WINDOWS_DEPLOY_DIR") + QStringLiteral("/velanto.exe");
}

inline QString knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    QString result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        result = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    }
    CoTaskMemFree(path);
    return result;
}

// Where the program keeps its data: the roaming and local application-data folders joined with the company and
// product names of its version block.
inline QString configDir() {
    return knownFolder(FOLDERID_RoamingAppData) + QStringLiteral("/Velanto/Velanto");
}
inline QString cacheDir() {
    return knownFolder(FOLDERID_LocalAppData) + QStringLiteral("/Velanto/Velanto");
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A clean profile: the program finds neither settings nor history nor a lock from an earlier test.
inline void resetProfile(const QByteArray& settings = {}, const QByteArray& history = {}) {
    for (const QString& dir : {configDir(), cacheDir()}) {
        // Only the program's own folders, never a relative one.
        if (QDir::isAbsolutePath(dir) && dir.endsWith(QLatin1String("/Velanto/Velanto"))) {
            QDir(dir).removeRecursively();
        }
    }
    if (!settings.isEmpty()) {
        writeFile(configDir() + QStringLiteral("/settings.json"), settings);
    }
    if (!history.isEmpty()) {
        writeFile(cacheDir() + QStringLiteral("/shown_history.json"), history);
    }
}

inline bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            return condition();
        }
        QTest::qWait(50);
    }
    return true;
}

// A velanto.exe process; killed at the end of the test if it is still running.
struct Program {
    explicit Program(const QString& executable = programPath()) : path(executable) { process.setProgram(path); }
    ~Program() { kill(); }
    void start(const QStringList& arguments, const QList<QPair<QString, QString>>& environment = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) {
            env.insert(name, value);
        }
        process.setProcessEnvironment(env);
        process.setArguments(arguments);
        process.start();
    }
    bool started(int timeoutMs = 30000) { return process.waitForStarted(timeoutMs); }
    bool finish(int timeoutMs = 90000) {
        return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    }
    void kill() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    DWORD pid() const { return static_cast<DWORD>(process.processId()); }
    QString out() { return QString::fromUtf8(process.readAllStandardOutput()); }
    QString err() { return QString::fromUtf8(process.readAllStandardError()); }

    QString path;
    QProcess process;
};

inline QRect toQRect(const RECT& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

inline QString windowClass(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return QString::fromWCharArray(name, length > 0 ? length : 0);
}

inline QString windowTitle(HWND window) {
    wchar_t title[256] = {};
    const int length = GetWindowTextW(window, title, 256);
    return QString::fromWCharArray(title, length > 0 ? length : 0);
}

inline std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

inline DWORD windowProcess(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

// The visible top-level windows of the given processes (all processes when the list is empty).
inline std::vector<HWND> visibleWindows(const std::vector<DWORD>& processes = {}) {
    std::vector<HWND> found;
    for (HWND window : topLevelWindows()) {
        if (!IsWindowVisible(window)) {
            continue;
        }
        const DWORD pid = windowProcess(window);
        if (processes.empty() || std::find(processes.begin(), processes.end(), pid) != processes.end()) {
            found.push_back(window);
        }
    }
    return found;
}

inline QRect windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return toQRect(rect);
}

struct Monitor {
    QRect rect;
    bool primary = false;
};

inline std::vector<Monitor> monitors() {
    std::vector<Monitor> list;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof(info);
            if (GetMonitorInfoW(monitor, &info)) {
                reinterpret_cast<std::vector<Monitor>*>(data)->push_back(
                    {toQRect(info.rcMonitor), (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&list));
    return list;
}

// The program's window that covers `area` exactly and stays on top: the show on that monitor.
inline HWND showWindowOn(const QRect& area, const std::vector<DWORD>& processes = {}) {
    for (HWND window : visibleWindows(processes)) {
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        if ((exStyle & WS_EX_TOPMOST) && windowRect(window) == area) {
            return window;
        }
    }
    return nullptr;
}

QString processImage(DWORD pid) {
    QString path;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        wchar_t buffer[MAX_PATH * 2] = {};
        DWORD size = MAX_PATH * 2;
        if (QueryFullProcessImageNameW(process, 0, buffer, &size)) {
            path = QString::fromWCharArray(buffer, int(size));
        }
        CloseHandle(process);
    }
    return path;
}

// Every process running the program under test: the main process and its secondary display processes.
std::vector<DWORD> programProcesses() {
    std::vector<DWORD> found;
    const QString program = QDir::toNativeSeparators(programPath());
    for (HWND window : topLevelWindows()) {
        const DWORD pid = windowProcess(window);
        if (std::find(found.begin(), found.end(), pid) == found.end() &&
            processImage(pid).compare(program, Qt::CaseInsensitive) == 0) {
            found.push_back(pid);
        }
    }
    return found;
}

// Ends every process of the program under test that a test left behind.
inline void endPrograms() {
    for (DWORD pid : programProcesses()) {
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
}

inline void pressKey(WORD key) {
    INPUT inputs[2]{};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Moves the pointer to a point of the virtual screen, as a mouse does.
inline void movePointerTo(const QPoint& point) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = std::max(1, GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1);
    const int height = std::max(1, GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((point.x() - left) * 65535LL / width);
    input.mi.dy = static_cast<LONG>((point.y() - top) * 65535LL / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    SendInput(1, &input, sizeof(INPUT));
}

inline QPoint pointerPosition() {
    POINT p{};
    GetCursorPos(&p);
    return QPoint(p.x, p.y);
}

} // namespace winprog
