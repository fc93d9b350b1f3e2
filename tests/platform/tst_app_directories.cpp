// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AppDirectories.h"

#include <QtTest>
#include <map>

using namespace velanto;

namespace {

const char* const controlledVariables[] = {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "LOCALAPPDATA", "APPDATA",
                                           "HOME",           "USERPROFILE",     "TMPDIR"};

} // namespace

// Each case runs with only the variables it names; the real environment comes back afterwards.
class TestAppDirectories : public QObject {
    Q_OBJECT
    std::map<QByteArray, std::optional<QByteArray>> _saved;
    std::unique_ptr<QTemporaryDir> _root;

    QString expand(QString text) const {
        return text.replace(QStringLiteral("<root>"), QDir(_root->path()).canonicalPath());
    }

private slots:
    void init() {
        _root = std::make_unique<QTemporaryDir>();
        QVERIFY(_root->isValid());
        for (const char* name : controlledVariables) {
            _saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            qunsetenv(name);
        }
        // The temporary directory counts only when it exists.
        QVERIFY(QDir(_root->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(_root->filePath(QStringLiteral("tmp"))));
    }
    void cleanup() {
        for (const auto& [name, value] : _saved) {
            if (value) {
                qputenv(name.constData(), *value);
            } else {
                qunsetenv(name.constData());
            }
        }
        _root.reset();
    }

    void resolves_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value, "<root>" stands for a fresh directory
        QTest::addColumn<QString>("cache");
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("created"); // the platform's own directories are made on the spot

        QTest::newRow("xdg variables") << QStringList{"XDG_CACHE_HOME=<root>/xc", "XDG_CONFIG_HOME=<root>/xg",
                                                      "HOME=<root>/home"}
                                       << "<root>/xc/velanto"
                                       << "<root>/xg/velanto" << true;
        QTest::newRow("home defaults") << QStringList{"HOME=<root>/home/"} << "<root>/home/.cache/velanto"
                                       << "<root>/home/.config/velanto" << true;
        // The base directory rules ignore empty and relative values.
        QTest::newRow("empty and relative xdg")
            << QStringList{"XDG_CACHE_HOME=", "XDG_CONFIG_HOME=rel", "HOME=<root>/home"} << "<root>/home/.cache/velanto"
            << "<root>/home/.config/velanto" << true;
        QTest::newRow("only USERPROFILE")
            << QStringList{"USERPROFILE=<root>/profile"} << "<root>/profile/.cache/velanto"
            << "<root>/profile/.config/velanto" << false;
        QTest::newRow("nothing: temporary directory") << QStringList{} << "<root>/tmp/velanto"
                                                      << "<root>/tmp/velanto" << false;
        QTest::newRow("windows variables first")
            << QStringList{"LOCALAPPDATA=<root>/local", "APPDATA=<root>/roaming", "USERPROFILE=<root>/profile"}
            << "<root>/local/velanto"
            << "<root>/roaming/velanto" << false;
        // Set but empty still counts as set, so it wins over the variables after it.
        QTest::newRow("set but empty wins")
            << QStringList{"XDG_CACHE_HOME=", "LOCALAPPDATA=<root>/local", "XDG_CONFIG_HOME=", "APPDATA=<root>/roaming"}
            << "velanto"
            << "velanto" << false;
        QTest::newRow("relative home falls back")
            << QStringList{"HOME=relhome", "LOCALAPPDATA=<root>/local"} << "<root>/local/velanto"
            << "relhome/.config/velanto" << false;
    }
    void resolves() {
        QFETCH(QStringList, environment);
        QFETCH(QString, cache);
        QFETCH(QString, config);
        QFETCH(bool, created);
        for (const QString& entry : environment) {
            const qsizetype eq = entry.indexOf(u'=');
            qputenv(entry.left(eq).toLatin1().constData(), QFile::encodeName(expand(entry.mid(eq + 1))));
        }
        const AppDirectories dirs = resolveDefaultAppDirectories();
        QCOMPARE(dirs.cacheDir, expand(cache));
        QCOMPARE(dirs.configDir, expand(config));
        if (created) {
            QVERIFY(QFileInfo(dirs.cacheDir).isDir());
            QVERIFY(QFileInfo(dirs.configDir).isDir());
        }
    }

    // A cache base that cannot hold a directory sends only the cache to the fallback.
    void failuresStayIndependent() {
        QFile blocker(_root->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker.fileName()));
        qputenv("HOME", QFile::encodeName(_root->filePath(QStringLiteral("home"))));
        qputenv("LOCALAPPDATA", QFile::encodeName(_root->filePath(QStringLiteral("local"))));

        const AppDirectories dirs = resolveDefaultAppDirectories();
        // The fallback takes the first set variable, which is the unusable one again.
        QCOMPARE(dirs.cacheDir, blocker.fileName() + QStringLiteral("/velanto"));
        QCOMPARE(dirs.configDir, _root->filePath(QStringLiteral("home/.config/velanto")));
        QVERIFY(QFileInfo(dirs.configDir).isDir());
    }
};

QTEST_GUILESS_MAIN(TestAppDirectories)
#include "tst_app_directories.moc"
