// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "Win32HostIntegration.h"

#include "HostPlatform.h"

namespace velanto {

void prepareWin32Process() {
    win32::attachConsole();
    // Qt's own OLE set-up on the GUI thread asks for the same apartment, so the two agree.
    win32::initializeComApartment();
}

QStringList win32HostArguments() {
    QStringList arguments;
    for (const std::string& argument : win32::commandLineArguments(GetCommandLineW())) {
        arguments.append(QString::fromStdString(argument));
    }
    return arguments;
}

Win32HostWindowBehaviour::Win32HostWindowBehaviour(QWidget* window) : _window(window) {}

HWND Win32HostWindowBehaviour::_handle() const {
    return _window ? reinterpret_cast<HWND>(_window->winId()) : nullptr;
}

bool Win32HostWindowBehaviour::enterMonitorFullscreen(qlonglong index, const QString& displayId, bool focus) {
    return win32::enterMonitorFullscreen(_handle(), _state, index, displayId.toStdWString(), focus);
}

void Win32HostWindowBehaviour::exitMonitorFullscreen() {
    win32::exitMonitorFullscreen(_handle(), _state);
}

QRect Win32HostWindowBehaviour::fullscreenRect() const {
    if (!_state.inMonitorFullscreen) {
        return {};
    }
    const RECT& r = _state.fullscreenRect;
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Win32HostWindowBehaviour::applyTitleBarTheme() {
    win32::applyTitleBarTheme(_handle());
}

bool Win32HostWindowBehaviour::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    if (eventType != "windows_generic_MSG" || !_window) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->hwnd != _handle()) {
        return false;
    }
    const std::optional<LRESULT> handled =
        win32::handleHostWindowMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam, _state);
    if (!handled) {
        return false;
    }
    if (result != nullptr) {
        *result = *handled;
    }
    return true;
}

} // namespace velanto
