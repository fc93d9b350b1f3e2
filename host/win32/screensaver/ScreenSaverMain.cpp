// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT

// velanto.scr: what Windows' own screen-saver settings start. The show and the settings are velanto.exe from the
// same folder; the small preview in the settings' picture of a monitor is drawn here.
#include "ScreenSaverArguments.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kIconResource = 101;
constexpr wchar_t kPreviewClass[] = L"VELANTO_SCREENSAVER_PREVIEW";

std::wstring programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + L"velanto.exe";
}

// Starts velanto.exe with the arguments (none of which needs quoting); with `wait`, its exit code.
int runProgram(const std::vector<std::wstring>& arguments, bool wait) {
    const std::wstring program = programPath();
    std::wstring commandLine = L"\"" + program + L"\"";
    for (const std::wstring& argument : arguments) {
        commandLine += L" " + argument;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return 1;
    }
    DWORD exitCode = 0;
    if (wait) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &exitCode);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

// The preview: the gallery's black wall with the program's icon and name, sized to the little monitor.
LRESULT CALLBACK previewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const int width = client.right - client.left;
        const int height = client.bottom - client.top;
        const int size = std::max(16, std::min(width, height) / 3);
        if (HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource),
                                                       IMAGE_ICON, size, size, LR_DEFAULTCOLOR))) {
            DrawIconEx(dc, (width - size) / 2, (height - size) / 2 - size / 4, icon, size, size, 0, nullptr, DI_NORMAL);
            DestroyIcon(icon);
        }
        RECT text = client;
        text.top = (height + size) / 2;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0xF3, 0xEA, 0xD7));
        DrawTextW(dc, L"Velanto", -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int runPreview(HWND parent) {
    if (!IsWindow(parent)) {
        return 1;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = previewProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kPreviewClass;
    RegisterClassW(&windowClass);
    RECT area;
    GetClientRect(parent, &area);
    // A child of the settings' picture: it goes when the settings close or choose another screen saver.
    HWND preview = CreateWindowExW(0, kPreviewClass, L"Velanto", WS_CHILD | WS_VISIBLE, 0, 0, area.right - area.left,
                                   area.bottom - area.top, parent, nullptr, windowClass.hInstance, nullptr);
    if (preview == nullptr) {
        return 1;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace

int main() {
    using namespace velanto::win32;
    std::vector<std::wstring> arguments;
    int count = 0;
    if (wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            arguments.emplace_back(split[i]);
        }
        LocalFree(split);
    }
    const ScreenSaverRequest request = parseScreenSaverArguments(arguments);
    switch (request.mode) {
    case ScreenSaverMode::show:
        // Windows counts the screen saver as running for as long as this process lives.
        return runProgram(programArgumentsFor(request.mode), true);
    case ScreenSaverMode::configure:
        return runProgram(programArgumentsFor(request.mode), false);
    case ScreenSaverMode::preview:
        return runPreview(reinterpret_cast<HWND>(request.window));
    case ScreenSaverMode::none:
        break;
    }
    return 0;
}
