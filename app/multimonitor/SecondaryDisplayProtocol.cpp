// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/SecondaryDisplayProtocol.h"

#include <algorithm>

namespace velanto::secondary_protocol {

namespace {

QByteArray compact(const Json& message) {
    // Texts come from QString and are valid UTF-8; replacing instead of throwing keeps a stray one harmless.
    const std::string text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString slotFor(const DisplayInfo& display) {
    return QString::number(display.index);
}

QByteArray helloLine(const QString& token, const QString& slot) {
    Json message = Json::object();
    message["type"] = "hello";
    message["token"] = toUtf8(token);
    message["slot"] = toUtf8(slot);
    return compact(message);
}

QByteArray stateLine(const Artwork& artwork, const FrameSettings& settings) {
    Json message = Json::object();
    message["type"] = "state";
    message["artwork"] = artwork.toJson();
    message["settings"] = settings.toJson();
    return compact(message);
}

QByteArray commandLine(SecondaryDisplayCommand command) {
    Json message = Json::object();
    message["type"] = "command";
    message["command"] = std::string(enumName(command));
    return compact(message);
}

bool isBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; });
}

std::optional<Json> parseObject(const std::string& line) {
    Json value = parseJsonBounded(line);
    if (value.is_discarded() || !value.is_object()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::move(value));
}

std::optional<SecondaryDisplayCommand> commandFromJson(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& name = value.get_ref<const std::string&>();
    const auto& names = EnumNames<SecondaryDisplayCommand>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<SecondaryDisplayCommand>(i);
        }
    }
    return std::nullopt;
}

bool tokensEqual(QByteArrayView a, QByteArrayView b) {
    const qsizetype length = std::max(a.size(), b.size());
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        difference |= static_cast<unsigned>(x ^ y);
    }
    return difference == 0;
}

bool isValidUtf8(QByteArrayView bytes) {
    // Shortest forms only, no surrogates, nothing above U+10FFFF, no sequence cut short.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (n - i < length || p[i + 1] < low || p[i + 1] > high) {
            return false;
        }
        for (int k = 2; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void LineReader::append(QByteArrayView data) {
    if (_failure) {
        return;
    }
    // Drop what was handed out before growing, so the buffer holds at most one pending line.
    if (_start > 0) {
        _buffer.remove(0, _start);
        _start = 0;
    }
    _buffer.append(data);
}

LineReader::Result LineReader::next(std::string& line) {
    if (_failure) {
        return *_failure;
    }
    const qsizetype pending = _buffer.size() - _start;
    qsizetype end = -1;
    for (qsizetype i = _start + _scanned; i < _buffer.size(); ++i) {
        const char c = _buffer[i];
        if (c == '\n' || c == '\r') {
            end = i;
            break;
        }
    }
    if (end < 0) {
        _scanned = pending;
        if (pending > maxLineBytes) {
            _failure = Result::lineTooLong;
            return *_failure;
        }
        return Result::needMore;
    }
    const QByteArrayView bytes(_buffer.constData() + _start, end - _start);
    // "\r\n" ends one line: the empty piece between them is a blank line, which every reader skips.
    _start = end + 1;
    _scanned = 0;
    if (bytes.size() > maxLineBytes) {
        _failure = Result::lineTooLong;
        return *_failure;
    }
    if (!isValidUtf8(bytes)) {
        _failure = Result::malformedText;
        return *_failure;
    }
    line.assign(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return Result::line;
}

} // namespace velanto::secondary_protocol
