// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;

namespace velanto {

// The look shared by every screen: black, dark translucent charcoal, thin brass outlines, ivory text.
namespace gallery {
inline const QColor black{0, 0, 0};
inline const QColor charcoal{24, 23, 22, 232};
inline const QColor charcoalRaised{38, 36, 33, 235};
inline const QColor brass{201, 164, 96};
inline const QColor brassBright{226, 192, 128};
inline const QColor brassOutline{201, 164, 96, 140};
inline const QColor ivory{244, 237, 224};
inline const QColor softGrey{186, 180, 170};
inline const QColor dimGrey{128, 123, 115};
inline const QColor inkOnBrass{28, 22, 14};
inline const QColor amber{232, 168, 56};

// The generic serif family at a pixel size.
QFont serifFont(int pixelSize, QFont::Weight weight = QFont::Normal);
// Small, bold, letter-spaced capitals.
QFont capsFont(int pixelSize);

// Tooltips of the whole application: ivory serif text on an opaque charcoal panel with a thin brass outline
// (Qt's own are pale yellow). Tooltips are top-level windows of their own, styled application-wide; safe to
// call more than once.
void installTooltipStyle();
} // namespace gallery

// Line glyphs drawn with the painter, so they scale crisply at any device ratio.
enum class Glyph {
    fullscreen,
    gear,
    chevronLeft,
    chevronRight,
    close,
    info,
    museum,
    update,
    palette,
    television,
    restart,
    addPicture,
    newFolder,
    collection,
    bin,
    refresh,
    warning,
    heart,       // a favourite to be
    heartFilled, // a favourite
    hide,        // an eye struck through: not this one
};
void paintGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color);

