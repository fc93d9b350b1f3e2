// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>

namespace velanto {

class DesktopLifecycleController;
class ScreensaverController;

// The root view of the main process: one dark theme, serif type, the interface language and the window title,
// and the main screen inside. During a smoke test the screen sits in a boundary that the run captures.
class RootView : public QWidget {
    Q_OBJECT
public:
    RootView(ScreensaverController& screensaver, DesktopLifecycleController& lifecycle, bool smokeTest,
             QWidget* parent = nullptr);

    bool isSmokeTest() const { return _smokeTest; }
    // The widget a smoke test captures; none outside a smoke test.
    QWidget* screenshotBoundary() const { return _boundary; }
    QWidget* mainScreen() const { return _screen; }
    QLocale viewLocale() const { return _locale; }

    // The window title: the localised application title, "Velanto" without a table.
    QString title() const { return _title; }

protected:
    bool event(QEvent* event) override;

private:
    void _rebuild();
    void _applyTitle();

    QPointer<ScreensaverController> _screensaver;
    bool _smokeTest;
    QPointer<QWidget> _boundary;
    QPointer<QWidget> _screen;
    QLocale _locale;
    bool _hasLocale = false;
    QString _title = QStringLiteral("Velanto");
};

} // namespace velanto
