// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace velanto {

// One call on a named channel: a method name and a single argument value.
struct MethodCall {
    QString method;
    QVariant arguments;
};

// The answer to a call: success with a value, an error, or "this method is not handled here".
struct MethodReply {
    enum class Kind { success, error, notImplemented };

    Kind kind = Kind::notImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;

    static MethodReply success(const QVariant& value = {}) { return {Kind::success, value, {}, {}}; }
    static MethodReply error(const QString& code, const QString& message = {}) {
        return {Kind::error, {}, code, message};
    }
    static MethodReply notImplemented() { return {}; }

    bool isSuccess() const { return kind == Kind::success; }
    // True only for a success whose value is the boolean true.
    bool isTrue() const;
};

using MethodHandler = std::function<MethodReply(const MethodCall&)>;

// Carries only what both ends of a channel can exchange: null, bool, 32- and 64-bit integers, doubles,
// strings, lists and string-keyed maps of these. Smaller integer and float types widen; a hash becomes a map.
// Anything else (dates, byte arrays, objects, unsigned values beyond 64-bit signed range) gives nullopt.
std::optional<QVariant> channelValue(const QVariant& value);

// In-process messenger between the library and its host: each channel name has at most one handler, and
// calls are answered synchronously on the calling (UI) thread.
class MethodMessenger {
public:
    // An empty handler removes the channel's handler.
    void setHandler(const QString& channel, MethodHandler handler);
    bool hasHandler(const QString& channel) const;

    // Never throws: a channel without handler, an argument or a reply value outside the channel's value
    // types, and a handler that throws all come back as error replies.
    MethodReply invoke(const QString& channel, const QString& method, const QVariant& arguments = {}) const;

private:
    QHash<QString, MethodHandler> _handlers;
};

namespace channel_errors {
inline const QString noHandler = QStringLiteral("no-handler");
inline const QString badArgument = QStringLiteral("bad-argument");
inline const QString badReply = QStringLiteral("bad-reply");
inline const QString handlerFailed = QStringLiteral("handler-failed");
} // namespace channel_errors

} // namespace velanto
