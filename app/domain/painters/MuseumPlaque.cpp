// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "domain/painters/MuseumPlaque.h"

#include "domain/painters/Shadows.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace velanto {

namespace {

constexpr double kSideMargin = 36;
constexpr double kVerticalMargin = 12;
constexpr double kShadowCornerRadius = 3;
constexpr double kTitleLineHeight = 13.5 * 1.25;

QColor argb(quint32 v) {
    return QColor::fromRgba(v);
}

struct TextShadow {
    quint32 color;
    QPointF offset;
    double blur;
};

struct TextStyle {
    quint32 color;
    double size;
    int weight;
    bool italic;
    double spacing;
    TextShadow shadows[2];
};

// Dark above and light below each line, so the letters read as cut into the brass.
const TextStyle& styleFor(int role) {
    static const TextStyle styles[] = {
        {0xFF221607, 13.5, 700, false, 2.2, {{0xBB000000, {0, -0.9}, 0.8}, {0x99FFF0BA, {0, 1.0}, 0.5}}},
        {0xFF38260D, 12.0, 600, true, 1.1, {{0x88000000, {0, -0.6}, 0.6}, {0x77FFF0BA, {0, 0.8}, 0.4}}},
        {0xFF523B17, 9.5, 600, false, 1.6, {{0x66000000, {0, -0.5}, 0.5}, {0x66FFF0BA, {0, 0.7}, 0.3}}},
    };
    return styles[role];
}

// Sizes are logical pixels; fonts take points at the resolution text is laid out for.
QFont fontFor(int role) {
    const TextStyle& s = styleFor(role);
    static const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(s.size * 72.0 / dpi);
    font.setWeight(QFont::Weight(s.weight));
    font.setItalic(s.italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, s.spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Wrapped {
    QStringList lines;
    QList<double> heights;
    double widest = 0;
};

Wrapped wrap(const QString& text, const QFont& font, double width) {
    Wrapped out;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        out.lines << text.mid(line.textStart(), line.textLength()).trimmed();
        out.heights << line.height();
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (out.lines.isEmpty()) {
        out.lines << QString();
        out.heights << QFontMetricsF(font).height();
    }
    return out;
}

// At most two lines; the second is cut with an ellipsis when the title runs on.
Wrapped wrapTitle(const QString& title, const QFont& font, double width) {
    Wrapped w = wrap(title, font, width);
    if (w.lines.size() > 2) {
        QTextLayout layout(title, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(width);
        QTextLine second = layout.createLine();
        second.setLineWidth(width);
        const QString rest = title.mid(second.textStart()).trimmed();
        layout.endLayout();
        w.lines = {w.lines[0], QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width)};
        w.widest = std::max(w.widest, QFontMetricsF(font).horizontalAdvance(w.lines[1]));
    }
    w.heights = QList<double>(w.lines.size(), kTitleLineHeight);
    return w;
}

void drawEngravedLine(QPainter& painter, const QRectF& box, const QString& text, int role) {
    const TextStyle& style = styleFor(role);
    const QFont font = fontFor(role);
    const QTransform t = painter.deviceTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    for (const TextShadow& shadow : style.shadows) {
        // Each shadow is the line's glyphs, blurred, tinted and offset.
        const double pad = std::ceil(sigmaForBlurRadius(shadow.blur) * 3) + 2;
        const QSize pixels = (box.size() + QSizeF(2 * pad, 2 * pad)).toSize() * scale;
        QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter m(&mask);
            m.setRenderHint(QPainter::TextAntialiasing);
            m.scale(scale, scale);
            m.setFont(font);
            m.setPen(argb(shadow.color));
            m.drawText(QRectF(pad, pad, box.width(), box.height()), Qt::AlignHCenter | Qt::AlignVCenter, text);
        }
        gaussianBlur(mask, sigmaForBlurRadius(shadow.blur) * scale);
        mask.setDevicePixelRatio(scale);
        painter.drawImage(box.topLeft() + shadow.offset - QPointF(pad, pad), mask);
    }
    painter.setFont(font);
    painter.setPen(argb(style.color));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

} // namespace

void _AntiqueBrassPlaquePainter::paint(QPainter& painter, const QSizeF& size) const {
    const double w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0, 0, w, h);
    QPainterPath body;
    body.addRoundedRect(plate, 2.5, 2.5);
    QLinearGradient brass(0, 0, 0, h);
    brass.setColorAt(0, argb(0xFFD4B268));
    brass.setColorAt(1, argb(0xFF9F7C34));
    painter.fillPath(body, brass);

    painter.save();
    painter.setClipPath(body);
    QLinearGradient sheen(0, 0, 0, 0.45 * h);
    sheen.setColorAt(0, argb(0x38FFF4CC));
    sheen.setColorAt(1, argb(0x00FFF4CC));
    painter.fillRect(QRectF(0, 0, w, 0.45 * h), sheen);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(argb(0xAAFFF3D4), 1.0));
    painter.drawLine(QPointF(0, 0), QPointF(w, 0));
    painter.drawLine(QPointF(0, 0), QPointF(0, h));
    painter.setPen(QPen(argb(0xDD3A270B), 1.2));
    painter.drawLine(QPointF(0, h), QPointF(w, h));
    painter.drawLine(QPointF(w, 0), QPointF(w, h));

