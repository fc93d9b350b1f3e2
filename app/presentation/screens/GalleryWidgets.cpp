// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/GalleryWidgets.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyleOption>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velanto {

namespace gallery {

QFont serifFont(int pixelSize, QFont::Weight weight) {
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont capsFont(int pixelSize) {
    QFont font = serifFont(pixelSize, QFont::Bold);
    font.setCapitalization(QFont::AllUppercase);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    return font;
}

namespace {

// The platform's style for everything but the tooltip panel.
class TooltipStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelTipLabel) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Opaque: a tooltip window has nothing behind it to show through.
        QColor panel = charcoal;
        panel.setAlpha(255);
        painter->save();
        painter->fillRect(option->rect, panel);
        painter->setPen(QPen(brass, 0));
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Room between the outline and the text.
        return metric == PM_ToolTipLabelFrameWidth ? 6 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void installTooltipStyle() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    // The style first: changing it may reset the palettes.
    if (!dynamic_cast<TooltipStyle*>(QApplication::style())) {
        QApplication::setStyle(new TooltipStyle(QApplication::style()->name()));
    }
    QPalette palette = QToolTip::palette();
    QColor panel = charcoal;
    panel.setAlpha(255);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, panel);
        palette.setColor(group, QPalette::ToolTipText, ivory);
        palette.setColor(group, QPalette::Window, panel);
        palette.setColor(group, QPalette::WindowText, ivory);
    }
    QToolTip::setPalette(palette);
    QToolTip::setFont(serifFont(13));
}

} // namespace gallery

void keepFocusOff(QWidget* widget) {
    widget->setFocusPolicy(Qt::NoFocus);
}

// --- GalleryControl ---

GalleryControl::GalleryControl(Role role, QWidget* parent) : QAbstractButton(parent), _role(role) {
    installGalleryAccessibility();
    // Tab only: a click must not take the keys away from the screen.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

QList<GalleryControl*> GalleryControl::groupMembers() const {
    auto* self = const_cast<GalleryControl*>(this);
    QWidget* parent = parentWidget();
    if (_role != Role::choice || !parent) {
        return {self};
    }
    QList<GalleryControl*> members;
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<GalleryControl*>(child);
        if (control && control->_role == Role::choice &&
            (control == self || (control->isAvailable() && control->isVisibleTo(parent)))) {
            members.append(control);
        }
    }
    return members;
}

void GalleryControl::describeBy(QLabel* name, QLabel* description) {
    _nameLabel = name;
    _descriptionLabel = description;
}

QString GalleryControl::nameFromLabel() const {
    return _nameLabel ? _nameLabel->text() : QString();
}

QString GalleryControl::descriptionFromLabel() const {
    return _descriptionLabel ? _descriptionLabel->text() : QString();
}

void GalleryControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat() && isAvailable()) {
            click();
        }
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Pressed on the way down, clicked on the way up.
        QAbstractButton::keyPressEvent(event);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        if (_role != Role::choice) {
            // The arrows step through the paintings.
            event->ignore();
            return;
        }
        const QList<GalleryControl*> members = groupMembers();
        const qsizetype at = members.indexOf(this);
        const int step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1;
        if (members.size() > 1 && at >= 0) {
            const qsizetype next = (at + step + members.size()) % members.size();
            members.at(next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        event->accept();
        return;
    }
    default:
        event->ignore();
    }
}

void GalleryControl::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // A control reached by the keyboard is brought into view inside a scrolled panel.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(ancestor)) {
            scroll->ensureWidgetVisible(this, 16, 24);
            break;
        }
    }
    update();
}

void GalleryControl::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

void GalleryControl::paintFocusRing(QPainter& painter, const QRectF& frame, double radius, bool onBrass) const {
    if (hasFocus()) {
        paintGalleryFocusRing(painter, frame, radius, onBrass);
    }
}

