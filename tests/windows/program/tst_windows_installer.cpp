// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WindowsProgram.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace winprog;

// The installer under Wine, silently as a deployment tool runs it: a per-user install into the user's programs
// folder with a Start-menu entry, the installed program's smoke test, and an uninstall that keeps the user's
// settings and paintings unless asked to remove them.
class TestWindowsInstaller : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void installRunUninstallKeepsUserData();
    void uninstallRemovesUserDataWhenAsked();

private:
    void install();
    void uninstall(const QStringList& options);

    QString _installer;
    QString _installDir;
    QString _shortcut;
};

namespace {

const wchar_t uninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velanto";
const wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

bool uninstallEntryExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, uninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

bool runValueExists() {
    return RegGetValueW(HKEY_CURRENT_USER, runKey, L"Velanto", RRF_RT_REG_SZ, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

int runAndWait(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        return -1;
    }
    return process.exitCode();
}

} // namespace

void TestWindowsInstaller::initTestCase() {
    const QString programs = knownFolder(FOLDERID_LocalAppData);
    QVERIFY(!programs.isEmpty());
    _installDir = programs + QStringLiteral("/Programs/Velanto");
    _shortcut = knownFolder(FOLDERID_Programs) + QStringLiteral("/Velanto.lnk");
    _installer = pathFromEnvironment("VELANTO_WINDOWS_INSTALLER");
    QVERIFY2(QFile::exists(_installer), qPrintable(QStringLiteral("no installer at \"%1\"").arg(_installer)));
    QDir(_installDir).removeRecursively();
}

void TestWindowsInstaller::cleanupTestCase() {
    // Never an empty path: that would be the working folder.
    if (_installDir.endsWith(QLatin1String("/Programs/Velanto"))) {
        QDir(_installDir).removeRecursively();
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, uninstallKey);
    resetProfile();
}

void TestWindowsInstaller::install() {
    QCOMPARE(runAndWait(_installer, {QStringLiteral("/S")}), 0);
    QVERIFY(QFile::exists(_installDir + QStringLiteral("/velanto.exe")));
    QVERIFY(QFile::exists(_installDir + QStringLiteral("/platforms/qwindows.dll")));
    QVERIFY(QFile::exists(_installDir + QStringLiteral("/uninstall.exe")));
    QVERIFY2(QFile::exists(_shortcut), qPrintable(_shortcut));
    QVERIFY(uninstallEntryExists());
}

// The uninstaller copies itself away and returns at once; the folder going away marks its end.
void TestWindowsInstaller::uninstall(const QStringList& options) {
    QCOMPARE(runAndWait(_installDir + QStringLiteral("/uninstall.exe"), QStringList{QStringLiteral("/S")} + options),
             0);
    QVERIFY2(waitFor([&] { return !QFileInfo::exists(_installDir); }, 60000), "the program folder stayed");
    QVERIFY(!QFile::exists(_shortcut));
    QVERIFY(!uninstallEntryExists());
}

void TestWindowsInstaller::installRunUninstallKeepsUserData() {
    resetProfile(R"({"onboardingCompleted":true,"localeCode":"en"})");
    install();

    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("installed.png"));
    Program smoke(_installDir + QStringLiteral("/velanto.exe"));
    smoke.start({QStringLiteral("--smoke-test"), QStringLiteral("--smoke-delay-ms=200"),
                 QStringLiteral("--smoke-screenshot"), QDir::toNativeSeparators(shot)});
    QVERIFY(smoke.finish());
    const QString out = smoke.out();
    QVERIFY2(smoke.process.exitCode() == 0, qPrintable(out + smoke.err()));
    QVERIFY2(out.startsWith(QStringLiteral("[SMOKE_TEST] PASS platform=windows artworks=")), qPrintable(out));
    const QImage image(shot);
    QCOMPARE(image.size(), QSize(1280, 720));

    // A user's own painting and launch at login, set before the program is removed.
    const QString painting = cacheDir() + QStringLiteral("/custom/mine.jpg");
    QVERIFY(writeFile(painting, "painting"));
    const QString run = QStringLiteral("\"%1\" --background")
                            .arg(QDir::toNativeSeparators(_installDir + QStringLiteral("/velanto.exe")));
    const std::wstring command = run.toStdWString();
    QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, runKey, L"Velanto", REG_SZ, command.c_str(),
                             DWORD((command.size() + 1) * sizeof(wchar_t))),
             LSTATUS(ERROR_SUCCESS));

    uninstall({});
    QVERIFY2(!runValueExists(), "launch at login still points at the removed program");
    QVERIFY(QFile::exists(configDir() + QStringLiteral("/settings.json")));
    QVERIFY(QFile::exists(painting));
}

void TestWindowsInstaller::uninstallRemovesUserDataWhenAsked() {
    resetProfile(R"({"onboardingCompleted":true})");
    QVERIFY(writeFile(cacheDir() + QStringLiteral("/custom/mine.jpg"), "painting"));
    install();
    uninstall({QStringLiteral("/REMOVEDATA")});
    // The data goes after the program folder.
    QVERIFY(waitFor([] { return !QFileInfo::exists(configDir()) && !QFileInfo::exists(cacheDir()); }, 30000));
}

QTEST_GUILESS_MAIN(TestWindowsInstaller)
#include "tst_windows_installer.moc"
