// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/RootView.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"

namespace velanto {

QWidget* createMainScreen(ScreensaverController& screensaver, DesktopLifecycleController& lifecycle, bool smokeTest,
                          QWidget* parent) {
    // A smoke run captures the painting, not the first-run welcome card.
    return new ScreensaverScreen(screensaver, lifecycle, smokeTest, parent);
}

} // namespace velanto