void GalleryControl::announceOnState() {
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void paintGalleryFocusRing(QPainter& painter, const QRectF& frame, double radius, bool onBrass) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = frame.adjusted(1, 1, -1, -1);
    const double outerRadius = std::max(0.0, radius - 1);
    painter.setPen(QPen(gallery::brassBright, 2.0));
    painter.drawRoundedRect(outer, outerRadius, outerRadius);
    // A second, finer line inside sets the ring off from a brass fill or a dark surface alike.
    const QRectF inner = frame.adjusted(2.75, 2.75, -2.75, -2.75);
    const double innerRadius = std::max(0.0, radius - 2.75);
    QColor line = onBrass ? gallery::inkOnBrass : gallery::ivory;
    line.setAlphaF(onBrass ? 0.9 : 0.55);
    painter.setPen(QPen(line, 1.0));
    painter.drawRoundedRect(inner, innerRadius, innerRadius);
    painter.restore();
}

namespace {

void collectStops(QWidget* widget, QList<QWidget*>& stops, QList<QWidget*>& groups) {
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible()) {
            continue;
        }
        auto* control = qobject_cast<GalleryControl*>(w);
        const bool takesFocus =
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && (!control || control->isAvailable());
        if (takesFocus && control && control->role() == GalleryControl::Role::choice) {
            QWidget* group = w->parentWidget();
            if (!groups.contains(group)) {
                groups.append(group);
                const QList<GalleryControl*> members = control->groupMembers();
                GalleryControl* stop = control;
                for (GalleryControl* member : members) {
                    if (member->isOn() && member->isAvailable()) {
                        stop = member;
                        break;
                    }
                }
                stops.append(stop);
            }
        } else if (takesFocus) {
            stops.append(w);
        }
        collectStops(w, stops, groups);
    }
}

} // namespace

QList<QWidget*> galleryFocusStops(const QList<QWidget*>& layers) {
    QList<QWidget*> stops;
    QList<QWidget*> groups;
    for (QWidget* layer : layers) {
        if (layer && layer->isVisible()) {
            collectStops(layer, stops, groups);
        }
    }
    return stops;
}

QWidget* galleryStopFor(QWidget* widget, const QList<QWidget*>& stops) {
    if (!widget) {
        return nullptr;
    }
    if (stops.contains(widget)) {
        return widget;
    }
    auto* control = qobject_cast<GalleryControl*>(widget);
    if (control && control->role() == GalleryControl::Role::choice) {
        for (QWidget* stop : stops) {
            auto* other = qobject_cast<GalleryControl*>(stop);
            if (other && other->role() == GalleryControl::Role::choice &&
                other->parentWidget() == widget->parentWidget()) {
                return stop;
            }
        }
    }
    return nullptr;
}

