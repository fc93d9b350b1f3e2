// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// The floor of a start: a Qt window that reports its first paint at once and ends.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (!_painted) {
            _painted = true;
            // Reported the same way as velanto's first frame: once the paint has finished.
            QTimer::singleShot(0, [] {
                std::fputs("first frame painted\n", stderr);
                std::fflush(stderr);
                QCoreApplication::exit(0);
            });
        }
    }

private:
    bool _painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(1280, 720);
    window.show();
    return app.exec();
}
