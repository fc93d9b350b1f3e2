// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "TestCompositor.h"

#include "fake-input-client-protocol.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

namespace velanto::test {

namespace {

constexpr int startTimeoutMs = 30000;

// Polls `ready` until it holds or the time is up, reading the compositor's output meanwhile.
template <typename F> bool waitUntil(F ready, int timeoutMs, QProcess* process = nullptr) {
    QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired() || (process && process->state() == QProcess::NotRunning)) {
            return ready();
        }
        if (process) {
            process->waitForReadyRead(20);
        } else {
            QThread::msleep(20);
        }
    }
    return true;
}

// Output of a short helper program, or nullopt when it fails.
std::optional<QByteArray> runHelper(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment) {
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(program, arguments);
    if (!helper.waitForFinished(10000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        helper.kill();
        helper.waitForFinished(1000);
        return std::nullopt;
    }
    return helper.readAllStandardOutput();
}

QProcessEnvironment baseEnvironment(const QString& runtimeDir) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), runtimeDir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtimeDir + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), runtimeDir + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), runtimeDir + QStringLiteral("/data"));
    return environment;
}

// A Wayland socket in the runtime directory; compositors pick their own names.
QString findSocket(const QString& runtimeDir, const QString& name) {
    const QStringList candidates =
        name.isEmpty() ? QDir(runtimeDir).entryList({QStringLiteral("wayland-*")}, QDir::System) : QStringList{name};
    for (const QString& candidate : candidates) {
        const QString path = runtimeDir + u'/' + candidate;
        if (!candidate.endsWith(QLatin1String(".lock")) && QFileInfo(path).exists()) {
            return path;
        }
    }
    return {};
}

// sway: windows from its tree, keys through wtype (virtual-keyboard protocol).
class SwayCompositor : public TestCompositor {
public:
    SwayCompositor() : TestCompositor(Kind::sway) {}

    bool launch(const QList<QSize>& sizes, QString* error) {
        QString config = QStringLiteral("xwayland disable\n");
        int x = 0;
        for (int i = 0; i < sizes.size(); ++i) {
            config += QStringLiteral("output HEADLESS-%1 mode %2x%3 pos %4 0\n")
                          .arg(i + 1)
                          .arg(sizes[i].width())
                          .arg(sizes[i].height())
                          .arg(x);
            x += sizes[i].width();
        }
        const QString configPath = _runtimeDir + QStringLiteral("/sway.conf");
        QFile file(configPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
            *error = QStringLiteral("cannot write the sway configuration");
            return false;
        }
        file.close();

        QProcessEnvironment environment = baseEnvironment(_runtimeDir);
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(sizes.size()));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));

        QString program = QStringLiteral("sway");
        QStringList arguments{QStringLiteral("-c"), configPath};
        if (geteuid() == 0) {
            // sway refuses to run as root: it runs as nobody, in a runtime directory of nobody's.
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) {
                *error = QStringLiteral("no user 'nobody' to run sway as");
                return false;
            }
            for (const QString& path : {_runtimeDir, configPath}) {
                if (chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                    *error = QStringLiteral("cannot hand %1 to nobody: %2")
                                 .arg(path, QString::fromLocal8Bit(strerror(errno)));
                    return false;
                }
            }
            arguments = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                    QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                                    QStringLiteral("--"), program} +
                        arguments;
            program = QStringLiteral("setpriv");
        }
        if (!_launch(program, arguments, environment, error) || !_waitForSocket({}, error)) {
            return false;
        }
        if (!waitUntil([this] { return !ipcSocket().isEmpty(); }, startTimeoutMs, &_process)) {
            *error = QStringLiteral("sway opened no IPC socket");
            return false;
        }
        // The configuration has placed every output once they are all listed at their sizes.
        const bool placed = waitUntil(
            [&] {
                _outputs = readOutputs();
                if (_outputs.size() != sizes.size()) {
                    return false;
                }
                for (int i = 0; i < sizes.size(); ++i) {
                    if (_outputs[i].rect.size() != sizes[i]) {
                        return false;
                    }
                }
                return true;
            },
            startTimeoutMs, &_process);
        if (!placed) {
            *error = QStringLiteral("sway did not lay out %1 outputs").arg(sizes.size());
            return false;
        }
        return true;
    }

    std::optional<QList<CompositorWindow>> windows() override {
        const auto tree = swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!tree) {
            return std::nullopt;
        }
        QList<CompositorWindow> found;
        collect(QJsonDocument::fromJson(*tree).object(), found);
        return found;
    }

    bool tapKey(unsigned evdevCode) override {
        static const QMap<unsigned, QString> names{{1, QStringLiteral("Escape")}, {28, QStringLiteral("Return")}};
        if (!names.contains(evdevCode)) {
            return false;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), _socketPath);
        return runHelper(QStringLiteral("wtype"), {QStringLiteral("-k"), names.value(evdevCode)}, environment)
            .has_value();
    }

    std::optional<QImage> capture(const QString& output) override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), _socketPath);
        const auto png =
            runHelper(QStringLiteral("grim"), {QStringLiteral("-o"), output, QStringLiteral("-")}, environment);
        if (!png) {
            return std::nullopt;
        }
        const QImage image = QImage::fromData(*png, "PNG");
        return image.isNull() ? std::nullopt : std::optional<QImage>(image);
    }

