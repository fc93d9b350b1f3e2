// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/screens/GalleryPanelWidgets.h"
#include "presentation/screens/GalleryWidgets.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <cmath>

namespace velanto {

namespace {

QAccessible::Role roleOf(const GalleryControl* control) {
    switch (control->role()) {
    case GalleryControl::Role::toggle:
        return QAccessible::CheckBox;
    case GalleryControl::Role::choice:
        return QAccessible::RadioButton;
    case GalleryControl::Role::button:
        break;
    }
    return QAccessible::Button;
}

// A control as a screen reader reads it: a button, a switch (a check box) or a chip (a radio button of its group),
// named by what it says or does, with its state and the action that uses it.
class GalleryControlAccessible : public QAccessibleWidget {
public:
    explicit GalleryControlAccessible(GalleryControl* control) : QAccessibleWidget(control, roleOf(control)) {}

    GalleryControl* control() const { return static_cast<GalleryControl*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const GalleryControl* c = control();
        if (c->role() != GalleryControl::Role::button) {
            state.checkable = true;
            state.checked = c->isOn();
        }
        if (!c->isAvailable()) {
            state.disabled = true;
            state.focusable = false;
        }
        state.pressed = c->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        const GalleryControl* c = control();
        switch (kind) {
        case QAccessible::Name: {
            // The glyph-only buttons are named by their tooltip when nothing else names them.
            QString name = c->accessibleName();
            if (name.isEmpty()) {
                name = c->nameFromLabel();
            }
            if (name.isEmpty()) {
                name = c->text();
            }
            if (name.isEmpty()) {
                name = c->toolTip();
            }
            return name;
        }
        case QAccessible::Description:
            return c->accessibleDescription().isEmpty() ? c->descriptionFromLabel() : c->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->isAvailable()) {
            names.prepend(control()->role() == GalleryControl::Role::toggle ? toggleAction() : pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if ((action == pressAction() || action == toggleAction()) && control()->isAvailable()) {
            control()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The light level as a slider with its percentage.
class LightLevelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LightLevelAccessible(LightLevelSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    LightLevelSlider* slider() const { return static_cast<LightLevelSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return QStringLiteral("%1%").arg(std::lround(slider()->value() * 100));
        }
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->chooseValue(value.toDouble()); }
    QVariant maximumValue() const override { return LightLevelSlider::maximum; }
    QVariant minimumValue() const override { return LightLevelSlider::minimum; }
    QVariant minimumStepSize() const override { return 0.05; }
};

QAccessibleInterface* galleryAccessibleFactory(const QString&, QObject* object) {
    if (auto* control = qobject_cast<GalleryControl*>(object)) {
        return new GalleryControlAccessible(control);
    }
    if (auto* slider = qobject_cast<LightLevelSlider*>(object)) {
        return new LightLevelAccessible(slider);
    }
    return nullptr;
}

} // namespace

void installGalleryAccessibility() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(galleryAccessibleFactory);
    }
}

} // namespace velanto
