// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/GalleryPanelWidgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace velanto {

// --- RuleLine ---

RuleLine::RuleLine(QWidget* parent) : QWidget(parent) {
    setFixedHeight(17);
}

void RuleLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient fade(0, 0, width(), 0);
    fade.setColorAt(0, QColor(201, 164, 96, 0));
    fade.setColorAt(0.5, QColor(201, 164, 96, 110));
    fade.setColorAt(1, QColor(201, 164, 96, 0));
    p.fillRect(QRectF(0, height() / 2.0, width(), 1), fade);
}

// --- GlyphIcon ---

GlyphIcon::GlyphIcon(Glyph glyph, int size, QColor color, QWidget* parent)
    : QWidget(parent), _glyph(glyph), _color(std::move(color)) {
    setFixedSize(size, size);
}

void GlyphIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintGlyph(p, _glyph, QRectF(rect()), _color);
}

// --- TintedBox ---

TintedBox::TintedBox(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), _fill(std::move(fill)), _outline(std::move(outline)) {}

void TintedBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_outline, 1.0));
    p.setBrush(_fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// --- LightLevelSlider ---

LightLevelSlider::LightLevelSlider(QWidget* parent) : QWidget(parent) {
    installGalleryAccessibility();
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(58);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LightLevelSlider::setValue(double value) {
    if (_value != value) {
        _value = value;
        update();
    }
}

namespace {
constexpr double trackInset = 14.0;
}

double LightLevelSlider::positionOf(double value) const {
    const double t = std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
    return trackInset + t * (width() - 2 * trackInset);
}

double LightLevelSlider::valueAt(double x) const {
    const double span = std::max(1.0, width() - 2 * trackInset);
    const double t = std::clamp((x - trackInset) / span, 0.0, 1.0);
    const long step = std::lround(t * divisions);
    // Whole hundredths, so a step reads exactly as 0.7 and not 0.7000000000000001.
    return (65 + 5 * step) / 100.0;
}

void LightLevelSlider::_choose(double x) {
    chooseValue(valueAt(x));
}

void LightLevelSlider::chooseValue(double value) {
    const long step = std::lround((std::clamp(value, minimum, maximum) - minimum) / 0.05);
    const double chosen = (65 + 5 * step) / 100.0;
    if (chosen != _value) {
        _value = chosen;
        update();
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, chosen);
            QAccessible::updateAccessibility(&event);
        }
        emit valueChosen(chosen);
    }
}

int LightLevelSlider::_step() const {
    return static_cast<int>(std::lround((std::clamp(_value, minimum, maximum) - minimum) / 0.05));
}

void LightLevelSlider::keyPressEvent(QKeyEvent* event) {
    int step = _step();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = std::max(0, step - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step = std::min(divisions, step + 1);
        break;
    case Qt::Key_Home:
        step = 0;
        break;
    case Qt::Key_End:
        step = divisions;
        break;
    default:
        event->ignore();
        return;
    }
    chooseValue((65 + 5 * step) / 100.0);
}

void LightLevelSlider::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(ancestor)) {
            scroll->ensureWidgetVisible(this, 16, 24);
            break;
        }
    }
    update();
}

void LightLevelSlider::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void LightLevelSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _choose(event->position().x());
}

void LightLevelSlider::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        _choose(event->position().x());
    }
}

void LightLevelSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double trackY = height() - 16.0;
    const double left = positionOf(minimum);
    const double right = positionOf(maximum);
    const double thumb = positionOf(_value);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawRoundedRect(QRectF(left, trackY - 2, right - left, 4), 2, 2);
    p.setBrush(gallery::brass);
    p.drawRoundedRect(QRectF(left, trackY - 2, thumb - left, 4), 2, 2);
    for (int i = 0; i <= divisions; ++i) {
        const double x = left + (right - left) * i / divisions;
        p.setBrush(x <= thumb + 0.5 ? gallery::inkOnBrass : QColor(201, 164, 96, 120));
        p.drawEllipse(QPointF(x, trackY), 1.5, 1.5);
    }
    p.setBrush(gallery::brassBright);
    p.setPen(QPen(gallery::inkOnBrass, 1.0));
    p.drawEllipse(QPointF(thumb, trackY), 8, 8);
    if (hasFocus()) {
        paintGalleryFocusRing(p, QRectF(thumb - 12, trackY - 12, 24, 24), 12, false);
    }

    // The value label floats over the thumb.
    const QString label = QStringLiteral("%1%").arg(std::lround(_value * 100));
    const QFont font = gallery::serifFont(12, QFont::Bold);
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(label) + 14;
    QRectF bubble(thumb - labelWidth / 2, trackY - 38, labelWidth, 22);
    bubble.moveLeft(std::clamp(bubble.left(), 0.0, width() - labelWidth));
    p.setPen(Qt::NoPen);
    p.setBrush(gallery::brass);
    p.drawRoundedRect(bubble, 11, 11);
    p.setPen(gallery::inkOnBrass);
    p.setFont(font);
    p.drawText(bubble, Qt::AlignCenter, label);
}

// --- BrassProgressBar ---

BrassProgressBar::BrassProgressBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BrassProgressBar::setProgress(int value, int maximum) {
    if (value != _value || maximum != _maximum) {
        _value = value;
        _maximum = maximum;
        update();
    }
}

void BrassProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track = QRectF(rect()).adjusted(0, 1, 0, -1);
    const double radius = track.height() / 2;
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawRoundedRect(track, radius, radius);
    if (_maximum <= 0 || _value <= 0) {
        return;
    }
    const double part = std::clamp(double(_value) / _maximum, 0.0, 1.0);
    QRectF filled = track;
    filled.setWidth(std::max(track.height(), track.width() * part));
    p.setBrush(gallery::brass);
    p.drawRoundedRect(filled, radius, radius);
}

} // namespace velanto