private:
    QString ipcSocket() const {
        const QStringList sockets = QDir(_runtimeDir).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        return sockets.isEmpty() ? QString() : _runtimeDir + u'/' + sockets.first();
    }

    std::optional<QByteArray> swaymsg(const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SWAYSOCK"), ipcSocket());
        return runHelper(QStringLiteral("swaymsg"), QStringList{QStringLiteral("-r")} + arguments, environment);
    }

    QList<CompositorOutput> readOutputs() const {
        QList<CompositorOutput> outputs;
        const auto reply = swaymsg({QStringLiteral("-t"), QStringLiteral("get_outputs")});
        if (!reply) {
            return outputs;
        }
        for (const QJsonValue& value : QJsonDocument::fromJson(*reply).array()) {
            const QJsonObject output = value.toObject();
            outputs.append({output.value(QStringLiteral("name")).toString(), rectOf(output)});
        }
        std::sort(outputs.begin(), outputs.end(),
                  [](const CompositorOutput& a, const CompositorOutput& b) { return a.rect.x() < b.rect.x(); });
        return outputs;
    }

    static QRect rectOf(const QJsonObject& node) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                     rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
    }

    static void collect(const QJsonObject& node, QList<CompositorWindow>& found) {
        const QString type = node.value(QStringLiteral("type")).toString();
        if ((type == QLatin1String("con") || type == QLatin1String("floating_con")) &&
            node.contains(QStringLiteral("pid"))) {
            CompositorWindow window;
            window.title = node.value(QStringLiteral("name")).toString();
            window.pid = node.value(QStringLiteral("pid")).toInteger();
            window.fullscreen = node.value(QStringLiteral("fullscreen_mode")).toInt() != 0;
            window.rect = rectOf(node);
            found.append(window);
        }
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
                collect(child.toObject(), found);
            }
        }
    }
};

// mutter: no way to list windows from outside; keys through its RemoteDesktop service.
class MutterCompositor : public TestCompositor {
public:
    MutterCompositor() : TestCompositor(Kind::mutter) {}

