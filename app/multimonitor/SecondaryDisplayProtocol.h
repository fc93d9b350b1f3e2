// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/DisplayInfo.h"
#include "core/models/FrameSettings.h"
#include "core/models/Json.h"
#include "core/models/PresentationAction.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>

namespace velanto {

// What a key or pointer action on a secondary monitor asks the main process to do: a key of the show's one
// table, sent by its name.
using SecondaryDisplayCommand = PresentationAction;

// What one secondary monitor is to show.
struct SecondaryDisplayState {
    DisplayInfo display;
    Artwork artwork;
    FrameSettings settings;

    bool operator==(const SecondaryDisplayState&) const = default;
};

// The loopback line protocol between the main process and its secondary display processes:
// one compact JSON object per line, UTF-8.
namespace secondary_protocol {

// Far above any real state line; a peer that sends more without a line end is cut off.
inline constexpr qsizetype maxLineBytes = 1024 * 1024;

inline constexpr char quitLine[] = R"({"type":"quit"})";

// The slot of a display: its index in decimal.
QString slotFor(const DisplayInfo& display);

// The messages, without line end.
QByteArray helloLine(const QString& token, const QString& slot);
QByteArray stateLine(const Artwork& artwork, const FrameSettings& settings);
QByteArray commandLine(SecondaryDisplayCommand command);

// A line that is empty or only blanks carries nothing.
bool isBlank(const std::string& line);
// The line as a JSON object, or nothing when it does not parse, nests too deeply or is not an object.
std::optional<Json> parseObject(const std::string& line);
// The command named by a JSON value: only a text with one of the exact names counts.
std::optional<SecondaryDisplayCommand> commandFromJson(const Json& value);

// Takes time independent of where the texts differ, so a peer cannot guess the token byte by byte.
bool tokensEqual(QByteArrayView a, QByteArrayView b);

bool isValidUtf8(QByteArrayView bytes);

// Splits a byte stream into lines ended by "\n", "\r\n" or "\r". Lines are checked to be UTF-8.
class LineReader {
public:
    enum class Result { line, needMore, malformedText, lineTooLong };

    void append(QByteArrayView data);
    // The next complete line into `line` (without its end). After malformedText or lineTooLong the stream is
    // unusable and the connection should end.
    Result next(std::string& line);

private:
    QByteArray _buffer;
    qsizetype _start = 0;           // first byte not yet handed out
    qsizetype _scanned = 0;         // bytes from _start already known to hold no line end
    std::optional<Result> _failure; // a failed stream stays failed
};

} // namespace secondary_protocol

} // namespace velanto
