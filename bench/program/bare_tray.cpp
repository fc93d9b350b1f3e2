// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// A tray icon with a menu and a hidden window, and nothing else.
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget window;
    QMenu menu;
    for (const char* label : {"Start", "Preview", "Settings", "Pause", "Login", "Support", "Quit"}) {
        menu.addAction(QString::fromLatin1(label));
    }
    QPixmap icon(32, 32);
    icon.fill(Qt::darkYellow);
    QSystemTrayIcon tray{QIcon(icon)};
    tray.setContextMenu(&menu);
    tray.show();
    return app.exec();
}
