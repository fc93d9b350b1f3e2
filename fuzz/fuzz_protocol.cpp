// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
//
// The secondary display line protocol on an arbitrary byte stream, as either side reads it: the stream arrives in
// pieces (the first byte sets their size), is cut into lines, and every line is read as a hello, a command or a
// state message. Whatever the bytes, nothing may crash, lines must be UTF-8 within the size cap, and whatever is
// accepted must survive its own message form unchanged. A first byte of 0xFF repeats the rest past the line cap.
#include "FuzzRequire.h"
#include "multimonitor/SecondaryDisplayProtocol.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace velanto;
namespace sp = secondary_protocol;

namespace {

const QByteArray sessionToken = "5f0c2a9e41b7d3806e1a9c4b2d7f3e10";

void handleLine(const std::string& line) {
    require(static_cast<qsizetype>(line.size()) <= sp::maxLineBytes);
    require(sp::isValidUtf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size()))));
    require(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
    if (sp::isBlank(line)) {
        return;
    }
    const std::optional<Json> message = sp::parseObject(line);
    if (!message) {
        return;
    }
    require(message->is_object());

    // The main side's hello check.
    if (const auto token = message->find("token"); token != message->end() && token->is_string()) {
        const std::string& text = token->get_ref<const std::string&>();
        const bool equal =
            sp::tokensEqual(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), sessionToken);
        require(equal == (QByteArray::fromStdString(text) == sessionToken));
    }

    // A command reads back from its own line.
    if (const auto command = message->find("command"); command != message->end()) {
        if (const auto parsed = sp::commandFromJson(*command)) {
            const auto again = sp::parseObject(sp::commandLine(*parsed).toStdString());
            require(again && sp::commandFromJson(again->at("command")) == parsed);
        }
    }

    // The secondary side's state: what it accepts, written as a state line and read again, is the same.
    std::optional<Artwork> artwork;
    std::optional<FrameSettings> settings;
    if (const auto value = message->find("artwork"); value != message->end() && value->is_object()) {
        artwork = Artwork::fromJson(*value);
    }
    if (const auto value = message->find("settings"); value != message->end() && value->is_object()) {
        settings = FrameSettings::fromJson(*value);
    }
    if (artwork && settings) {
        const auto again = sp::parseObject(sp::stateLine(*artwork, *settings).toStdString());
        require(again.has_value());
        require(Artwork::fromJson(again->at("artwork")) == artwork);
        require(FrameSettings::fromJson(again->at("settings")) == settings);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    qsizetype piece = data[0] % 64 + 1;
    if (data[0] == 0xFF && !stream.isEmpty()) {
        stream = stream.repeated(sp::maxLineBytes / stream.size() + 2);
        piece = 64 * 1024;
    }
    sp::LineReader reader;
    std::string line;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.append(QByteArrayView(stream.constData() + at, std::min(piece, stream.size() - at)));
        for (;;) {
            const auto result = reader.next(line);
            if (result == sp::LineReader::Result::needMore) {
                break;
            }
            if (result != sp::LineReader::Result::line) {
                // A failed stream stays failed; the peer is cut off.
                require(reader.next(line) == result);
                return 0;
            }
            handleLine(line);
        }
    }
    return 0;
}
