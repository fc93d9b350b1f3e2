// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/SecondaryLaunchConfig.h"

#include <QRandomGenerator>
#include <QtTest>
#include <random>

using namespace velanto;

namespace {

SecondaryLaunchConfig sampleConfig() {
    SecondaryLaunchConfig c;
    c.port = 45123;
    c.token = QStringLiteral("a1b2=c3/d4+e5");
    c.slot = QStringLiteral("2");
    c.display = DisplayInfo{.id = QStringLiteral("3735928559"),
                            .name = QStringLiteral("LG Ultra HD – Büro"),
                            .index = 2,
                            .x = -1080.0,
                            .y = 0.0,
                            .width = 1080.0,
                            .height = 1920.0,
                            .isPrimary = false};
    return c;
}

const QString sampleToken = QStringLiteral("a1b2=c3/d4+e5");

const QStringList sampleArgs{"--display-secondary", "--ipc-port=45123",        "--display-slot=2",
                             "--display-index=2",   "--display-id=3735928559", "--display-name=LG Ultra HD – Büro",
                             "--display-x=-1080",   "--display-y=0",           "--display-w=1080",
                             "--display-h=1920"};

// The sample command line with the argument that starts with `prefix` replaced (or removed when `replacement`
// is empty).
QStringList sampleWith(const QString& prefix, const QString& replacement) {
    QStringList args;
    for (const QString& arg : sampleArgs) {
        if (!arg.startsWith(prefix)) {
            args << arg;
        } else if (!replacement.isEmpty()) {
            args << replacement;
        }
    }
    return args;
}

} // namespace

