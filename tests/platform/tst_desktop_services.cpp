// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AutostartService.h"
#include "core/platform/FilePickerService.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

using namespace velanto;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<ProcessResult>)

namespace {

template <typename T> T await(QFuture<T> future, int timeoutMs = 5000) {
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs) || future.resultCount() != 1) {
        qFatal("future did not complete");
    }
    return future.result();
}

// Stands in for the dialog process: records what was run and answers with the canned result (or never).
struct FakeRunner {
    struct Call {
        QString program;
        QStringList arguments;
    };
    std::optional<ProcessResult> result;
    bool hang = false;
    std::shared_ptr<QList<Call>> calls = std::make_shared<QList<Call>>();
    using OpenDialog = std::shared_ptr<QPromise<std::optional<ProcessResult>>>;
    std::shared_ptr<std::vector<OpenDialog>> pending = std::make_shared<std::vector<OpenDialog>>();

    ProcessRunner runner() const {
        return [*this](const QString& program, const QStringList& arguments) {
            calls->append({program, arguments});
            if (hang) {
                // Kept alive so the dialog never ends; a dropped promise would cancel its future at once.
                pending->push_back(std::make_shared<OpenDialog::element_type>());
                pending->back()->start();
                return pending->back()->future();
            }
            return QtFuture::makeReadyFuture(result);
        };
    }
};

FilePickerService::ExecutableFinder only(const QString& installed) {
    return
        [installed](const QString& name) { return name == installed ? QStringLiteral("/usr/bin/") + name : QString(); };
}

// Reads an Exec value back the way a desktop environment does: string escapes first, then the quoting rules.
QStringList execArguments(QString value) {
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == u'n'   ? QChar(u'\n')
                         : next == u't' ? QChar(u'\t')
                         : next == u'r' ? QChar(u'\r')
                         : next == u's' ? QChar(u' ')
                                        : next;
        } else {
            unescaped += value[i];
        }
    }
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool inArgument = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < unescaped.size()) {
                current += unescaped[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = inArgument = true;
        } else if (c == u' ') {
            if (inArgument) {
                arguments.append(current);
            }
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) {
        arguments.append(current);
    }
    // "%%" is a literal percent; any other "%" starts a field code the launcher would substitute.
    for (QString& a : arguments) {
        QString plain;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] == u'%') {
                if (i + 1 >= a.size() || a[i + 1] != u'%') {
                    return {QStringLiteral("field code in ") + a};
                }
                ++i;
            }
            plain += a[i];
        }
        a = plain;
    }
    return arguments;
}

QFileDialog* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

QMap<QString, QString> desktopEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.value(0) != QLatin1String("[Desktop Entry]")) {
        return {};
    }
    for (const QString& line : lines.mid(1)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0) {
            keys.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return keys;
}

} // namespace

class TestDesktopServices : public QObject {
    Q_OBJECT
private slots:
    void imageFilesFromDialogOutput_data() {
        QTest::addColumn<std::optional<ProcessResult>>("result");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("crlf and empty line")
            << std::optional<ProcessResult>(ProcessResult{0, "/a/one.jpg\r\n\r\n/b/two.png\r\n", {}})
            << QStringList{"/a/one.jpg", "/b/two.png"};
        QTest::newRow("blanks trimmed") << std::optional<ProcessResult>(
                                               ProcessResult{0, "  /a/x y.jpg \n\t/b.webp\n", {}})
                                        << QStringList{"/a/x y.jpg", "/b.webp"};
        QTest::newRow("cancelled") << std::optional<ProcessResult>(ProcessResult{1, {}, {}}) << QStringList{};
        QTest::newRow("non-zero exit with output")
            << std::optional<ProcessResult>(ProcessResult{255, "/a/one.jpg\n", "Gtk-WARNING"}) << QStringList{};
        QTest::newRow("could not start") << std::optional<ProcessResult>() << QStringList{};
    }
    void imageFilesFromDialogOutput() {
        QFETCH(std::optional<ProcessResult>, result);
        FakeRunner fake{result};
        FilePickerService picker(fake.runner(), 120s, only(QStringLiteral("zenity")));
        QTEST(await(picker.pickImageFiles()), "expected");
    }

