// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "presentation/screens/GalleryWidgets.h"

#include <QColor>
#include <QWidget>

namespace velanto {

// The smaller pieces of the panels, in the gallery's look.

// A thin brass line that fades out at both ends, between the sections of a panel.
class RuleLine : public QWidget {
    Q_OBJECT
public:
    explicit RuleLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A glyph on its own, at a fixed size and colour.
class GlyphIcon : public QWidget {
    Q_OBJECT
public:
    GlyphIcon(Glyph glyph, int size, QColor color, QWidget* parent = nullptr);
    Glyph glyph() const { return _glyph; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph _glyph;
    QColor _color;
};

// A rounded, tinted box around a row or a note.
class TintedBox : public QWidget {
    Q_OBJECT
public:
    TintedBox(QColor fill, QColor outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _fill;
    QColor _outline;
};

// The matte light level: 0.65 to 1.0 in seven steps of 0.05. The thumb shows any stored factor, also one
// between two steps; a click or drag snaps to the nearest step. Reached with Tab like the controls: the arrow keys
// step down and up, Home and End go to the ends.
class LightLevelSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr double minimum = 0.65;
    static constexpr double maximum = 1.0;
    static constexpr int divisions = 7;

    explicit LightLevelSlider(QWidget* parent = nullptr);
    void setValue(double value);
    double value() const { return _value; }
    // The step nearest to a horizontal position in this widget.
    double valueAt(double x) const;
    // Where the thumb's centre sits for a value.
    double positionOf(double value) const;
    // Chooses the step nearest to `value`, as the user would.
    void chooseValue(double value);
    QSize sizeHint() const override { return {320, 58}; }

signals:
    // A new step chosen by the user (never the value already shown).
    void valueChosen(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void _choose(double x);
    // The step nearest to the shown value.
    int _step() const;
    double _value = 0.85;
};

// A thin brass bar filling from the left: how far a download has come.
class BrassProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit BrassProgressBar(QWidget* parent = nullptr);
    // A maximum of 0 or less shows an empty track.
    void setProgress(int value, int maximum);
    int value() const { return _value; }
    int maximum() const { return _maximum; }
    QSize sizeHint() const override { return {320, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _value = 0;
    int _maximum = 0;
};

} // namespace velanto
