// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"
#include "core/models/Artwork.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;
using namespace velanto;

namespace {

QStringList portraitIds() {
    QStringList ids;
    for (const Artwork& artwork : builtInCatalogue()) {
        if (artwork.orientation == ArtworkOrientation::portrait) {
            ids.append(artwork.id);
        }
    }
    return ids;
}

QStringList storedHistory(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList ids;
    for (const QJsonValue& id : QJsonDocument::fromJson(file.readAll()).array()) {
        ids.append(id.toString());
    }
    return ids;
}

} // namespace

// The real program on a single portrait monitor (Xvfb at 1080x1920, a window manager).
class TestProgramPortrait : public QObject {
    Q_OBJECT

private slots:
    // Each start opens the show on a portrait painting, through the no-repeat queue: every portrait painting
    // before any repeats, across restarts, and the history holds only what was shown.
    void startsOnAPortraitScreenWalkThePortraitPaintings() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString history = dir.filePath(QStringLiteral("cache/velanto/shown_history.json"));
        const QStringList portrait = portraitIds();
        QCOMPARE(portrait.size(), 2);

        QStringList opened;
        for (int run = 0; run < 3; ++run) {
            const QStringList before = storedHistory(history);
            Program program(dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("cache")));
            program.start({QStringLiteral("--screensaver")});
            // Done once the history holds a new last entry and only portrait paintings.
            QStringList now;
            const bool settled = QTest::qWaitFor(
                [&] {
                    now = storedHistory(history);
                    if (now.isEmpty() || now == before) {
                        return false;
                    }
                    return std::all_of(now.cbegin(), now.cend(),
                                       [&](const QString& id) { return portrait.contains(id); });
                },
                30000);
            QVERIFY2(settled, qPrintable(QStringLiteral("run %1: history %2").arg(run).arg(now.join(u','))));
            QCOMPARE(program.process.state(), QProcess::Running);
            opened.append(now.last());
            program.process.terminate();
            QVERIFY(program.process.waitForFinished(10000));
        }
        // Both portrait paintings, then a new cycle that does not open with the one shown last.
        QCOMPARE(QSet<QString>(opened.cbegin(), opened.cbegin() + 2),
                 QSet<QString>(portrait.cbegin(), portrait.cend()));
        QCOMPARE(opened.at(2), opened.at(0));
    }
};

QTEST_GUILESS_MAIN(TestProgramPortrait)
#include "tst_program_portrait.moc"