    void folderFromDialogOutput_data() {
        QTest::addColumn<std::optional<ProcessResult>>("result");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("path with line end")
            << std::optional<ProcessResult>(ProcessResult{0, " /home/u/My Art \r\n", {}})
            << std::optional<QString>("/home/u/My Art");
        QTest::newRow("empty output") << std::optional<ProcessResult>(ProcessResult{0, " \n", {}})
                                      << std::optional<QString>();
        QTest::newRow("cancelled") << std::optional<ProcessResult>(ProcessResult{1, {}, {}})
                                   << std::optional<QString>();
        QTest::newRow("could not start") << std::optional<ProcessResult>() << std::optional<QString>();
    }
    void folderFromDialogOutput() {
        QFETCH(std::optional<ProcessResult>, result);
        FakeRunner fake{result};
        FilePickerService picker(fake.runner(), 120s, only(QStringLiteral("kdialog")));
        QTEST(await(picker.pickFolder()), "expected");
    }

    void dialogToolAndArguments() {
        FakeRunner fake{ProcessResult{1, {}, {}}};
        FilePickerService zenity(fake.runner(), 120s, only(QStringLiteral("zenity")));
        await(zenity.pickImageFiles());
        await(zenity.pickFolder());
        FilePickerService kdialog(fake.runner(), 120s, only(QStringLiteral("kdialog")));
        await(kdialog.pickImageFiles());
        await(kdialog.pickFolder());
        QCOMPARE(fake.calls->size(), 4);

        const auto& files = fake.calls->at(0);
        QCOMPARE(files.program, QStringLiteral("/usr/bin/zenity"));
        QVERIFY(files.arguments.contains(QStringLiteral("--multiple")));
        // Paths may hold "|", zenity's default separator; one per line is what the parser reads.
        QVERIFY(files.arguments.contains(QStringLiteral("--separator=\n")));
        const QString filter = files.arguments.filter(QStringLiteral("--file-filter=")).value(0);
        for (const char* pattern : {"*.jpg", "*.jpeg", "*.png", "*.webp"}) {
            QVERIFY2(filter.contains(QLatin1String(pattern)), pattern);
        }
        QCOMPARE(fake.calls->at(1).arguments, (QStringList{"--file-selection", "--directory"}));

        const auto& kfiles = fake.calls->at(2);
        QCOMPARE(kfiles.program, QStringLiteral("/usr/bin/kdialog"));
        QVERIFY(kfiles.arguments.contains(QStringLiteral("--getopenfilename")));
        QVERIFY(kfiles.arguments.contains(QStringLiteral("--multiple")));
        QVERIFY(kfiles.arguments.contains(QStringLiteral("--separate-output")));
        QVERIFY(kfiles.arguments.constLast().contains(QLatin1String("*.webp")));
        QCOMPARE(fake.calls->at(3).arguments.value(0), QStringLiteral("--getexistingdirectory"));
    }

    void dialogOutlivingTheLimitChoosesNothing() {
        FakeRunner fake;
        fake.hang = true;
        FilePickerService picker(fake.runner(), 50ms, only(QStringLiteral("zenity")));
        QCOMPARE(await(picker.pickImageFiles()), QStringList());
        QCOMPARE(await(picker.pickFolder()), std::optional<QString>());
        QCOMPARE(fake.calls->size(), 2);
    }

    void withoutDialogToolsQtDialogIsUsed() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString image = dir.filePath(QStringLiteral("painting.png"));
        QFile(image).open(QIODevice::WriteOnly);
        FakeRunner fake;
        FilePickerService picker(fake.runner(), 120s, only(QString()));