    bool launch(const QList<QSize>& sizes, QString* error) {
        QProcessEnvironment environment = baseEnvironment(_runtimeDir);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), _bus->address());
        // No dconf writer on a private bus.
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                              QStringLiteral("--wayland-display=velanto-wayland")};
        for (const QSize& size : sizes) {
            arguments << QStringLiteral("--virtual-monitor")
                      << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            // Mutter lays its monitors out itself: names and sizes are known, positions are not.
            _outputs.append({QStringLiteral("Meta-%1").arg(_outputs.size()), QRect(QPoint(), size)});
        }
        if (!_launch(QStringLiteral("mutter"), arguments, environment, error) ||
            !_waitForSocket(QStringLiteral("velanto-wayland"), error)) {
            return false;
        }
        _control = std::make_unique<QDBusConnection>(_bus->connect(QStringLiteral("velanto-test-mutter")));
        const bool ready = waitUntil(
            [this] {
                return _control->interface()
                    ->isServiceRegistered(QStringLiteral("org.gnome.Mutter.RemoteDesktop"))
                    .value();
            },
            startTimeoutMs, &_process);
        if (!ready) {
            *error = QStringLiteral("mutter did not offer its RemoteDesktop service");
            return false;
        }
        return true;
    }

    ~MutterCompositor() override {
        if (_control) {
            QDBusConnection::disconnectFromBus(_control->name());
        }
    }

    std::optional<QList<CompositorWindow>> windows() override { return std::nullopt; }

    bool tapKey(unsigned evdevCode) override {
        const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
        const QString sessionInterface = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");
        if (_session.isEmpty()) {
            // The session lives as long as our connection; one serves the whole suite.
            const QDBusMessage created = _control->call(QDBusMessage::createMethodCall(
                service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service, QStringLiteral("CreateSession")));
            if (created.type() != QDBusMessage::ReplyMessage || created.arguments().isEmpty()) {
                return false;
            }
            const QString path = created.arguments().constFirst().value<QDBusObjectPath>().path();
            const QDBusMessage started = _control->call(
                QDBusMessage::createMethodCall(service, path, sessionInterface, QStringLiteral("Start")));
            if (started.type() != QDBusMessage::ReplyMessage) {
                return false;
            }
            _session = path;
        }
        for (const bool pressed : {true, false}) {
            QDBusMessage key = QDBusMessage::createMethodCall(service, _session, sessionInterface,
                                                              QStringLiteral("NotifyKeyboardKeycode"));
            key << evdevCode << pressed;
            if (_control->call(key).type() != QDBusMessage::ReplyMessage) {
                return false;
            }
        }
        return true;
    }

private:
    std::unique_ptr<QDBusConnection> _control;
    QString _session;
};

// KWin: windows through its scripting, keys through its fake-input protocol.
class KWinCompositor : public TestCompositor {
public:
    KWinCompositor() : TestCompositor(Kind::kwin) {}

    ~KWinCompositor() override {
        if (_fakeInput) {
            org_kde_kwin_fake_input_destroy(_fakeInput);
        }
        if (_input) {
            wl_display_disconnect(_input);
        }
        if (_control) {
            QDBusConnection::disconnectFromBus(_control->name());
        }
    }

