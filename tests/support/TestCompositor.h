// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace velanto::test {

// A dbus-daemon of our own, stopped by its process id.
class PrivateBus {
public:
    // Null when dbus-daemon does not start.
    static std::unique_ptr<PrivateBus> start();
    ~PrivateBus();

    QString address() const { return _address; }
    // A connection of the test process to this bus (one per name).
    QDBusConnection connect(const QString& name) const;

private:
    QProcess _daemon;
    QString _address;
};

// One output as the compositor lays it out (mutter's positions are not known: its rectangles start at 0,0).
struct CompositorOutput {
    QString name;
    QRect rect;
};

// One top-level window as the compositor reports it.
struct CompositorWindow {
    QString title;
    qint64 pid = 0;
    bool fullscreen = false;
    QRect rect;
};

// A real Wayland compositor running headless, with its own runtime directory and session bus, stopped by its
// process id. One start serves a whole suite.
class TestCompositor {
public:
    enum class Kind { sway, mutter, kwin };

    // Outputs side by side, in this order. Null, with the reason in `error`, when the compositor cannot start.
    static std::unique_ptr<TestCompositor> start(Kind kind, const QList<QSize>& outputs, QString* error);
    // "sway", "mutter" or "kwin" (as in VELANTO_TEST_COMPOSITOR); nullopt for anything else.
    static std::optional<Kind> kindFromName(const QString& name);
    virtual ~TestCompositor();

    Kind kind() const { return _kind; }
    // The socket's absolute path, usable as WAYLAND_DISPLAY from any runtime directory.
    QString socketPath() const { return _socketPath; }
    PrivateBus& sessionBus() const { return *_bus; }
    qint64 processId() const { return _process.processId(); }
    QList<CompositorOutput> outputs() const { return _outputs; }

    // What a client needs to reach this compositor and its session bus: WAYLAND_DISPLAY,
    // DBUS_SESSION_BUS_ADDRESS, the Wayland platform plugin, and no X display.
    QProcessEnvironment clientEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // The top-level windows, as the compositor sees them; nullopt when it offers no way to ask (mutter).
    virtual std::optional<QList<CompositorWindow>> windows() = 0;
    // Presses and releases one key (a Linux input event code, such as 1 for Escape) as a keyboard would.
    virtual bool tapKey(unsigned evdevCode) = 0;
    // What one output shows; nullopt where the compositor offers no way to capture it (only sway does here).
    virtual std::optional<QImage> capture(const QString& output) { return std::nullopt; }
    // Everything the compositor wrote so far, for failure messages.
    QString log();

    // Stops the compositor (by its process id) and its bus; later calls do nothing.
    void stop();

protected:
    explicit TestCompositor(Kind kind) : _kind(kind) {}
    bool _launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                 QString* error);
    bool _waitForSocket(const QString& name, QString* error);

    Kind _kind;
    QString _runtimeDir;
    QString _socketPath;
    std::unique_ptr<PrivateBus> _bus;
    QProcess _process;
    QByteArray _logText;
    QList<CompositorOutput> _outputs;
};

} // namespace velanto::test
