// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/TrayServiceDesktop.h"

#include "core/diagnostics/Logging.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace velanto {

TrayServiceDesktop::TrayServiceDesktop() : TrayServiceDesktop(Options{}) {}

TrayServiceDesktop::TrayServiceDesktop(Options options) : _options(std::move(options)) {}

TrayServiceDesktop::~TrayServiceDesktop() {
    dispose();
}

QIcon TrayServiceDesktop::_loadTrayIcon(const QString& path) const {
    // Our icons are PNG, which Qt reads itself. Left to guess, the reader would first load every image-format
    // plugin to ask whether it claims the file: tens of milliseconds at start and several libraries kept mapped.
    QImageReader png(path, "png");
    png.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(png.read());
    if (pixmap.isNull()) {
        pixmap = QPixmap(path);
    }
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QAction* TrayServiceDesktop::_createMenuItem(const QString& label, bool checkable,
                                             const std::function<void()>& action) {
    auto* item = new QAction(label, _menu);
    item->setCheckable(checkable);
    // The callback runs on a click of this item only; a check-state change alone calls nothing.
    auto connection = connect(item, &QAction::triggered, this, [action] {
        if (action) {
            action();
        }
    });
    _itemListeners.append({item, connection});
    return item;
}

void TrayServiceDesktop::initialize(const TrayActions& actions) {
    if (_trayIcon) {
        dispose();
    }
    // On X11 the icon is made whether or not a tray runs yet: at login the panel often starts after us, and Qt
    // embeds a visible icon as soon as a tray appears. Elsewhere Qt decides once, at the icon's creation, whether
    // a tray exists (StatusNotifier on D-Bus), so without one now no icon could ever show.
    if (QGuiApplication::platformName() != QLatin1String("xcb") && !QSystemTrayIcon::isSystemTrayAvailable()) {
        qCWarning(lcTray) << "no system tray on this desktop; a second start of velanto opens the preview window";
        return;
    }
    _trayIcon = new QSystemTrayIcon(this);
    _menu = new QMenu();

    _activeIcon = _loadTrayIcon(_options.activeIconPath);
    _pausedIcon = _loadTrayIcon(_options.pausedIconPath);
    if (_activeIcon.isNull()) {
        qCWarning(lcTray).noquote() << "cannot load the tray icon" << _options.activeIconPath;
    } else {
        _trayIcon->setIcon(_activeIcon);
        _showingPaused = false;
    }

    _items[start] = _createMenuItem(QStringLiteral("Start Velanto"), false, actions.onStartScreensaver);
    _items[preview] = _createMenuItem(QStringLiteral("Open Preview Window"), false, actions.onOpenPreview);
    _items[settings] = _createMenuItem(QStringLiteral("Settings\u2026"), false, actions.onOpenSettings);
    _items[pause] = _createMenuItem(QStringLiteral("Pause Auto Activation"), true, actions.onTogglePause);
    _items[launchAtLogin] = _createMenuItem(QStringLiteral("Launch at Login"), true, actions.onToggleLaunchAtLogin);
    _items[support] = _createMenuItem(QStringLiteral("Support / Feedback"), false, actions.onSupport);
    _items[quit] = _createMenuItem(QStringLiteral("Quit"), false, actions.onQuit);
    _items[favourite] = _createMenuItem(QStringLiteral("Favourite This Painting"), true, actions.onToggleFavourite);
    _items[hide] = _createMenuItem(QStringLiteral("Hide This Painting"), false, actions.onHidePainting);
    _items[about] = _createMenuItem(QStringLiteral("About This Painting\u2026"), false, actions.onAboutPainting);

    _menu->addAction(_items[start]);
    _menu->addAction(_items[preview]);
    _menu->addAction(_items[settings]);
    _menu->addSeparator();
    _menu->addAction(_items[favourite]);
    _menu->addAction(_items[hide]);
    _menu->addAction(_items[about]);
    _menu->addSeparator();
    _menu->addAction(_items[pause]);
    _menu->addAction(_items[launchAtLogin]);
    _menu->addSeparator();
    _menu->addAction(_items[support]);
    _menu->addAction(_items[quit]);

    // A right click opens the context menu; a left click opens the same menu.
    _trayIcon->setContextMenu(_menu);
    _trayIcon->setToolTip(QStringLiteral("Velanto"));
    _iconListener = connect(_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger && _menu) {
            _menu->popup(QCursor::pos());
        }
    });
    _trayIcon->show();
}

void TrayServiceDesktop::updateState(bool autostartSupported, bool paused, bool screensaverActive,
                                     const TrayLabels& labels, bool launchAtLoginEnabled) {
    if (!_trayIcon) {
        return;
    }
    if (paused != _showingPaused) {
        // A paused image that failed to load falls back to the active one.
        const QIcon& image = paused && !_pausedIcon.isNull() ? _pausedIcon : _activeIcon;
        if (!image.isNull()) {
            _trayIcon->setIcon(image);
            _showingPaused = paused;
        }
    }

    const std::array<const QString*, itemCount> texts{
        &labels.startScreensaver, &labels.openPreview,  &labels.settingsLabel, &labels.pauseAuto,
        &labels.launchAtLogin,    &labels.support,      &labels.quit,          &labels.favouritePainting,
        &labels.hidePainting,     &labels.aboutPainting};
    for (int i = 0; i < itemCount; ++i) {
        if (_items[i]) {
            _items[i]->setText(*texts[i]);
        }
    }

    _trayIcon->setToolTip(screensaverActive ? labels.tooltipRunning
                          : paused          ? labels.tooltipPaused
                                            : labels.tooltipActive);
    if (_items[pause]) {
        _items[pause]->setChecked(paused);
    }
    if (_items[launchAtLogin]) {
        _items[launchAtLogin]->setEnabled(autostartSupported);
        _items[launchAtLogin]->setChecked(launchAtLoginEnabled);
    }
}

void TrayServiceDesktop::updatePainting(bool isFavourite) {
    if (_items[favourite]) {
        _items[favourite]->setChecked(isFavourite);
    }
}

bool TrayServiceDesktop::isAvailable() const {
    // Asked now, not at start-up: the tray may have come (X11) or gone (a panel restarting, an extension turned off).
    return _trayIcon && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayServiceDesktop::dispose() {
    disconnect(_iconListener);
    for (const auto& [item, connection] : std::as_const(_itemListeners)) {
        disconnect(connection);
        delete item.data();
    }
    _itemListeners.clear();
    _items.fill(nullptr);
    if (_trayIcon) {
        _trayIcon->hide();
        delete _trayIcon.data();
    }
    delete _menu.data();
    _activeIcon = QIcon();
    _pausedIcon = QIcon();
    _showingPaused = false;
}

} // namespace velanto
