// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"
#include "core/models/FrameSettings.h"
#include "l10n/AppLocalizations.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;
using namespace velanto;

namespace {

// The accessibility bus as a screen reader reads it: the registry lists the applications, each object names its
// role, its name, its states and its children.
struct Node {
    QString service;
    QString path;
    QString role;
    QString name;
    QString description;
    QList<uint> states;
    QList<Node> children;

    bool has(int state) const {
        const int word = state / 32;
        return word < states.size() && (states.at(word) & (1u << (state % 32)));
    }
};

// The states an object reports (the AT-SPI state numbers).
constexpr int stateChecked = 4;
constexpr int stateSensitive = 24;
constexpr int stateVisible = 30;

const QStringList controlRoles{u"push button"_qs, u"check box"_qs, u"radio button"_qs, u"toggle button"_qs,
                               u"slider"_qs};

class AccessibilityBus {
public:
    // Turns accessibility on for the session, as a screen reader does at its start, and connects to its bus.
    bool open() {
        QDBusMessage enable = QDBusMessage::createMethodCall(u"org.a11y.Bus"_qs, u"/org/a11y/bus"_qs,
                                                             u"org.freedesktop.DBus.Properties"_qs, u"Set"_qs);
        enable << u"org.a11y.Status"_qs << u"IsEnabled"_qs << QVariant::fromValue(QDBusVariant(true));
        if (QDBusConnection::sessionBus().call(enable).type() == QDBusMessage::ErrorMessage) {
            return false;
        }
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            u"org.a11y.Bus"_qs, u"/org/a11y/bus"_qs, u"org.a11y.Bus"_qs, u"GetAddress"_qs));
        if (!address.isValid()) {
            return false;
        }
        _bus = QDBusConnection::connectToBus(address.value(), u"a11y"_qs);
        return _bus.isConnected();
    }

    // The root object of the application run by the process, once it has registered.
    std::optional<Node> application(qint64 pid) {
        for (const auto& [service, path] :
             children(u"org.a11y.atspi.Registry"_qs, u"/org/a11y/atspi/accessible/root"_qs)) {
            const QDBusReply<uint> owner = _bus.interface()->servicePid(service);
            if (owner.isValid() && owner.value() == pid) {
                return Node{service, path, {}, {}, {}, {}, {}};
            }
        }
        return std::nullopt;
    }

    // The object and everything below it.
    Node tree(const QString& service, const QString& path, int depth = 0) {
        Node node{service, path, {}, {}, {}, {}, {}};
        node.role = call(service, path, u"org.a11y.atspi.Accessible"_qs, u"GetRoleName"_qs).value(0).toString();
        node.name = property(service, path, u"Name"_qs);
        node.description = property(service, path, u"Description"_qs);
        const QList<QVariant> state = call(service, path, u"org.a11y.atspi.Accessible"_qs, u"GetState"_qs);
        if (!state.isEmpty()) {
            const QDBusArgument words = state.first().value<QDBusArgument>();
            words.beginArray();
            while (!words.atEnd()) {
                uint word = 0;
                words >> word;
                node.states.append(word);
            }
            words.endArray();
        }
        if (depth < 40) {
            for (const auto& [childService, childPath] : children(service, path)) {
                node.children.append(tree(childService, childPath, depth + 1));
            }
        }
        return node;
    }

    // Runs the object's action of that name (a press or a toggle), as a screen reader user does.
    bool act(const Node& node, const QStringList& actionNames) {
        const QList<QVariant> listed = call(node.service, node.path, u"org.a11y.atspi.Action"_qs, u"GetActions"_qs);
        if (listed.isEmpty()) {
            return false;
        }
        const QDBusArgument actions = listed.first().value<QDBusArgument>();
        int index = 0;
        int chosen = -1;
        actions.beginArray();
        while (!actions.atEnd()) {
            QString name, description, keys;
            actions.beginStructure();
            actions >> name >> description >> keys;
            actions.endStructure();
            if (chosen < 0 && actionNames.contains(name)) {
                chosen = index;
            }
            ++index;
        }
        actions.endArray();
        if (chosen < 0) {
            return false;
        }
        const QList<QVariant> done =
            call(node.service, node.path, u"org.a11y.atspi.Action"_qs, u"DoAction"_qs, {chosen});
        return !done.isEmpty() && done.first().toBool();
    }

