// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPainter;

namespace velanto {

// The engraved brass plate behind the plaque's texts.
class _AntiqueBrassPlaquePainter {
public:
    void paint(QPainter& painter, const QSizeF& size) const;

private:
    void _drawScrew(QPainter& painter, const QPointF& center) const;
};

// Title, artist, year and museum on a small brass plate, sized by its texts.
class MuseumPlaque {
public:
    static constexpr double minWidth = 320;
    static constexpr double maxWidth = 520;
    static constexpr double bottomMargin = 20;

    explicit MuseumPlaque(const Artwork& artwork);

    // The plate alone; the plaque's box adds `bottomMargin` below it.
    QSizeF plateSize() const { return _plateSize; }
    QStringList titleLines() const { return _linesOf(Title); }
    QStringList artistLines() const { return _linesOf(Artist); }
    QStringList museumLines() const { return _linesOf(Museum); }
    // The artist, then " • " and the year when there is one.
    static QString artistText(const Artwork& artwork);

    // Shadows, plate and engraved texts, with the plate's top-left corner at `plateTopLeft`.
    void paint(QPainter& painter, const QPointF& plateTopLeft) const;

private:
    enum Role { Title, Artist, Museum };
    struct Line {
        Role role;
        QString text;
        double top;
        double height;
    };

    QStringList _linesOf(Role role) const;
    void _layout(const Artwork& artwork);

    QList<Line> _lines;
    QSizeF _plateSize;
    double _textWidth = 0;
};

} // namespace velanto
