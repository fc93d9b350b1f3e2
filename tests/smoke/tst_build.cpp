// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "version/Version.h"

#include <QtTest>

class TestBuild : public QObject {
    Q_OBJECT
private slots:
    void versionIsThreeNumbers() {
        const QStringList parts = velanto::appVersion().split(u'.');
        QCOMPARE(parts.size(), 3);
        for (const QString& p : parts) {
            bool ok = false;
            p.toInt(&ok);
            QVERIFY(ok);
        }
    }
};

QTEST_GUILESS_MAIN(TestBuild)
#include "tst_build.moc"