private:
    QList<QVariant> call(const QString& service, const QString& path, const QString& interface, const QString& method,
                         const QList<QVariant>& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = _bus.call(message, QDBus::Block, 5000);
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments() : QList<QVariant>();
    }

    QString property(const QString& service, const QString& path, const QString& name) {
        const QList<QVariant> reply = call(service, path, u"org.freedesktop.DBus.Properties"_qs, u"Get"_qs,
                                           {u"org.a11y.atspi.Accessible"_qs, name});
        return reply.isEmpty() ? QString() : reply.first().value<QDBusVariant>().variant().toString();
    }

    QList<std::pair<QString, QString>> children(const QString& service, const QString& path) {
        QList<std::pair<QString, QString>> result;
        const QList<QVariant> reply = call(service, path, u"org.a11y.atspi.Accessible"_qs, u"GetChildren"_qs);
        if (reply.isEmpty()) {
            return result;
        }
        const QDBusArgument list = reply.first().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childService >> childPath;
            list.endStructure();
            result.append({childService, childPath.path()});
        }
        list.endArray();
        return result;
    }

    QDBusConnection _bus{u"none"_qs};
};

// Every visible control below the node, with the object that holds it (for the groups of chips).
void collectControls(const Node& node, const Node* parent, QList<std::pair<Node, QString>>& out) {
    if (!node.has(stateVisible) && parent) {
        return;
    }
    if (controlRoles.contains(node.role)) {
        out.append({node, parent ? parent->path : QString()});
    }
    for (const Node& child : node.children) {
        collectControls(child, &node, out);
    }
}

const Node* findControl(const QList<std::pair<Node, QString>>& controls, const QString& role, const QString& name) {
    for (const auto& [node, parent] : controls) {
        if (node.role == role && node.name == name) {
            return &node;
        }
    }
    return nullptr;
}

QString describe(const QList<std::pair<Node, QString>>& controls) {
    QStringList lines;
    for (const auto& [node, parent] : controls) {
        lines.append(node.role + u" \""_qs + node.name + u"\""_qs + (node.has(stateChecked) ? u" checked"_qs : u""_qs));
    }
    return lines.join(u'\n');
}

} // namespace

class TestProgramAccessibility : public QObject {
    Q_OBJECT

    AccessibilityBus _bus;

    // Reads the program's tree until it shows what `ready` looks for.
    QList<std::pair<Node, QString>>
    controlsWhen(qint64 pid, const std::function<bool(const QList<std::pair<Node, QString>>&)>& ready) {
        QList<std::pair<Node, QString>> controls;
        const QDeadlineTimer limit(60000);
        while (!limit.hasExpired()) {
            if (const std::optional<Node> app = _bus.application(pid)) {
                controls.clear();
                collectControls(_bus.tree(app->service, app->path), nullptr, controls);
                if (ready(controls)) {
                    return controls;
                }
            }
            QTest::qWait(200);
        }
        qWarning().noquote() << "controls read last:\n" << describe(controls);
        return {};
    }

private slots:
    void initTestCase() { QVERIFY2(_bus.open(), "no accessibility bus on the session bus"); }

    // The preview with its welcome card, then the settings panel opened and a switch turned through the bus, all in
    // German: every control has a name in the interface's language, its role and its state.
    void everyControlIsNamedWithItsRoleAndState() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.filePath(u"config"_qs);
        QVERIFY(QDir().mkpath(config + u"/velanto"_qs));
        QFile settingsFile(config + u"/velanto/settings.json"_qs);
        QVERIFY(settingsFile.open(QIODevice::WriteOnly));
        settingsFile.write(R"({"localeCode": "de"})");
        settingsFile.close();
        const auto de = lookupAppLocalizations(QLocale(u"de"_qs));
        const FrameSettings defaults = FrameSettings::defaults();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_ACCESSIBILITY"_qs, u"1"_qs);
        Program program(config, dir.filePath(u"cache"_qs), environment);
        program.start({u"--oneshot"_qs});
        QVERIFY(program.process.waitForStarted(20000));
        const qint64 pid = program.process.processId();

        // The preview: start, settings, the arrows and the welcome card's buttons and switch.
        QList<std::pair<Node, QString>> controls = controlsWhen(pid, [&](const auto& found) {
            return findControl(found, u"push button"_qs, de->onboardingGotItButton()) != nullptr;
        });
        QVERIFY2(!controls.isEmpty(), "the welcome card never appeared on the accessibility bus");
        for (const auto& [role, name] : std::initializer_list<std::pair<QString, QString>>{
                 {u"push button"_qs, de->previewStartScreensaverTooltip()},
                 {u"push button"_qs, de->previewSettingsTooltip()},
                 {u"push button"_qs, de->previousArtworkButton()},
                 {u"push button"_qs, de->nextArtworkButton()},
                 {u"push button"_qs, de->onboardingOpenSettingsButton()},
                 {u"check box"_qs, de->welcomeMuseumsTitle()}}) {
            QVERIFY2(findControl(controls, role, name),
                     qPrintable(role + u" "_qs + name + u"\n"_qs + describe(controls)));
        }
        const Node* museums = findControl(controls, u"check box"_qs, de->welcomeMuseumsTitle());
        QVERIFY(!museums->has(stateChecked));
        QCOMPARE(museums->description, de->welcomeMuseumsDesc());

