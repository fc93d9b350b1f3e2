// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/TrayService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <optional>

namespace velanto {

class DesktopLifecycleController;
class ScreensaverController;

// The tray as a view of the lifecycle controller: its menu items call the controller, and its icon, texts and
// ticks follow the controller's notifications and the language and idle timeout of the settings.
class TrayPresenter : public QObject {
    Q_OBJECT
public:
    TrayPresenter(TrayService& tray, DesktopLifecycleController& lifecycle, ScreensaverController& screensaver,
                  QObject* parent = nullptr);

    // Builds the menu and starts following; the tray shows the state from the next notification on.
    void initialize();
    // Shows the current state when it differs from what the tray shows.
    void sync();
    // Stops following; the tray keeps what it shows until dispose().
    void detach();
    // Takes the icon away.
    void dispose();

private:
    struct Shown {
        bool autostartSupported;
        bool paused;
        bool screensaverActive;
        TrayLabels labels;
        bool launchAtLoginEnabled;
        bool operator==(const Shown&) const = default;
    };

    // The texts of the menu and tooltip in the settings' language.
    TrayLabels _buildTrayLabels() const;
    void _onSettingsChanged();

    TrayService& _tray;
    DesktopLifecycleController& _lifecycle;
    ScreensaverController& _screensaver;
    QMetaObject::Connection _lifecycleListener;
    QMetaObject::Connection _settingsListener;
    std::optional<Shown> _shown;
    // The idle timeout and language the labels were last made for.
    int _labelsIdleTimeoutMinutes = 0;
    std::optional<QString> _labelsLocaleCode;
    TrayLabels _labels;
    std::optional<bool> _shownFavourite;
};

} // namespace velanto