    bool launch(const QList<QSize>& sizes, QString* error) {
        // The installed binary carries a file capability, which an exec may be refused for; a copy has none.
        const QString binary = _runtimeDir + QStringLiteral("/kwin_wayland");
        if (!QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), binary)) {
            *error = QStringLiteral("cannot copy /usr/bin/kwin_wayland");
            return false;
        }
        QProcessEnvironment environment = baseEnvironment(_runtimeDir);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), _bus->address());
        // Scripts' print() output is how the window list comes back; fake input needs no desktop file.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kwin_scripting.debug=true"));
        environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        // The virtual backend makes outputs of one size only.
        const QSize size = sizes.value(0, QSize(800, 600));
        const QStringList arguments{QStringLiteral("--virtual"),
                                    QStringLiteral("--socket"),
                                    QStringLiteral("velanto-wayland"),
                                    QStringLiteral("--width"),
                                    QString::number(size.width()),
                                    QStringLiteral("--height"),
                                    QString::number(size.height()),
                                    QStringLiteral("--output-count"),
                                    QString::number(sizes.size()),
                                    QStringLiteral("--no-lockscreen"),
                                    QStringLiteral("--no-global-shortcuts"),
                                    QStringLiteral("--no-kactivities")};
        if (!_launch(binary, arguments, environment, error) ||
            !_waitForSocket(QStringLiteral("velanto-wayland"), error)) {
            return false;
        }
        _control = std::make_unique<QDBusConnection>(_bus->connect(QStringLiteral("velanto-test-kwin")));
        if (!waitUntil(
                [this] { return _control->interface()->isServiceRegistered(QStringLiteral("org.kde.KWin")).value(); },
                startTimeoutMs, &_process)) {
            *error = QStringLiteral("KWin did not register on its session bus");
            return false;
        }
        // The bus name comes before the outputs; ask until they are all there.
        const bool listed = waitUntil(
            [&] {
                _outputs.clear();
                const auto lines =
                    runScript(QStringLiteral("for (let i = 0; i < workspace.numScreens; ++i) {"
                                             "  const a = workspace.clientArea(KWin.ScreenArea, i, 1);"
                                             "  report({name: 'Virtual-' + i, x: a.x, y: a.y, w: a.width,"
                                             "          h: a.height});"
                                             "}"));
                for (const QJsonObject& output : lines.value_or(QList<QJsonObject>())) {
                    _outputs.append(
                        {output.value(QStringLiteral("name")).toString(),
                         QRect(output.value(QStringLiteral("x")).toInt(), output.value(QStringLiteral("y")).toInt(),
                               output.value(QStringLiteral("w")).toInt(), output.value(QStringLiteral("h")).toInt())});
                }
                return _outputs.size() == sizes.size();
            },
            startTimeoutMs, &_process);
        if (!listed) {
            *error = QStringLiteral("KWin reports %1 outputs").arg(_outputs.size());
            return false;
        }
        return true;
    }

    std::optional<QList<CompositorWindow>> windows() override {
        const auto lines = runScript(QStringLiteral("const clients = workspace.clientList();"
                                                    "for (let i = 0; i < clients.length; ++i) {"
                                                    "  const c = clients[i];"
                                                    "  if (c.hidden || c.minimized) continue;"
                                                    "  const g = c.frameGeometry;"
                                                    "  report({title: c.caption, pid: c.pid, fullscreen: c.fullScreen,"
                                                    "          x: g.x, y: g.y, w: g.width, h: g.height});"
                                                    "}"));
        if (!lines) {
            return std::nullopt;
        }
        QList<CompositorWindow> found;
        for (const QJsonObject& line : *lines) {
            CompositorWindow window;
            window.title = line.value(QStringLiteral("title")).toString();
            window.pid = line.value(QStringLiteral("pid")).toInteger();
            window.fullscreen = line.value(QStringLiteral("fullscreen")).toBool();
            window.rect = QRect(line.value(QStringLiteral("x")).toInt(), line.value(QStringLiteral("y")).toInt(),
                                line.value(QStringLiteral("w")).toInt(), line.value(QStringLiteral("h")).toInt());
            found.append(window);
        }
        return found;
    }

    bool tapKey(unsigned evdevCode) override {
        if (!_fakeInput && !connectInput()) {
            return false;
        }
        org_kde_kwin_fake_input_keyboard_key(_fakeInput, evdevCode, 1);
        org_kde_kwin_fake_input_keyboard_key(_fakeInput, evdevCode, 0);
        return wl_display_roundtrip(_input) >= 0;
    }