class TestSecondaryLaunchConfig : public QObject {
    Q_OBJECT
private slots:
    // The token never appears among the arguments, which every local user can read.
    void writesTenArgumentsInOrderAndTheTokenIntoTheEnvironment() {
        QCOMPARE(sampleConfig().toCliArgs(), sampleArgs);
        QProcessEnvironment base;
        base.insert(QStringLiteral("KEPT"), QStringLiteral("1"));
        const QProcessEnvironment environment = sampleConfig().toEnvironment(base);
        QCOMPARE(environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)), sampleToken);
        QCOMPARE(environment.value(QStringLiteral("KEPT")), QStringLiteral("1"));
    }

    void tokenIsTakenOutOfTheEnvironment() {
        qputenv(SecondaryLaunchConfig::tokenVariable, "0123abcd");
        QCOMPARE(SecondaryLaunchConfig::takeTokenFromEnvironment(), QStringLiteral("0123abcd"));
        QVERIFY(!qEnvironmentVariableIsSet(SecondaryLaunchConfig::tokenVariable));
        QCOMPARE(SecondaryLaunchConfig::takeTokenFromEnvironment(), QString());
    }

    void tokenComesOnlyFromOutsideTheArguments() {
        QVERIFY(!SecondaryLaunchConfig::tryParseArgs(sampleArgs, QString()));
        QVERIFY(
            !SecondaryLaunchConfig::tryParseArgs(sampleArgs + QStringList{"--ipc-token=" + sampleToken}, QString()));
        const auto read =
            SecondaryLaunchConfig::tryParseArgs(sampleArgs + QStringList{"--ipc-token=other"}, sampleToken);
        QVERIFY(read);
        QCOMPARE(read->token, sampleToken);
    }

    void roundsGeometryHalfAwayFromZero() {
        SecondaryLaunchConfig c = sampleConfig();
        c.display.x = -0.5;
        c.display.y = 1439.5;
        c.display.width = 2559.4;
        c.display.height = -0.4; // written as 0, never "-0"
        const QStringList args = c.toCliArgs();
        QCOMPARE(args.mid(6), QStringList({"--display-x=-1", "--display-y=1440", "--display-w=2559", "--display-h=0"}));
    }

    void readsBackWhatItWrote() {
        const auto read = SecondaryLaunchConfig::tryParseArgs(sampleConfig().toCliArgs(), sampleToken);
        QVERIFY(read);
        QCOMPARE(*read, sampleConfig());
    }

    void anyOrderAndForeignArgumentsAreAccepted() {
        QStringList shuffled = sampleArgs;
        std::reverse(shuffled.begin(), shuffled.end());
        shuffled.insert(3, QStringLiteral("--background"));
        shuffled.prepend(QStringLiteral("--ipc-portal=9")); // not the same prefix
        const auto read = SecondaryLaunchConfig::tryParseArgs(shuffled, sampleToken);
        QVERIFY(read);
        QCOMPARE(*read, sampleConfig());
    }

    void firstOccurrenceWins() {
        QStringList args = sampleArgs;
        args << "--ipc-port=1"
             << "--display-name=Later"
             << "--display-w=5";
        auto read = SecondaryLaunchConfig::tryParseArgs(args, sampleToken);
        QVERIFY(read);
        QCOMPARE(read->port, 45123);
        QCOMPARE(read->display.name, QStringLiteral("LG Ultra HD – Büro"));
        QCOMPARE(read->display.width, 1080.0);

        // An unusable first value is not rescued by a later good one.
        args = sampleWith(QStringLiteral("--ipc-port="), QStringLiteral("--ipc-port=x"));
        args << "--ipc-port=45123";
        QVERIFY(!SecondaryLaunchConfig::tryParseArgs(args, sampleToken));
    }

    void valuesAndDefaults_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement"); // empty: the argument is left out
        QTest::addColumn<bool>("accepted");

        QTest::newRow("no flag") << "--display-secondary"
                                 << "" << false;
        QTest::newRow("flag with a value") << "--display-secondary"
                                           << "--display-secondary=1" << false;
        QTest::newRow("port 0") << "--ipc-port="
                                << "--ipc-port=0" << false;
        QTest::newRow("port 70000") << "--ipc-port="
                                    << "--ipc-port=70000" << false;
        QTest::newRow("port 65535") << "--ipc-port="
                                    << "--ipc-port=65535" << true;
        QTest::newRow("port 1") << "--ipc-port="
                                << "--ipc-port=1" << true;
        QTest::newRow("port real") << "--ipc-port="
                                   << "--ipc-port=80.5" << false;
        QTest::newRow("port beyond 64 bits") << "--ipc-port="
                                             << "--ipc-port=18446744073709551617" << false;
        QTest::newRow("port missing") << "--ipc-port="
                                      << "" << false;
        QTest::newRow("slot empty") << "--display-slot="
                                    << "--display-slot=" << false;
        QTest::newRow("index 0") << "--display-index="
                                 << "--display-index=0" << true;
        QTest::newRow("index negative") << "--display-index="
                                        << "--display-index=-1" << false;
        QTest::newRow("index beyond int") << "--display-index="
                                          << "--display-index=4294967296" << false;
        QTest::newRow("id empty") << "--display-id="
                                  << "--display-id=" << false;
        QTest::newRow("x real") << "--display-x="
                                << "--display-x=-1079.75" << true;
        QTest::newRow("x text") << "--display-x="
                                << "--display-x=left" << false;
        QTest::newRow("y missing") << "--display-y="
                                   << "" << false;
        QTest::newRow("width 0") << "--display-w="
                                 << "--display-w=0" << false;
        QTest::newRow("width negative") << "--display-w="
                                        << "--display-w=-1920" << false;
        QTest::newRow("width infinite") << "--display-w="
                                        << "--display-w=inf" << false;
        QTest::newRow("height nan") << "--display-h="
                                    << "--display-h=nan" << false;
        QTest::newRow("height tiny") << "--display-h="
                                     << "--display-h=0.5" << true;
    }
    void valuesAndDefaults() {
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        QFETCH(bool, accepted);
        const auto read = SecondaryLaunchConfig::tryParseArgs(sampleWith(prefix, replacement), sampleToken);
        QCOMPARE(read.has_value(), accepted);
        if (read) {
            QVERIFY(!read->display.isPrimary);
        }
    }

    void displayName_data() {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("name");
        QTest::newRow("absent") << ""
                                << "Display";
        QTest::newRow("empty stays empty") << "--display-name="
                                           << "";
        QTest::newRow("blanks and equals kept") << "--display-name= a=b "
                                                << " a=b ";
    }
    void displayName() {
        QFETCH(QString, replacement);
        QFETCH(QString, name);
        const auto read = SecondaryLaunchConfig::tryParseArgs(
            sampleWith(QStringLiteral("--display-name="), replacement), sampleToken);
        QVERIFY(read);
        QCOMPARE(read->display.name, name);
    }

    // Random damage to a good command line (odd values, extra, missing and shuffled arguments): an answer every
    // time, and whatever is accepted obeys the ranges and writes out a line that reads back the same.
    void arbitraryArgumentListsAreSafe() {
        const QStringList prefixes{"--display-secondary",
                                   "--ipc-port=",
                                   "--ipc-token=",
                                   "--display-slot=",
                                   "--display-index=",
                                   "--display-id=",
                                   "--display-name=",
                                   "--display-x=",
                                   "--display-y=",
                                   "--display-w=",
                                   "--display-h=",
                                   "--",
                                   "",
                                   "="};
        const QStringList values{"",
                                 "0",
                                 "1",
                                 "-1",
                                 "65536",
                                 "2.5",
                                 "1e308",
                                 "-1e308",
                                 "1e999",
                                 "nan",
                                 "0x10",
                                 " 7",
                                 "9999999999999999999999",
                                 "\u00e9",
                                 QString(QChar(0)),
                                 "=",
                                 "--"};
        QRandomGenerator random(20261216);
        int accepted = 0;
        int refused = 0;
        for (int round = 0; round < 4000; ++round) {
            QStringList args = sampleArgs;
            for (int damage = random.bounded(3); damage > 0; --damage) {
                const QString odd =
                    prefixes.at(random.bounded(prefixes.size())) + values.at(random.bounded(values.size()));
                const int at = random.bounded(args.size() + 1);
                switch (random.bounded(3)) {
                case 0:
                    args.insert(at, odd);
                    break;
                case 1:
                    if (at < args.size())
                        args.removeAt(at);
                    break;
                default:
                    if (at < args.size())
                        args[at] = odd;
                    break;
                }
            }
            std::shuffle(args.begin(), args.end(), std::mt19937(random.generate()));
            const auto c = SecondaryLaunchConfig::tryParseArgs(args, sampleToken);
            if (!c) {
                ++refused;
                continue;
            }
            ++accepted;
            QVERIFY(c->port >= 1 && c->port <= 65535);
            QVERIFY(!c->token.isEmpty() && !c->slot.isEmpty() && !c->display.id.isEmpty());
            QVERIFY(c->display.index >= 0 && !c->display.isPrimary);
            QVERIFY(std::isfinite(c->display.x) && std::isfinite(c->display.y));
            QVERIFY(c->display.width > 0 && c->display.height > 0);
            QVERIFY(SecondaryLaunchConfig::tryParseArgs(c->toCliArgs(), c->token));
        }
        // Both outcomes must have been exercised, or the checks above prove nothing.
        QVERIFY(accepted > 100 && refused > 100);
    }
};

QTEST_GUILESS_MAIN(TestSecondaryLaunchConfig)
#include "tst_secondary_launch_config.moc"