// What every control of the screens shares. Tab reaches it (a click gives the keyboard focus to the screen, whose
// keys must keep working under the pointer), Space and Enter activate it, and while it has the focus a
// bright brass ring is drawn around it. Keys it has no use for go on to the screen. Assistive technologies see it
// with its role, its name (the accessible name, else the text, else the tooltip) and its state.
//
// Choices (chips and segments) sharing a parent widget form one group: Tab stops once in the group, at the chosen
// one, and the arrow keys move between its members.
class GalleryControl : public QAbstractButton {
    Q_OBJECT
public:
    enum class Role { button, toggle, choice };
    Role role() const { return _role; }
    // A switch that is on, a chosen chip or segment.
    virtual bool isOn() const { return false; }
    // Can be reached and used now; a chip that is shown but not choosable is not.
    virtual bool isAvailable() const { return isEnabled(); }
    // The other members of this control's group that are available, in their layout order, this one included.
    QList<GalleryControl*> groupMembers() const;
    // Labels beside the control that name and describe it (a switch row's title and description), read afresh
    // whenever asked; an accessible name or description set on the control itself comes first.
    void describeBy(QLabel* name, QLabel* description);
    QString nameFromLabel() const;
    QString descriptionFromLabel() const;

protected:
    GalleryControl(Role role, QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Draws the focus ring inside `frame` when the control has the focus; `onBrass` for a brass-filled control.
    void paintFocusRing(QPainter& painter, const QRectF& frame, double radius, bool onBrass) const;
    // Tells assistive technologies that isOn() changed.
    void announceOnState();

private:
    Role _role;
    QPointer<QLabel> _nameLabel;
    QPointer<QLabel> _descriptionLabel;
};

// The keyboard's way through a screen: every control and slider inside `layers` that can take the focus now, in
// the layers' order and then in the order of the widget tree; a group of choices counts once, at its chosen
// member (else its first). What receives the focus when the stop is reached.
QList<QWidget*> galleryFocusStops(const QList<QWidget*>& layers);
// The stop that stands for `widget`: its group's stop for a choice, else the widget itself.
QWidget* galleryStopFor(QWidget* widget, const QList<QWidget*>& stops);
// Describes the gallery's controls to assistive technologies; safe to call more than once.
void installGalleryAccessibility();
// Draws the gallery's focus ring: a bright brass line inside `frame`, with a dark line within it on brass.
void paintGalleryFocusRing(QPainter& painter, const QRectF& frame, double radius, bool onBrass);

// A round charcoal button with a brass ring and an ivory glyph.
class GalleryCircleButton : public GalleryControl {
    Q_OBJECT
public:
    GalleryCircleButton(Glyph glyph, int diameter, int iconSize, QWidget* parent = nullptr);
    Glyph glyph() const { return _glyph; }
    void setGlyph(Glyph glyph);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph _glyph;
    int _diameter;
    int _iconSize;
};

// A button with an optional glyph: brass text only, filled brass, or a brass outline.
class GalleryButton : public GalleryControl {
    Q_OBJECT
public:
    enum class Kind { text, filled, outlined };
    GalleryButton(Kind kind, const QString& text, QWidget* parent = nullptr);
    void setGlyph(std::optional<Glyph> glyph);
    // While busy, a small turning brass ring replaces the glyph.
    void setBusy(bool busy);
    bool isBusy() const { return _busy; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind _kind;
    std::optional<Glyph> _glyph;
    bool _busy = false;
    QVariantAnimation _spin;
};

// A choice in a wrapping row: filled brass when selected. A chip that is not interactive shows as unselected
// and ignores clicks.
class GalleryChip : public GalleryControl {
    Q_OBJECT
public:
    explicit GalleryChip(const QString& text, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void setInteractive(bool interactive);
    bool isInteractive() const { return _interactive; }
    bool isOn() const override { return _selected; }
    bool isAvailable() const override { return _interactive && isEnabled(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool _selected = false;
    bool _interactive = true;
};

// One tile of a segmented control: bold title over a small description.
class GallerySegment : public GalleryControl {
    Q_OBJECT
public:
    GallerySegment(const QString& title, const QString& description, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    bool isOn() const override { return _selected; }
    QString description() const { return _description; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _description;
    bool _selected = false;
};

// A brass on/off switch. Clicking emits toggledByUser with the new value and leaves the shown state alone;
// the owner shows the stored value again on its next refresh.
class GallerySwitch : public GalleryControl {
    Q_OBJECT
public:
    explicit GallerySwitch(QWidget* parent = nullptr);
    void setOn(bool on);
    bool isOn() const override { return _on; }
    QSize sizeHint() const override { return {44, 24}; }

signals:
    void toggledByUser(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _on = false;
};

// A turning brass ring for loading and checking states.
class BrassProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit BrassProgressRing(int diameter, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {_diameter, _diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int _diameter;
    QVariantAnimation _spin;
};

// Lays its items out left to right and wraps them onto further rows.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8);
    ~FlowLayout() override;
    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int _arrange(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> _items;
    int _gap;
};

// A rounded charcoal card with a brass border: glyph and title, body, an optional brass highlight line, and
// right-aligned a text button and a filled button (either may be left out).
class GalleryNoticeCard : public QWidget {
    Q_OBJECT
public:
    GalleryNoticeCard(int maxWidth, QWidget* parent = nullptr);
    void setContent(Glyph glyph, const QString& title, const QString& body, const QString& highlight,
                    const QString& secondaryLabel, const QString& primaryLabel);
    // Stretches the primary button over the whole width.
    void setPrimaryFullWidth(bool fullWidth);
    // Places a row of the caller's own between the text and the buttons; the card takes it over.
    void addExtraRow(QWidget* row);
    GalleryButton* secondaryButton() const { return _secondary; }
    GalleryButton* primaryButton() const { return _primary; }
    QString title() const;
    QString body() const;
    int maxWidth() const { return _maxWidth; }

signals:
    void secondaryClicked();
    void primaryClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _maxWidth;
    Glyph _glyph = Glyph::info;
    QWidget* _icon;
    QLabel* _title;
    QLabel* _body;
    QLabel* _highlight;
    GalleryButton* _secondary;
    GalleryButton* _primary;
    QVBoxLayout* _extras;
    QHBoxLayout* _buttons;
};

// A rounded card with a thin brass border, its charcoal fill shading from top to bottom.
void paintCharcoalCard(QPainter& painter, const QRect& area, double radius, const QColor& top, const QColor& bottom);

// A widget that only holds controls: the keyboard focus passes it by.
void keepFocusOff(QWidget* widget);

} // namespace velanto