    const QRectF border = plate.adjusted(5, 5, -5, -5);
    painter.setPen(QPen(argb(0xAA422E10), 0.9));
    painter.drawRoundedRect(border, 1.5, 1.5);
    painter.setPen(QPen(argb(0x66FFF5D6), 0.6));
    painter.drawRoundedRect(border.translated(0.5, 0.5), 1.5, 1.5);

    for (const QPointF& c :
         {QPointF(7.5, 7.5), QPointF(w - 7.5, 7.5), QPointF(7.5, h - 7.5), QPointF(w - 7.5, h - 7.5)})
        _drawScrew(painter, c);
    painter.restore();
}

void _AntiqueBrassPlaquePainter::_drawScrew(QPainter& painter, const QPointF& c) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(argb(0x66291C0A));
    painter.drawEllipse(c + QPointF(0.4, 0.4), 2.4, 2.4);

    // Lit from the upper left: the bright spot sits 0.3 of the half-size up and left of the middle.
    QRadialGradient head(c - QPointF(0.72, 0.72), 2.4);
    head.setColorAt(0, argb(0xFFFFF0BA));
    head.setColorAt(1, argb(0xFF5A4014));
    painter.setBrush(head);
    painter.drawEllipse(c, 2.4, 2.4);

    painter.setPen(QPen(argb(0xFF2B1C07), 0.7));
    painter.drawLine(c - QPointF(1.3, 0.7), c + QPointF(1.3, 0.7));
    painter.restore();
}

MuseumPlaque::MuseumPlaque(const Artwork& artwork) {
    _layout(artwork);
}

QString MuseumPlaque::artistText(const Artwork& artwork) {
    return artwork.year.isEmpty() ? artwork.artist : artwork.artist + QStringLiteral(" \u2022 ") + artwork.year;
}

void MuseumPlaque::_layout(const Artwork& artwork) {
    const QString title = artwork.title.toUpper();
    const QString artist = artistText(artwork);
    const QString museum = artwork.museum.toUpper();
    const double widestAllowed = maxWidth - 2 * kSideMargin;

    // First find the widest line at the largest width, then lay out again at the width the plate takes.
    // Text that has to wrap takes the whole width it is offered.
    double widest = 0;
    for (const Wrapped& w : {wrap(title, fontFor(Title), widestAllowed), wrap(artist, fontFor(Artist), widestAllowed),
                             wrap(museum, fontFor(Museum), widestAllowed)})
        widest = std::max(widest, w.lines.size() > 1 ? widestAllowed : w.widest);
    const double plateWidth = std::clamp(std::ceil(widest) + 2 * kSideMargin, minWidth, maxWidth);
    _textWidth = plateWidth - 2 * kSideMargin;

    double y = kVerticalMargin;
    auto add = [&](Role role, const Wrapped& w) {
        for (qsizetype i = 0; i < w.lines.size(); ++i) {
            _lines.append({role, w.lines[i], y, w.heights[i]});
            y += w.heights[i];
        }
    };
    add(Title, wrapTitle(title, fontFor(Title), _textWidth));
    y += 4;
    add(Artist, wrap(artist, fontFor(Artist), _textWidth));
    if (!museum.isEmpty()) {
        y += 3;
        add(Museum, wrap(museum, fontFor(Museum), _textWidth));
    }
    _plateSize = QSizeF(plateWidth, y + kVerticalMargin);
}

QStringList MuseumPlaque::_linesOf(Role role) const {
    QStringList out;
    for (const Line& line : _lines)
        if (line.role == role)
            out << line.text;
    return out;
}

void MuseumPlaque::paint(QPainter& painter, const QPointF& plateTopLeft) const {
    const QRectF plate(plateTopLeft, _plateSize);
    paintBoxShadow(painter, plate, argb(0x99000000), {0, 7}, 16, 1, plate, kShadowCornerRadius);
    paintBoxShadow(painter, plate, argb(0x59000000), {0, 2}, 4, 0, plate, kShadowCornerRadius);
    painter.save();
    painter.translate(plateTopLeft);
    _AntiqueBrassPlaquePainter().paint(painter, _plateSize);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Line& line : _lines)
        drawEngravedLine(painter, QRectF(kSideMargin, line.top, _textWidth, line.height), line.text, line.role);
    painter.restore();
}

} // namespace velanto