        auto chosen = picker.pickImageFiles();
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog()) != nullptr);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        dialog->setDirectory(dir.path());
        dialog->selectFile(image);
        QMetaObject::invokeMethod(dialog, "accept");
        QCOMPARE(await(chosen), QStringList{image});

        auto folder = picker.pickFolder();
        QTRY_VERIFY((dialog = openDialog()) != nullptr);
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        dialog->reject();
        QCOMPARE(await(folder), std::optional<QString>());
        QVERIFY(fake.calls->isEmpty());
    }

    void defaultRunnerRunsRealProcess() {
        qputenv("VELANTO_RUNNER_PROBE", "inherited");
        const auto result = await(defaultProcessRunner(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("printf '%s|%s' \"$VELANTO_RUNNER_PROBE\" \"$1\"; printf oops >&2; exit 3"),
             QStringLiteral("sh"), QStringLiteral("a b;$(x)")}));
        QVERIFY(result);
        QCOMPARE(result->exitCode, 3);
        // The argument arrives as one word, untouched by any shell of ours.
        QCOMPARE(result->standardOutput, QStringLiteral("inherited|a b;$(x)"));
        QCOMPARE(result->standardError, QStringLiteral("oops"));

        QCOMPARE(await(defaultProcessRunner(QStringLiteral("/nonexistent/velanto-dialog"), {})),
                 std::optional<ProcessResult>());
    }

    void autostartEntryRoundTrip_data() {
        QTest::addColumn<QString>("executable");
        QTest::newRow("spaces") << QStringLiteral("/opt/My Apps/velanto");
        QTest::newRow("shell and field characters")
            << QStringLiteral("/home/o'neil/\"quoted\" $HOME `x` back\\slash 100%/velanto");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/velanto");
    }
    void autostartEntryRoundTrip() {
        QFETCH(QString, executable);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QProcessEnvironment env;
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent-home"));
        AutostartService service(executable, env);
        QVERIFY(service.isSupported());
        QVERIFY(!await(service.isEnabled()));

        QVERIFY(await(service.setEnabled(true)));
        const QString path = config.filePath(QStringLiteral("autostart/app.velanto.Velanto.desktop"));
        const auto entry = desktopEntry(path);
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Velanto"));
        // Session settings list the entry with the installed icon.
        QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("app.velanto.Velanto"));
        QCOMPARE(execArguments(entry.value(QStringLiteral("Exec"))), (QStringList{executable, "--background"}));
        QVERIFY(await(service.isEnabled()));

        // A fresh service (as after a restart or dispose) sees the same registration.
        service.dispose();
        QVERIFY(await(service.isEnabled()));
        QVERIFY(await(service.setEnabled(false)));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!await(service.isEnabled()));
        QVERIFY(await(service.setEnabled(false)));
    }

    void autostartHonoursHiddenEntryAndHomeFallback() {
        QTemporaryDir home;
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relative/ignored"));
        AutostartService service(QStringLiteral("/usr/bin/velanto"), env);
        QVERIFY(await(service.setEnabled(true)));
        const QString path = home.filePath(QStringLiteral(".config/autostart/app.velanto.Velanto.desktop"));
        QVERIFY(QFile::exists(path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("Hidden=true\n");
        file.close();
        QVERIFY(!await(service.isEnabled()));
    }

    void autostartUnsupportedChangesNothing() {
        QTemporaryDir dir;
        QProcessEnvironment noHome; // neither XDG_CONFIG_HOME nor HOME
        AutostartService service(QStringLiteral("/usr/bin/velanto"), noHome);
        QVERIFY(!service.isSupported());
        QVERIFY(!await(service.setEnabled(true)));
        QVERIFY(!await(service.isEnabled()));

        // A config home that cannot hold a directory: enabling fails, nothing is written.
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QFile(blocker).open(QIODevice::WriteOnly);
        QProcessEnvironment blocked;
        blocked.insert(QStringLiteral("XDG_CONFIG_HOME"), blocker);
        AutostartService failing(QStringLiteral("/usr/bin/velanto"), blocked);
        QVERIFY(!await(failing.setEnabled(true)));
        QVERIFY(!await(failing.isEnabled()));
    }
};

QTEST_MAIN(TestDesktopServices)
#include "tst_desktop_services.moc"
