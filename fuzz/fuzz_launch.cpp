// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
//
// A secondary display process's launch values: the input is split at zero bytes into arguments, the last piece
// standing for the session token from the environment. Whatever comes, the reading must not crash, whatever it
// accepts must obey the ranges, and its written form must read back the same.
#include "FuzzRequire.h"
#include "multimonitor/SecondaryLaunchConfig.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace velanto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList args;
    for (const QByteArray& piece : input.split('\0')) {
        args.append(QString::fromUtf8(piece));
    }
    const QString token = args.takeLast();

    const auto config = SecondaryLaunchConfig::tryParseArgs(args, token);
    if (!config) {
        return 0;
    }
    require(config->port >= 1 && config->port <= 65535);
    require(config->token == token && !token.isEmpty());
    require(!config->slot.isEmpty() && !config->display.id.isEmpty());
    require(config->display.index >= 0 && !config->display.isPrimary);
    require(std::isfinite(config->display.x) && std::isfinite(config->display.y));
    require(config->display.width > 0 && config->display.height > 0);

    // The token stays off the command line: no option is named for it, and what is written does not depend on it
    // (a short token may well occur inside other values, "0" in "--ipc-port=22560").
    const QStringList written = config->toCliArgs();
    for (const QString& argument : written) {
        require(!argument.section(u'=', 0, 0).contains(QLatin1String("token"), Qt::CaseInsensitive));
    }
    SecondaryLaunchConfig otherToken = *config;
    otherToken.token = token + QLatin1String("-other");
    require(otherToken.toCliArgs() == written);
    const QProcessEnvironment environment = config->toEnvironment({});
    require(environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)) == token);
    const auto again = SecondaryLaunchConfig::tryParseArgs(
        written, environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)));
    require(again.has_value());
    require(again->port == config->port && again->token == config->token && again->slot == config->slot);
    require(again->display.id == config->display.id && again->display.name == config->display.name);
    require(again->display.index == config->display.index);
    return 0;
}
