// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WindowControlHandler.h"

#include "HostWindow.h"
#include "core/platform/WindowControl.h"

#include <QPointer>

namespace velanto {

EnterMonitorFullscreenRequest EnterMonitorFullscreenRequest::fromArgument(const QVariant& argument) {
    EnterMonitorFullscreenRequest request;
    if (argument.typeId() != QMetaType::QVariantMap) {
        return request;
    }
    const QVariantMap map = argument.toMap();
    // Exact types only: a boolean or a text must not pass for an index, nor a number for a focus flag.
    const QVariant index = map.value(QStringLiteral("index"));
    if (index.typeId() == QMetaType::Int || index.typeId() == QMetaType::LongLong) {
        request.index = index.toLongLong();
    }
    const QVariant displayId = map.value(QStringLiteral("displayId"));
    if (displayId.typeId() == QMetaType::QString) {
        request.displayId = displayId.toString();
    }
    const QVariant focus = map.value(QStringLiteral("focus"));
    if (focus.typeId() == QMetaType::Bool) {
        request.focus = focus.toBool();
    }
    return request;
}

MethodReply handleWindowControl(HostWindow* window, const MethodCall& call) {
    if (call.method == window_control::enterMonitorFullscreen) {
        if (!window) {
            return MethodReply::success(false);
        }
        const auto request = EnterMonitorFullscreenRequest::fromArgument(call.arguments);
        return MethodReply::success(window->enterMonitorFullscreen(request.index, request.displayId, request.focus));
    }
    if (call.method == window_control::exitMonitorFullscreen) {
        if (window) {
            window->exitMonitorFullscreen();
        }
        return MethodReply::success(true);
    }
    return MethodReply::notImplemented();
}

void installWindowControl(MethodMessenger& messenger, HostWindow& window) {
    QPointer<HostWindow> guarded(&window);
    messenger.setHandler(window_control::channel,
                         [guarded](const MethodCall& call) { return handleWindowControl(guarded.data(), call); });
}

} // namespace velanto
