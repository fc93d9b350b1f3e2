// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/RootView.h"

#include "l10n/AppLocalizations.h"
#include "l10n/LocaleHelper.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/controllers/ScreensaverController.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"

#include <QEvent>
#include <QVBoxLayout>

namespace velanto {

namespace {

// Black behind everything, charcoal surfaces, ivory text, brass accents.
QPalette galleryPalette() {
    const QColor black(0, 0, 0);
    const QColor charcoal(0x1C, 0x1B, 0x19);
    const QColor ivory(0xFF, 0xF8, 0xE7);
    const QColor brass(0xC9, 0xA2, 0x5B);
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, black);
        palette.setColor(group, QPalette::Base, charcoal);
        palette.setColor(group, QPalette::AlternateBase, charcoal);
        palette.setColor(group, QPalette::Button, charcoal);
        palette.setColor(group, QPalette::ToolTipBase, charcoal);
        palette.setColor(group, QPalette::WindowText, ivory);
        palette.setColor(group, QPalette::Text, ivory);
        palette.setColor(group, QPalette::ButtonText, ivory);
        palette.setColor(group, QPalette::ToolTipText, ivory);
        palette.setColor(group, QPalette::BrightText, ivory);
        palette.setColor(group, QPalette::Highlight, brass);
        palette.setColor(group, QPalette::HighlightedText, black);
        palette.setColor(group, QPalette::Link, brass);
    }
    return palette;
}

} // namespace

RootView::RootView(ScreensaverController& screensaver, DesktopLifecycleController& lifecycle, bool smokeTest,
                   QWidget* parent)
    : QWidget(parent), _screensaver(&screensaver), _smokeTest(smokeTest) {
    setAutoFillBackground(true);
    setPalette(galleryPalette());
    gallery::installTooltipStyle();
    QFont serif(QStringLiteral("serif"));
    serif.setStyleHint(QFont::Serif);
    setFont(serif);

    // The text table follows the language setting before any view below hears of the change: listeners are
    // called in the order they connected, and the screen redraws with whatever table it finds.
    connect(&screensaver, &ScreensaverController::changed, this, &RootView::_rebuild);
    _rebuild();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = this;
    if (smokeTest) {
        _boundary = new QWidget(this);
        auto* boundaryLayout = new QVBoxLayout(_boundary);
        boundaryLayout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(_boundary);
        holder = _boundary;
    }
    // A smoke run captures the painting, not the first-run welcome card.
    _screen = new ScreensaverScreen(screensaver, lifecycle, smokeTest, holder);
    holder->layout()->addWidget(_screen);
}

void RootView::_rebuild() {
    if (!_screensaver) {
        return;
    }
    const QLocale locale = resolveViewTreeLocale(_screensaver->settings().localeCode);
    if (_hasLocale && locale == _locale) {
        return;
    }
    _hasLocale = true;
    _locale = locale;
    setLocale(locale);
    std::shared_ptr<const AppLocalizations> texts;
    try {
        texts = lookupAppLocalizations(locale);
    } catch (const std::exception& error) {
        // The title below falls back to the product name.
        qWarning() << "no texts for" << locale.name() << "-" << error.what();
    } catch (...) {
        qWarning() << "no texts for" << locale.name();
    }
    _title = texts ? texts->appTitle() : QStringLiteral("Velanto");
    if (_title.isEmpty()) {
        _title = QStringLiteral("Velanto");
    }
    AppLocalizations::provide(this, std::move(texts));
    _applyTitle();
}

void RootView::_applyTitle() {
    setWindowTitle(_title);
    if (QWidget* top = window(); top != this) {
        top->setWindowTitle(_title);
    }
}

bool RootView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        _applyTitle();
    }
    return QWidget::event(event);
}

} // namespace velanto