private:
    bool connectInput() {
        _input = wl_display_connect(QFile::encodeName(_socketPath).constData());
        if (!_input) {
            return false;
        }
        wl_registry* registry = wl_display_get_registry(_input);
        static const wl_registry_listener listener{
            [](void* data, wl_registry* r, uint32_t name, const char* interface, uint32_t version) {
                auto* self = static_cast<KWinCompositor*>(data);
                if (!self->_fakeInput && std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
                    version >= 4) {
                    self->_fakeInput = static_cast<org_kde_kwin_fake_input*>(
                        wl_registry_bind(r, name, &org_kde_kwin_fake_input_interface, 4));
                }
            },
            [](void*, wl_registry*, uint32_t) {}};
        wl_registry_add_listener(registry, &listener, this);
        wl_display_roundtrip(_input);
        wl_registry_destroy(registry);
        if (!_fakeInput) {
            return false;
        }
        org_kde_kwin_fake_input_authenticate(_fakeInput, "Velanto tests", "key presses for the tests");
        return wl_display_roundtrip(_input) >= 0;
    }

    // Runs a script whose report(object) calls come back as JSON objects, in order.
    std::optional<QList<QJsonObject>> runScript(const QString& body) {
        const QString token = QUuid::createUuid().toString(QUuid::Id128);
        const QString marker = QStringLiteral("velanto-probe-") + token;
        const QString path = _runtimeDir + u'/' + marker + QStringLiteral(".js");
        QFile file(path);
        const QString script = QStringLiteral("function report(o) { print('%1 ' + JSON.stringify(o)); }\n%2\n"
                                              "print('%1 end');\n")
                                   .arg(marker, body);
        if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0) {
            return std::nullopt;
        }
        file.close();
        const QString service = QStringLiteral("org.kde.KWin");
        const QString scripting = QStringLiteral("org.kde.kwin.Scripting");
        QDBusMessage load = QDBusMessage::createMethodCall(service, QStringLiteral("/Scripting"), scripting,
                                                           QStringLiteral("loadScript"));
        load << path << marker;
        const QDBusMessage loaded = _control->call(load);
        if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().isEmpty()) {
            return std::nullopt;
        }
        const int id = loaded.arguments().constFirst().toInt();
        _control->call(QDBusMessage::createMethodCall(service, QStringLiteral("/%1").arg(id),
                                                      QStringLiteral("org.kde.kwin.Script"), QStringLiteral("run")));
        const QByteArray end = (marker + QStringLiteral(" end")).toUtf8();
        const bool finished = waitUntil(
            [&] {
                log();
                return _logText.contains(end);
            },
            10000, &_process);
        QDBusMessage unload = QDBusMessage::createMethodCall(service, QStringLiteral("/Scripting"), scripting,
                                                             QStringLiteral("unloadScript"));
        unload << marker;
        _control->call(unload);
        QFile::remove(path);
        if (!finished) {
            return std::nullopt;
        }
        QList<QJsonObject> lines;
        const QByteArray prefix = marker.toUtf8() + ' ';
        for (const QByteArray& line : _logText.split('\n')) {
            const qsizetype at = line.indexOf(prefix);
            if (at >= 0 && !line.endsWith(" end")) {
                lines.append(QJsonDocument::fromJson(line.mid(at + prefix.size())).object());
            }
        }
        return lines;
    }

    std::unique_ptr<QDBusConnection> _control;
    wl_display* _input = nullptr;
    org_kde_kwin_fake_input* _fakeInput = nullptr;
};

} // namespace

std::unique_ptr<PrivateBus> PrivateBus::start() {
    std::unique_ptr<PrivateBus> bus(new PrivateBus);
    bus->_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!bus->_daemon.waitForStarted(10000)) {
        return nullptr;
    }
    QDeadlineTimer deadline(10000);
    while (!bus->_daemon.canReadLine() && !deadline.hasExpired() && bus->_daemon.state() == QProcess::Running) {
        bus->_daemon.waitForReadyRead(100);
    }
    bus->_address = QString::fromUtf8(bus->_daemon.readLine()).trimmed();
    if (bus->_address.isEmpty()) {
        return nullptr;
    }
    return bus;
}

PrivateBus::~PrivateBus() {
    if (_daemon.state() != QProcess::NotRunning) {
        _daemon.terminate();
        if (!_daemon.waitForFinished(5000)) {
            _daemon.kill();
            _daemon.waitForFinished(5000);
        }
    }
}

