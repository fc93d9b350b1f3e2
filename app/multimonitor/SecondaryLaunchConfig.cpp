// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/SecondaryLaunchConfig.h"

#include <cmath>
#include <limits>

namespace velanto {

namespace {

const QString secondaryFlag = QStringLiteral("--display-secondary");
const QString portPrefix = QStringLiteral("--ipc-port=");
const QString slotPrefix = QStringLiteral("--display-slot=");
const QString indexPrefix = QStringLiteral("--display-index=");
const QString idPrefix = QStringLiteral("--display-id=");
const QString namePrefix = QStringLiteral("--display-name=");
const QString xPrefix = QStringLiteral("--display-x=");
const QString yPrefix = QStringLiteral("--display-y=");
const QString widthPrefix = QStringLiteral("--display-w=");
const QString heightPrefix = QStringLiteral("--display-h=");

std::optional<QString> firstValue(const QStringList& args, const QString& prefix) {
    for (const QString& arg : args) {
        if (arg.startsWith(prefix)) {
            return arg.mid(prefix.size());
        }
    }
    return std::nullopt;
}

std::optional<qlonglong> integerValue(const QStringList& args, const QString& prefix) {
    const auto text = firstValue(args, prefix);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = text->toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

// Infinity and NaN are no geometry: they count as values that do not parse.
std::optional<double> realValue(const QStringList& args, const QString& prefix) {
    const auto text = firstValue(args, prefix);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = text->toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<QString> nonEmptyText(const QStringList& args, const QString& prefix) {
    auto text = firstValue(args, prefix);
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

std::optional<SecondaryLaunchConfig> SecondaryLaunchConfig::tryParseArgs(const QStringList& args,
                                                                         const QString& token) {
    if (!args.contains(secondaryFlag)) {
        return std::nullopt;
    }
    const auto port = integerValue(args, portPrefix);
    const auto slot = nonEmptyText(args, slotPrefix);
    const auto index = integerValue(args, indexPrefix);
    const auto id = nonEmptyText(args, idPrefix);
    const auto x = realValue(args, xPrefix);
    const auto y = realValue(args, yPrefix);
    const auto width = realValue(args, widthPrefix);
    const auto height = realValue(args, heightPrefix);
    if (!port || *port < 1 || *port > 65535 || token.isEmpty() || !slot || !index || *index < 0 ||
        *index > std::numeric_limits<int>::max() || !id || !x || !y || !width || !(*width > 0.0) || !height ||
        !(*height > 0.0)) {
        return std::nullopt;
    }
    SecondaryLaunchConfig config;
    config.port = static_cast<int>(*port);
    config.token = token;
    config.slot = *slot;
    config.display.id = *id;
    config.display.name = firstValue(args, namePrefix).value_or(QStringLiteral("Display"));
    config.display.index = static_cast<int>(*index);
    config.display.x = *x;
    config.display.y = *y;
    config.display.width = *width;
    config.display.height = *height;
    config.display.isPrimary = false;
    return config;
}

QStringList SecondaryLaunchConfig::toCliArgs() const {
    return {
        secondaryFlag,
        portPrefix + QString::number(port),
        slotPrefix + slot,
        indexPrefix + QString::number(display.index),
        idPrefix + display.id,
        namePrefix + display.name,
        xPrefix + roundedIntegerText(display.x),
        yPrefix + roundedIntegerText(display.y),
        widthPrefix + roundedIntegerText(display.width),
        heightPrefix + roundedIntegerText(display.height),
    };
}

QProcessEnvironment SecondaryLaunchConfig::toEnvironment(QProcessEnvironment base) const {
    base.insert(QString::fromLatin1(tokenVariable), token);
    return base;
}

QString SecondaryLaunchConfig::takeTokenFromEnvironment() {
    const QString token = qEnvironmentVariable(tokenVariable);
    qunsetenv(tokenVariable);
    return token;
}

} // namespace velanto