namespace {

QPen glyphPen(const QColor& color, double unit) {
    QPen pen(color, std::max(1.3, unit * 1.6));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A glyph is drawn on a 24-unit grid inside its box.
QPointF at(const QRectF& box, double x, double y) {
    const double side = std::min(box.width(), box.height());
    const QPointF origin = box.center() - QPointF(side / 2, side / 2);
    return origin + QPointF(x * side / 24.0, y * side / 24.0);
}

QRectF area(const QRectF& box, double x, double y, double w, double h) {
    const double unit = std::min(box.width(), box.height()) / 24.0;
    return QRectF(at(box, x, y), QSizeF(w * unit, h * unit));
}

void arrowHead(QPainter& p, const QRectF& b, QPointF tip, double dx, double dy) {
    p.drawLine(at(b, tip.x(), tip.y()), at(b, tip.x() + dx, tip.y()));
    p.drawLine(at(b, tip.x(), tip.y()), at(b, tip.x(), tip.y() + dy));
}

} // namespace

void paintGlyph(QPainter& p, Glyph glyph, const QRectF& b, const QColor& color) {
    const double unit = std::min(b.width(), b.height()) / 24.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(glyphPen(color, unit));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::fullscreen:
        arrowHead(p, b, {4, 4}, 5, 5);
        arrowHead(p, b, {20, 4}, -5, 5);
        arrowHead(p, b, {4, 20}, 5, -5);
        arrowHead(p, b, {20, 20}, -5, -5);
        break;
    case Glyph::gear: {
        const QPointF c = at(b, 12, 12);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 6.5 * unit,
                       c + QPointF(std::cos(a), std::sin(a)) * 9.5 * unit);
        }
        p.drawEllipse(c, 6.5 * unit, 6.5 * unit);
        p.drawEllipse(c, 2.6 * unit, 2.6 * unit);
        break;
    }
    case Glyph::chevronLeft:
        p.drawPolyline(QPolygonF{at(b, 15, 5), at(b, 8, 12), at(b, 15, 19)});
        break;
    case Glyph::chevronRight:
        p.drawPolyline(QPolygonF{at(b, 9, 5), at(b, 16, 12), at(b, 9, 19)});
        break;
    case Glyph::close:
        p.drawLine(at(b, 6, 6), at(b, 18, 18));
        p.drawLine(at(b, 18, 6), at(b, 6, 18));
        break;
    case Glyph::info:
        p.drawEllipse(area(b, 3, 3, 18, 18));
        p.drawLine(at(b, 12, 11), at(b, 12, 17));
        p.setBrush(color);
        p.drawEllipse(at(b, 12, 7.6), unit * 0.6, unit * 0.6);
        break;
    case Glyph::museum:
        p.drawPolygon(QPolygonF{at(b, 3, 9), at(b, 12, 3.5), at(b, 21, 9)});
        for (double x : {6.0, 10.0, 14.0, 18.0}) {
            p.drawLine(at(b, x, 11), at(b, x, 17.5));
        }
        p.drawLine(at(b, 3, 20), at(b, 21, 20));
        break;
    case Glyph::update:
        p.drawEllipse(area(b, 3, 3, 18, 18));
        p.drawLine(at(b, 12, 7), at(b, 12, 16));
        p.drawPolyline(QPolygonF{at(b, 8, 12.5), at(b, 12, 16.5), at(b, 16, 12.5)});
        break;
    case Glyph::palette: {
        QPainterPath path;
        path.moveTo(at(b, 12, 3));
        path.cubicTo(at(b, 3, 3), at(b, 2, 14), at(b, 7, 19));
        path.cubicTo(at(b, 10, 22), at(b, 13, 20), at(b, 12, 17));
        path.cubicTo(at(b, 11, 14), at(b, 14, 13.5), at(b, 17, 14));
        path.cubicTo(at(b, 22, 14.5), at(b, 22, 3), at(b, 12, 3));
        p.drawPath(path);
        p.setBrush(color);
        for (QPointF dot : {QPointF(8, 8), QPointF(12.5, 6.5), QPointF(16.5, 8.5), QPointF(7, 12.5)}) {
            p.drawEllipse(at(b, dot.x(), dot.y()), unit * 0.9, unit * 0.9);
        }
        break;
    }
    case Glyph::television:
        p.drawRoundedRect(area(b, 3, 5, 18, 12), 1.5 * unit, 1.5 * unit);
        p.drawLine(at(b, 8, 20), at(b, 16, 20));
        break;
    case Glyph::restart:
    case Glyph::refresh: {
        p.drawArc(area(b, 4.5, 4.5, 15, 15), 60 * 16, 290 * 16);
        const QPointF tip = at(b, 12 + 7.5 * std::cos(M_PI / 3), 12 - 7.5 * std::sin(M_PI / 3));
        p.drawLine(tip, tip + QPointF(-4.2, -0.4) * unit);
        p.drawLine(tip, tip + QPointF(0.6, 4.0) * unit);
        break;
    }
    case Glyph::addPicture:
        p.drawRoundedRect(area(b, 3, 5, 14, 14), unit, unit);
        p.drawPolyline(QPolygonF{at(b, 3, 16), at(b, 8, 11), at(b, 12, 15), at(b, 14, 13), at(b, 17, 16)});
        p.drawLine(at(b, 20, 2.5), at(b, 20, 9.5));
        p.drawLine(at(b, 16.5, 6), at(b, 23.5, 6));
        break;
    case Glyph::newFolder: {
        QPainterPath path;
        path.moveTo(at(b, 2.5, 7));
        path.lineTo(at(b, 2.5, 19));
        path.lineTo(at(b, 21.5, 19));
        path.lineTo(at(b, 21.5, 8));
        path.lineTo(at(b, 11.5, 8));
        path.lineTo(at(b, 9.5, 5.5));
        path.lineTo(at(b, 2.5, 5.5));
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(at(b, 12, 10.5), at(b, 12, 16.5));
        p.drawLine(at(b, 9, 13.5), at(b, 15, 13.5));
        break;
    }
    case Glyph::collection:
        p.drawRoundedRect(area(b, 7, 3, 14, 14), unit, unit);
        p.drawPolyline(QPolygonF{at(b, 4, 7), at(b, 4, 20), at(b, 17, 20)});
        break;
    case Glyph::bin:
        p.drawLine(at(b, 4, 6.5), at(b, 20, 6.5));
        p.drawPolyline(QPolygonF{at(b, 9, 6.5), at(b, 9.5, 3.5), at(b, 14.5, 3.5), at(b, 15, 6.5)});
        p.drawPolyline(QPolygonF{at(b, 6, 6.5), at(b, 7, 20.5), at(b, 17, 20.5), at(b, 18, 6.5)});
        p.drawLine(at(b, 10.5, 10), at(b, 10.5, 17));
        p.drawLine(at(b, 13.5, 10), at(b, 13.5, 17));
        break;
    case Glyph::warning:
        p.drawPolygon(QPolygonF{at(b, 12, 3), at(b, 22, 20.5), at(b, 2, 20.5)});
        p.drawLine(at(b, 12, 9.5), at(b, 12, 14.5));
        p.setBrush(color);
        p.drawEllipse(at(b, 12, 17.5), unit * 0.6, unit * 0.6);
        break;
    case Glyph::heart:
    case Glyph::heartFilled: {
        QPainterPath path;
        path.moveTo(at(b, 12, 20));
        path.cubicTo(at(b, 4, 14.5), at(b, 1.5, 9.5), at(b, 4.5, 6));
        path.cubicTo(at(b, 7, 3.2), at(b, 10.8, 4), at(b, 12, 7.5));
        path.cubicTo(at(b, 13.2, 4), at(b, 17, 3.2), at(b, 19.5, 6));
        path.cubicTo(at(b, 22.5, 9.5), at(b, 20, 14.5), at(b, 12, 20));
        if (glyph == Glyph::heartFilled) {
            p.setBrush(color);
        }
        p.drawPath(path);
        break;
    }
    case Glyph::hide: {
        QPainterPath eye;
        eye.moveTo(at(b, 2.5, 12));
        eye.quadTo(at(b, 12, 3), at(b, 21.5, 12));
        eye.quadTo(at(b, 12, 21), at(b, 2.5, 12));
        p.drawPath(eye);
        p.drawEllipse(at(b, 12, 12), unit * 3, unit * 3);
        p.drawLine(at(b, 4, 20), at(b, 20, 4));
        break;
    }
    }
    p.restore();
}