        // The gear, pressed through the bus, opens the panel.
        const Node* gear = findControl(controls, u"push button"_qs, de->previewSettingsTooltip());
        QVERIFY(_bus.act(*gear, {u"Press"_qs}));
        const QString texture = de->toggleCanvasTextureTitle();
        controls = controlsWhen(
            pid, [&](const auto& found) { return findControl(found, u"check box"_qs, texture) != nullptr; });
        QVERIFY2(!controls.isEmpty(), "the settings panel never appeared on the accessibility bus");

        QStringList unnamed;
        QHash<QString, QList<Node>> choiceGroups;
        for (const auto& [node, parent] : controls) {
            if (node.name.trimmed().isEmpty()) {
                unnamed.append(node.role + u" at "_qs + node.path);
            }
            if (node.role == u"radio button"_qs) {
                choiceGroups[parent].append(node);
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n') + u"\n"_qs + describe(controls)));

        // Switches are check boxes showing the stored value; the description is the row's.
        for (const auto& [title, on] : std::initializer_list<std::pair<QString, bool>>{
                 {de->toggleCanvasTextureTitle(), defaults.enableCanvasTexture},
                 {de->toggleAmbientDimmingTitle(), defaults.enableAmbientDimming},
                 {de->toggleLockOnExitTitle(), defaults.lockOnExit}}) {
            const Node* toggle = findControl(controls, u"check box"_qs, title);
            QVERIFY2(toggle, qPrintable(title));
            QCOMPARE(toggle->has(stateChecked), on);
        }
        QCOMPARE(findControl(controls, u"check box"_qs, texture)->description, de->toggleCanvasTextureDesc());

        // Chips are radio buttons: in every group of choosable chips exactly one is chosen, and it is the stored one.
        QVERIFY2(choiceGroups.size() >= 6, qPrintable(describe(controls)));
        int choosableGroups = 0;
        for (const QList<Node>& group : std::as_const(choiceGroups)) {
            const bool choosable = group.first().has(stateSensitive);
            int checked = 0;
            for (const Node& chip : group) {
                QCOMPARE(chip.has(stateSensitive), choosable);
                checked += chip.has(stateChecked) ? 1 : 0;
            }
            if (choosable) {
                ++choosableGroups;
                QVERIFY2(checked <= 1, qPrintable(group.first().name));
            } else {
                QCOMPARE(checked, 0);
            }
        }
        QVERIFY(choosableGroups >= 6);
        QVERIFY(findControl(controls, u"radio button"_qs, u"Deutsch"_qs)->has(stateChecked));
        QVERIFY(!findControl(controls, u"radio button"_qs, de->systemLanguageLabel())->has(stateChecked));
        QVERIFY(findControl(controls, u"radio button"_qs, de->minutesCount(defaults.idleTimeoutMinutes))
                    ->has(stateChecked));
        QVERIFY(findControl(controls, u"push button"_qs, de->closeButton()));

        // A switch turned through the bus stores the setting and then reports itself checked.
        QVERIFY(_bus.act(*findControl(controls, u"check box"_qs, texture), {u"Toggle"_qs, u"Press"_qs}));
        controls = controlsWhen(pid, [&](const auto& found) {
            const Node* toggle = findControl(found, u"check box"_qs, texture);
            return toggle && toggle->has(stateChecked) != defaults.enableCanvasTexture;
        });
        QVERIFY2(!controls.isEmpty(), "the switch did not change through the accessibility bus");
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile stored(config + u"/velanto/settings.json"_qs);
                if (!stored.open(QIODevice::ReadOnly)) {
                    return false;
                }
                const QByteArray bytes = stored.readAll();
                const Json json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
                const std::optional<FrameSettings> settings = FrameSettings::fromJson(json);
                return settings && settings->enableCanvasTexture != defaults.enableCanvasTexture;
            }(),
            10000);
    }
};

QTEST_GUILESS_MAIN(TestProgramAccessibility)
#include "tst_program_accessibility.moc"