QDBusConnection PrivateBus::connect(const QString& name) const {
    return QDBusConnection::connectToBus(_address, name);
}

std::optional<TestCompositor::Kind> TestCompositor::kindFromName(const QString& name) {
    if (name == QLatin1String("sway")) {
        return Kind::sway;
    }
    if (name == QLatin1String("mutter")) {
        return Kind::mutter;
    }
    if (name == QLatin1String("kwin")) {
        return Kind::kwin;
    }
    return std::nullopt;
}

std::unique_ptr<TestCompositor> TestCompositor::start(Kind kind, const QList<QSize>& outputs, QString* error) {
    QString ignored;
    if (!error) {
        error = &ignored;
    }
    // Under /tmp rather than a test's own temporary folder: sway's user must be able to reach it.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/velanto-wayland-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        *error = QStringLiteral("cannot create a runtime directory");
        return nullptr;
    }
    const QString runtimeDir = QFile::decodeName(pattern);
    chmod(pattern.constData(), 0700);
    for (const char* sub : {"/config", "/cache", "/data"}) {
        QDir().mkpath(runtimeDir + QLatin1String(sub));
    }

    std::unique_ptr<TestCompositor> compositor;
    bool launched = false;
    auto bus = PrivateBus::start();
    if (!bus) {
        *error = QStringLiteral("dbus-daemon did not start");
        QDir(runtimeDir).removeRecursively();
        return nullptr;
    }
    switch (kind) {
    case Kind::sway: {
        auto sway = std::make_unique<SwayCompositor>();
        sway->_runtimeDir = runtimeDir;
        sway->_bus = std::move(bus);
        launched = sway->launch(outputs, error);
        compositor = std::move(sway);
        break;
    }
    case Kind::mutter: {
        auto mutter = std::make_unique<MutterCompositor>();
        mutter->_runtimeDir = runtimeDir;
        mutter->_bus = std::move(bus);
        launched = mutter->launch(outputs, error);
        compositor = std::move(mutter);
        break;
    }
    case Kind::kwin: {
        auto kwin = std::make_unique<KWinCompositor>();
        kwin->_runtimeDir = runtimeDir;
        kwin->_bus = std::move(bus);
        launched = kwin->launch(outputs, error);
        compositor = std::move(kwin);
        break;
    }
    }
    if (!launched) {
        *error += QStringLiteral("\n") + compositor->log().right(4000);
        return nullptr;
    }
    return compositor;
}

TestCompositor::~TestCompositor() {
    stop();
}

void TestCompositor::stop() {
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(10000)) {
            _process.kill();
            _process.waitForFinished(5000);
        }
    }
    _bus.reset();
    if (!_runtimeDir.isEmpty()) {
        QDir(_runtimeDir).removeRecursively();
        _runtimeDir.clear();
    }
}

bool TestCompositor::_launch(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, QString* error) {
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.setProcessEnvironment(environment);
    _process.setWorkingDirectory(_runtimeDir);
    _process.start(program, arguments);
    if (!_process.waitForStarted(10000)) {
        *error = QStringLiteral("%1 did not start: %2").arg(program, _process.errorString());
        return false;
    }
    return true;
}

bool TestCompositor::_waitForSocket(const QString& name, QString* error) {
    if (!waitUntil([&] { return !findSocket(_runtimeDir, name).isEmpty(); }, startTimeoutMs, &_process)) {
        *error = QStringLiteral("no Wayland socket appeared");
        return false;
    }
    _socketPath = findSocket(_runtimeDir, name);
    return true;
}

QProcessEnvironment TestCompositor::clientEnvironment(QProcessEnvironment base) const {
    base.remove(QStringLiteral("DISPLAY"));
    base.remove(QStringLiteral("WAYLAND_SOCKET"));
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), _socketPath);
    base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), _bus->address());
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    base.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    return base;
}

QString TestCompositor::log() {
    _logText += _process.readAll();
    return QString::fromUtf8(_logText);
}

} // namespace velanto::test
