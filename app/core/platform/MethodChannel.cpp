// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/MethodChannel.h"

#include <exception>
#include <limits>

namespace velanto {

bool MethodReply::isTrue() const {
    return kind == Kind::success && value.typeId() == QMetaType::Bool && value.toBool();
}

std::optional<QVariant> channelValue(const QVariant& value) {
    // A null string stays a string; only a value-less variant is the channel's null.
    if (!value.isValid()) {
        return QVariant();
    }
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return QVariant();
    case QMetaType::Bool:
        return QVariant(value.toBool());
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
        return QVariant(value.toInt());
    case QMetaType::UInt: {
        const uint v = value.toUInt();
        return v <= uint(std::numeric_limits<int>::max()) ? QVariant(int(v)) : QVariant(qlonglong(v));
    }
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QVariant(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        if (v > qulonglong(std::numeric_limits<qlonglong>::max())) {
            return std::nullopt;
        }
        return QVariant(qlonglong(v));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return QVariant(value.toDouble());
    case QMetaType::QString:
        return QVariant(value.toString());
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString& s : value.toStringList()) {
            list.append(s);
        }
        return list;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& item : value.toList()) {
            auto converted = channelValue(item);
            if (!converted) {
                return std::nullopt;
            }
            list.append(*converted);
        }
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap source = value.toMap();
        QVariantMap map;
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            auto converted = channelValue(it.value());
            if (!converted) {
                return std::nullopt;
            }
            map.insert(it.key(), *converted);
        }
        return map;
    }
    default:
        return std::nullopt;
    }
}

void MethodMessenger::setHandler(const QString& channel, MethodHandler handler) {
    if (handler) {
        _handlers.insert(channel, std::move(handler));
    } else {
        _handlers.remove(channel);
    }
}

bool MethodMessenger::hasHandler(const QString& channel) const {
    return _handlers.contains(channel);
}

MethodReply MethodMessenger::invoke(const QString& channel, const QString& method, const QVariant& arguments) const {
    const auto it = _handlers.constFind(channel);
    if (it == _handlers.cend()) {
        return MethodReply::error(channel_errors::noHandler, QStringLiteral("No handler on ") + channel);
    }
    const auto argument = channelValue(arguments);
    if (!argument) {
        return MethodReply::error(channel_errors::badArgument,
                                  QStringLiteral("Unsupported argument type ") + arguments.typeName());
    }
    // A copy, so a handler that replaces itself during the call stays alive until it returns.
    const MethodHandler handler = it.value();
    MethodReply reply;
    try {
        reply = handler(MethodCall{method, *argument});
    } catch (const std::exception& e) {
        return MethodReply::error(channel_errors::handlerFailed, QString::fromUtf8(e.what()));
    } catch (...) {
        return MethodReply::error(channel_errors::handlerFailed);
    }
    if (reply.kind == MethodReply::Kind::success) {
        const auto value = channelValue(reply.value);
        if (!value) {
            return MethodReply::error(channel_errors::badReply,
                                      QStringLiteral("Unsupported reply type ") + reply.value.typeName());
        }
        reply.value = *value;
    }
    return reply;
}

} // namespace velanto
