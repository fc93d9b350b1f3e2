// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
//
// The update manifest as a server could send it: a content type, a line feed, then the body. The body is decoded by
// the content type, parsed, read as a record and compared with the running version; every version text met on the
// way goes through the version parser too. Whatever the bytes, nothing may crash, and an announced update must be
// one the rules allow.
#include "FuzzRequire.h"
#include "core/update/UpdateManifest.h"

#include <QUrl>
#include <cstddef>
#include <cstdint>

using namespace velanto;

namespace {

const QString downloadPage = QStringLiteral("https://velanto.app/#download");

// A version that parses is three numbers that read back the same when written plainly.
void checkVersion(const QString& text) {
    const auto parsed = update_manifest::parseSemver(text);
    if (parsed) {
        const QString plain = QStringLiteral("%1.%2.%3").arg((*parsed)[0]).arg((*parsed)[1]).arg((*parsed)[2]);
        require(update_manifest::parseSemver(plain) == parsed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\n');
    const QByteArray contentType = split >= 0 ? input.left(split) : QByteArray();
    const QByteArray body = split >= 0 ? input.mid(split + 1) : input;

    const QString text = update_manifest::decodeBody(body, contentType);
    checkVersion(text);

    const auto update = update_manifest::readUpdate(body, contentType, downloadPage, QStringLiteral("1.3.1"));
    if (update) {
        checkVersion(update->version);
        const auto offered = update_manifest::parseSemver(update->version);
        require(offered && *offered > (std::array<quint64, 3>{1, 3, 1}));
        require(update->version == update->version.trimmed() && update->notes == update->notes.trimmed());
        const QUrl address(update->downloadUrl);
        require(update->downloadUrl == downloadPage ||
                (address.scheme() == QLatin1String("https") && address.userInfo().isEmpty()));
    }

    // The record alone, on any JSON value the body may hold.
    const std::string utf8 = text.toStdString();
    const Json json = parseJsonBounded(utf8);
    if (!json.is_discarded()) {
        if (const auto info = UpdateInfo::fromJson(json, downloadPage)) {
            require(json.is_object());
            checkVersion(info->version);
        }
    }
    return 0;
}