// --- GalleryCircleButton ---

GalleryCircleButton::GalleryCircleButton(Glyph glyph, int diameter, int iconSize, QWidget* parent)
    : GalleryControl(Role::button, parent), _glyph(glyph), _diameter(diameter), _iconSize(iconSize) {
    setFixedSize(diameter, diameter);
}

QSize GalleryCircleButton::sizeHint() const {
    return {_diameter, _diameter};
}

void GalleryCircleButton::setGlyph(Glyph glyph) {
    if (glyph != _glyph) {
        _glyph = glyph;
        update();
    }
}

void GalleryCircleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hot = underMouse() || isDown();
    p.setPen(QPen(hot ? gallery::brassBright : gallery::brassOutline, 1.0));
    p.setBrush(hot ? gallery::charcoalRaised : gallery::charcoal);
    p.drawEllipse(ring);
    const QRectF icon(ring.center() - QPointF(_iconSize / 2.0, _iconSize / 2.0), QSizeF(_iconSize, _iconSize));
    paintGlyph(p, _glyph, icon, hot ? gallery::brassBright : gallery::ivory);
    paintFocusRing(p, QRectF(rect()), height() / 2.0, false);
}

// --- GalleryButton ---

GalleryButton::GalleryButton(Kind kind, const QString& text, QWidget* parent)
    : GalleryControl(Role::button, parent), _kind(kind) {
    setText(text);
    setFont(gallery::serifFont(14, kind == Kind::filled ? QFont::DemiBold : QFont::Medium));
    _spin.setStartValue(0.0);
    _spin.setEndValue(360.0);
    _spin.setDuration(900);
    _spin.setLoopCount(-1);
    connect(&_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void GalleryButton::setGlyph(std::optional<Glyph> glyph) {
    _glyph = glyph;
    updateGeometry();
    update();
}

void GalleryButton::setBusy(bool busy) {
    if (_busy == busy) {
        return;
    }
    _busy = busy;
    if (busy) {
        _spin.start();
    } else {
        _spin.stop();
    }
    update();
}

QSize GalleryButton::sizeHint() const {
    const QFontMetrics fm(font());
    int width = fm.horizontalAdvance(text()) + (_kind == Kind::text ? 16 : 36);
    if (_glyph || _busy) {
        width += 24;
    }
    return {width, _kind == Kind::text ? 32 : 40};
}

QSize GalleryButton::minimumSizeHint() const {
    return sizeHint();
}

void GalleryButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hot = isEnabled() && (underMouse() || isDown());
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor ink = gallery::brass;
    switch (_kind) {
    case Kind::filled:
        p.setPen(Qt::NoPen);
        p.setBrush(hot ? gallery::brassBright : gallery::brass);
        p.drawRoundedRect(frame, 10, 10);
        ink = gallery::inkOnBrass;
        break;
    case Kind::outlined:
        p.setPen(QPen(hot ? gallery::brassBright : gallery::brassOutline, 1.0));
        p.setBrush(hot ? QColor(201, 164, 96, 30) : QColor(255, 255, 255, 6));
        p.drawRoundedRect(frame, 10, 10);
        ink = gallery::ivory;
        break;
    case Kind::text:
        if (hot) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(201, 164, 96, 28));
            p.drawRoundedRect(frame, 8, 8);
        }
        ink = hot ? gallery::brassBright : gallery::brass;
        break;
    }
    if (!isEnabled()) {
        ink.setAlphaF(0.45);
    }
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text());
    const bool withIcon = _glyph.has_value() || _busy;
    const int content = textWidth + (withIcon ? 24 : 0);
    double x = (width() - content) / 2.0;
    if (withIcon) {
        const QRectF icon(x, (height() - 18) / 2.0, 18, 18);
        if (_busy) {
            p.setPen(QPen(gallery::brass, 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(icon.adjusted(2, 2, -2, -2), static_cast<int>(-_spin.currentValue().toDouble() * 16), 260 * 16);
        } else {
            paintGlyph(p, *_glyph, icon, _kind == Kind::outlined ? gallery::brass : ink);
        }
        x += 24;
    }
    p.setPen(ink);
    p.setFont(font());
    p.drawText(QRectF(x, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    paintFocusRing(p, QRectF(rect()), _kind == Kind::text ? 8 : 10, _kind == Kind::filled);
}

// --- GalleryChip ---

GalleryChip::GalleryChip(const QString& text, QWidget* parent) : GalleryControl(Role::choice, parent) {
    setText(text);
    setFont(gallery::serifFont(13));
}

void GalleryChip::setSelected(bool selected) {
    if (_selected != selected) {
        _selected = selected;
        update();
        announceOnState();
    }
}

void GalleryChip::setInteractive(bool interactive) {
    if (_interactive != interactive) {
        _interactive = interactive;
        // A chip that cannot be chosen is no stop for the keyboard either.
        setFocusPolicy(interactive ? Qt::TabFocus : Qt::NoFocus);
        update();
        if (QAccessible::isActive()) {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

QSize GalleryChip::sizeHint() const {
    QFont bold = font();
    bold.setBold(true);
    return {QFontMetrics(bold).horizontalAdvance(text()) + 28, 32};
}

void GalleryChip::mousePressEvent(QMouseEvent* event) {
    if (!_interactive) {
        // Not a click target: the press goes on to the screen behind.
        event->ignore();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void GalleryChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool hot = _interactive && underMouse();
    QFont f = font();
    if (_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(gallery::brass);
        f.setBold(true);
    } else {
        p.setPen(QPen(hot ? gallery::brass : gallery::brassOutline, 1.0));
        p.setBrush(hot ? QColor(201, 164, 96, 26) : QColor(255, 255, 255, 8));
    }
    p.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    QColor ink = _selected ? gallery::inkOnBrass : gallery::ivory;
    if (!_interactive) {
        ink = gallery::dimGrey;
    }
    p.setPen(ink);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, text());
    paintFocusRing(p, QRectF(rect()), height() / 2.0, _selected);
}

// --- GallerySegment ---

GallerySegment::GallerySegment(const QString& title, const QString& description, QWidget* parent)
    : GalleryControl(Role::choice, parent), _description(description) {
    setText(title);
    setAccessibleDescription(description);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void GallerySegment::setSelected(bool selected) {
    if (_selected != selected) {
        _selected = selected;
        update();
        announceOnState();
    }
}

QSize GallerySegment::sizeHint() const {
    return {200, heightForWidth(200)};
}

int GallerySegment::heightForWidth(int width) const {
    const QFontMetrics title(gallery::serifFont(15, QFont::Bold));
    const QFontMetrics desc(gallery::serifFont(12));
    const int inner = std::max(40, width - 24);
    return 12 + title.boundingRect(0, 0, inner, 1000, Qt::TextWordWrap, text()).height() + 4 +
           desc.boundingRect(0, 0, inner, 1000, Qt::TextWordWrap, _description).height() + 12;
}

void GallerySegment::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool hot = underMouse();
    if (_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(gallery::brass);
    } else {
        p.setPen(QPen(hot ? gallery::brass : gallery::brassOutline, 1.0));
        p.setBrush(hot ? QColor(201, 164, 96, 26) : QColor(255, 255, 255, 8));
    }
    p.drawRoundedRect(frame, 12, 12);
    const QRect inner = rect().adjusted(12, 12, -12, -12);
    const QFont titleFont = gallery::serifFont(15, QFont::Bold);
    const QRect titleBox = QFontMetrics(titleFont).boundingRect(inner, Qt::TextWordWrap, text());
    p.setFont(titleFont);
    p.setPen(_selected ? gallery::inkOnBrass : gallery::ivory);
    p.drawText(inner, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    p.setFont(gallery::serifFont(12));
    p.setPen(_selected ? QColor(48, 38, 22) : gallery::softGrey);
    p.drawText(inner.adjusted(0, titleBox.height() + 4, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               _description);
    paintFocusRing(p, QRectF(rect()), 12, _selected);
}

// --- GallerySwitch ---

GallerySwitch::GallerySwitch(QWidget* parent) : GalleryControl(Role::toggle, parent) {
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [this] { emit toggledByUser(!_on); });
}

void GallerySwitch::setOn(bool on) {
    if (_on != on) {
        _on = on;
        update();
        announceOnState();
    }
}

void GallerySwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        p.setOpacity(0.4);
    }
    const QRectF track = QRectF(rect()).adjusted(1, 2, -1, -2);
    p.setPen(QPen(_on ? gallery::brass : gallery::brassOutline, 1.0));
    p.setBrush(_on ? QColor(201, 164, 96, 110) : QColor(255, 255, 255, 14));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double d = track.height() - 6;
    const double x = _on ? track.right() - 3 - d : track.left() + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(_on ? gallery::brassBright : gallery::softGrey);
    p.drawEllipse(QRectF(x, track.top() + 3, d, d));
    p.setOpacity(1.0);
    paintFocusRing(p, QRectF(rect()), height() / 2.0, false);
}

// --- BrassProgressRing ---

BrassProgressRing::BrassProgressRing(int diameter, QWidget* parent) : QWidget(parent), _diameter(diameter) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(diameter, diameter);
    _spin.setStartValue(0.0);
    _spin.setEndValue(360.0);
    _spin.setDuration(1100);
    _spin.setLoopCount(-1);
    connect(&_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BrassProgressRing::showEvent(QShowEvent*) {
    _spin.start();
}

void BrassProgressRing::hideEvent(QHideEvent*) {
    _spin.stop();
}

void BrassProgressRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double stroke = std::max(2.0, _diameter / 12.0);
    const QRectF box = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    p.setPen(QPen(QColor(201, 164, 96, 50), stroke));
    p.drawEllipse(box);
    p.setPen(QPen(gallery::brass, stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, static_cast<int>(-_spin.currentValue().toDouble() * 16), 100 * 16);
}

// --- FlowLayout ---

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), _gap(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    _items.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return _arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : _items) {
        size = size.expandedTo(item->minimumSize());
    }
    return size;
}

QSize FlowLayout::sizeHint() const {
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    _arrange(rect, true);
}

int FlowLayout::_arrange(const QRect& rect, bool apply) const {
    int x = rect.x();
    int y = rect.y();
    int rowHeight = 0;
    for (QLayoutItem* item : _items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        const int width = std::min(hint.width(), std::max(1, rect.width()));
        if (x > rect.x() && x + width > rect.right() + 1) {
            x = rect.x();
            y += rowHeight + _gap;
            rowHeight = 0;
        }
        if (apply) {
            item->setGeometry(QRect(QPoint(x, y), QSize(width, hint.height())));
        }
        x += width + _gap;
        rowHeight = std::max(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y();
}

// --- GalleryNoticeCard ---

namespace {

class GlyphBadge : public QWidget {
public:
    GlyphBadge(Glyph* glyph, QWidget* parent) : QWidget(parent), _glyph(glyph) { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintGlyph(p, *_glyph, QRectF(rect()), gallery::brass);
    }

private:
    Glyph* _glyph;
};

} // namespace

GalleryNoticeCard::GalleryNoticeCard(int maxWidth, QWidget* parent) : QWidget(parent), _maxWidth(maxWidth) {
    setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    _icon = new GlyphBadge(&_glyph, this);
    _title = new QLabel(this);
    _title->setFont(gallery::serifFont(17, QFont::DemiBold));
    _title->setWordWrap(true);
    _title->setStyleSheet(QStringLiteral("color: %1;").arg(gallery::ivory.name()));
    head->addWidget(_icon, 0, Qt::AlignTop);
    head->addWidget(_title, 1);
    column->addLayout(head);

    _body = new QLabel(this);
    _body->setFont(gallery::serifFont(14));
    _body->setWordWrap(true);
    _body->setStyleSheet(QStringLiteral("color: %1;").arg(gallery::softGrey.name()));
    column->addWidget(_body);

    _highlight = new QLabel(this);
    _highlight->setFont(gallery::serifFont(13, QFont::DemiBold));
    _highlight->setWordWrap(true);
    _highlight->setStyleSheet(QStringLiteral("color: %1;").arg(gallery::brass.name()));
    column->addWidget(_highlight);

    _extras = new QVBoxLayout;
    _extras->setSpacing(6);
    column->addLayout(_extras);

    _buttons = new QHBoxLayout;
    _buttons->setSpacing(8);
    _buttons->addStretch(1);
    _secondary = new GalleryButton(GalleryButton::Kind::text, QString(), this);
    _primary = new GalleryButton(GalleryButton::Kind::filled, QString(), this);
    _buttons->addWidget(_secondary);
    _buttons->addWidget(_primary);
    column->addSpacing(4);
    column->addLayout(_buttons);
    connect(_secondary, &QAbstractButton::clicked, this, &GalleryNoticeCard::secondaryClicked);
    connect(_primary, &QAbstractButton::clicked, this, &GalleryNoticeCard::primaryClicked);
}

void GalleryNoticeCard::setContent(Glyph glyph, const QString& title, const QString& body, const QString& highlight,
                                   const QString& secondaryLabel, const QString& primaryLabel) {
    _glyph = glyph;
    _icon->update();
    _title->setText(title);
    _body->setText(body);
    _body->setVisible(!body.isEmpty());
    _highlight->setText(highlight);
    _highlight->setVisible(!highlight.isEmpty());
    _secondary->setText(secondaryLabel);
    _secondary->setVisible(!secondaryLabel.isEmpty());
    _secondary->updateGeometry();
    _primary->setText(primaryLabel);
    _primary->setVisible(!primaryLabel.isEmpty());
    _primary->updateGeometry();
}

void GalleryNoticeCard::setPrimaryFullWidth(bool fullWidth) {
    _primary->setSizePolicy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The leading stretch keeps the buttons right-aligned; a full-width button has no room to give it.
    if (fullWidth && _buttons->count() > 0 && _buttons->itemAt(0)->spacerItem()) {
        delete _buttons->takeAt(0);
    }
}

void GalleryNoticeCard::addExtraRow(QWidget* row) {
    row->setParent(this);
    _extras->addWidget(row);
}

QString GalleryNoticeCard::title() const {
    return _title->text();
}

QString GalleryNoticeCard::body() const {
    return _body->text();
}

void GalleryNoticeCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintCharcoalCard(p, rect(), 16, QColor(34, 32, 29, 238), QColor(20, 19, 18, 238));
}

void paintCharcoalCard(QPainter& p, const QRect& area, double radius, const QColor& top, const QColor& bottom) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QPen(gallery::brassOutline, 1.0));
    p.drawRoundedRect(frame, radius, radius);
}

} // namespace velanto
