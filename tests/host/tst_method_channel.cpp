// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostArguments.h"
#include "WindowControlHandler.h"
#include "core/platform/LocalFileNames.h"
#include "core/platform/MethodChannel.h"
#include "core/platform/WindowControl.h"

#include <QDateTime>
#include <QTest>
#include <limits>
#include <stdexcept>

using namespace velanto;

class TestMethodChannel : public QObject {
    Q_OBJECT

    static MethodMessenger echoMessenger() {
        MethodMessenger messenger;
        messenger.setHandler(QStringLiteral("echo"), [](const MethodCall& call) {
            return call.method == QLatin1String("echo") ? MethodReply::success(call.arguments)
                                                        : MethodReply::notImplemented();
        });
        return messenger;
    }

private slots:
    void valuesCrossTheChannel_data() {
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<QVariant>("received");
        QTest::addColumn<bool>("accepted");

        const QVariantMap nested{{QStringLiteral("list"), QVariantList{1, QStringLiteral("a"), QVariant()}},
                                 {QStringLiteral("flag"), false}};
        QTest::newRow("null") << QVariant() << QVariant() << true;
        QTest::newRow("bool") << QVariant(true) << QVariant(true) << true;
        QTest::newRow("int32") << QVariant(-7) << QVariant(-7) << true;
        QTest::newRow("int64") << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40) << true;
        QTest::newRow("short widens to int32") << QVariant::fromValue<short>(3) << QVariant(3) << true;
        QTest::newRow("large uint becomes int64")
            << QVariant(uint(4000000000u)) << QVariant(qlonglong(4000000000LL)) << true;
        QTest::newRow("uint64 beyond int64") << QVariant(std::numeric_limits<qulonglong>::max()) << QVariant() << false;
        QTest::newRow("double") << QVariant(2.5) << QVariant(2.5) << true;
        QTest::newRow("float widens") << QVariant(0.5f) << QVariant(0.5) << true;
        QTest::newRow("string") << QVariant(QStringLiteral("Grüße")) << QVariant(QStringLiteral("Grüße")) << true;
        QTest::newRow("string list becomes list")
            << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
            << QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")}) << true;
        QTest::newRow("nested map") << QVariant(nested) << QVariant(nested) << true;
        QTest::newRow("hash becomes map") << QVariant(QVariantHash{{QStringLiteral("k"), 1}})
                                          << QVariant(QVariantMap{{QStringLiteral("k"), 1}}) << true;
        QTest::newRow("date") << QVariant(QDateTime::currentDateTimeUtc()) << QVariant() << false;
        QTest::newRow("bytes") << QVariant(QByteArray("x")) << QVariant() << false;
        QTest::newRow("date inside a list")
            << QVariant(QVariantList{1, QDateTime::currentDateTimeUtc()}) << QVariant() << false;
        QTest::newRow("date inside a map")
            << QVariant(QVariantMap{{QStringLiteral("when"), QDateTime::currentDateTimeUtc()}}) << QVariant() << false;
    }

    void valuesCrossTheChannel() {
        QFETCH(QVariant, sent);
        QFETCH(QVariant, received);
        QFETCH(bool, accepted);

        const MethodMessenger messenger = echoMessenger();
        const MethodReply reply = messenger.invoke(QStringLiteral("echo"), QStringLiteral("echo"), sent);
        if (!accepted) {
            QCOMPARE(reply.kind, MethodReply::Kind::error);
            QCOMPARE(reply.errorCode, channel_errors::badArgument);
            return;
        }
        QCOMPARE(reply.kind, MethodReply::Kind::success);
        QCOMPARE(reply.value.typeId(), received.typeId());
        QCOMPARE(reply.value, received);
    }

    void repliesOfEveryKind() {
        MethodMessenger messenger;
        int calls = 0;
        messenger.setHandler(QStringLiteral("c"), [&calls](const MethodCall& call) -> MethodReply {
            ++calls;
            if (call.method == QLatin1String("fail")) {
                return MethodReply::error(QStringLiteral("broken"), QStringLiteral("it broke"));
            }
            if (call.method == QLatin1String("throw")) {
                throw std::runtime_error("boom");
            }
            if (call.method == QLatin1String("badReply")) {
                return MethodReply::success(QByteArray("raw"));
            }
            return MethodReply::notImplemented();
        });

        MethodReply reply = messenger.invoke(QStringLiteral("c"), QStringLiteral("fail"));
        QCOMPARE(reply.kind, MethodReply::Kind::error);
        QCOMPARE(reply.errorCode, QStringLiteral("broken"));
        QCOMPARE(reply.errorMessage, QStringLiteral("it broke"));

        reply = messenger.invoke(QStringLiteral("c"), QStringLiteral("unknown"));
        QCOMPARE(reply.kind, MethodReply::Kind::notImplemented);
        QVERIFY(!reply.isTrue());

        reply = messenger.invoke(QStringLiteral("c"), QStringLiteral("throw"));
        QCOMPARE(reply.kind, MethodReply::Kind::error);
        QCOMPARE(reply.errorCode, channel_errors::handlerFailed);
        QCOMPARE(reply.errorMessage, QStringLiteral("boom"));

        reply = messenger.invoke(QStringLiteral("c"), QStringLiteral("badReply"));
        QCOMPARE(reply.kind, MethodReply::Kind::error);
        QCOMPARE(reply.errorCode, channel_errors::badReply);

        // A bad argument never reaches the handler.
        const int before = calls;
        reply = messenger.invoke(QStringLiteral("c"), QStringLiteral("fail"), QVariant(QByteArray("x")));
        QCOMPARE(reply.errorCode, channel_errors::badArgument);
        QCOMPARE(calls, before);
    }

    void oneHandlerPerChannel() {
        MethodMessenger messenger;
        QCOMPARE(messenger.invoke(QStringLiteral("c"), QStringLiteral("m")).errorCode, channel_errors::noHandler);

        messenger.setHandler(QStringLiteral("c"), [](const MethodCall&) { return MethodReply::success(1); });
        messenger.setHandler(QStringLiteral("c"), [](const MethodCall&) { return MethodReply::success(2); });
        QCOMPARE(messenger.invoke(QStringLiteral("c"), QStringLiteral("m")).value, QVariant(2));
        QCOMPARE(messenger.invoke(QStringLiteral("other"), QStringLiteral("m")).errorCode, channel_errors::noHandler);

        messenger.setHandler(QStringLiteral("c"), {});
        QVERIFY(!messenger.hasHandler(QStringLiteral("c")));
        QCOMPARE(messenger.invoke(QStringLiteral("c"), QStringLiteral("m")).kind, MethodReply::Kind::error);
    }

    void handlerMayReplaceItselfWhileRunning() {
        MethodMessenger messenger;
        messenger.setHandler(QStringLiteral("c"), [&messenger](const MethodCall&) {
            messenger.setHandler(QStringLiteral("c"), {});
            return MethodReply::success(QStringLiteral("still here"));
        });
        QCOMPARE(messenger.invoke(QStringLiteral("c"), QStringLiteral("m")).value,
                 QVariant(QStringLiteral("still here")));
        QVERIFY(!messenger.hasHandler(QStringLiteral("c")));
    }

    void enterArgumentsAreReadByExactType_data() {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<qlonglong>("index");
        QTest::addColumn<QString>("displayId");
        QTest::addColumn<bool>("focus");

        const auto map = [](std::initializer_list<std::pair<const char*, QVariant>> entries) {
            QVariantMap m;
            for (const auto& [k, v] : entries) {
                m.insert(QString::fromLatin1(k), v);
            }
            return QVariant(m);
        };
        QTest::newRow("not a map") << QVariant(QStringLiteral("x")) << 0LL << QString() << true;
        QTest::newRow("null") << QVariant() << 0LL << QString() << true;
        QTest::newRow("empty map") << map({}) << 0LL << QString() << true;
        QTest::newRow("all given") << map({{"index", 2}, {"displayId", QStringLiteral("DP-1")}, {"focus", false}})
                                   << 2LL << QStringLiteral("DP-1") << false;
        QTest::newRow("64-bit index") << map({{"index", qlonglong(1) << 40}}) << (qlonglong(1) << 40) << QString()
                                      << true;
        QTest::newRow("negative index") << map({{"index", -3}}) << -3LL << QString() << true;
        QTest::newRow("double index") << map({{"index", 2.0}}) << 0LL << QString() << true;
        QTest::newRow("bool index") << map({{"index", true}}) << 0LL << QString() << true;
        QTest::newRow("text index") << map({{"index", QStringLiteral("2")}}) << 0LL << QString() << true;
        QTest::newRow("numeric displayId") << map({{"displayId", 5}}) << 0LL << QString() << true;
        QTest::newRow("numeric focus") << map({{"focus", 0}}) << 0LL << QString() << true;
        QTest::newRow("text focus") << map({{"focus", QStringLiteral("false")}}) << 0LL << QString() << true;
    }

    void enterArgumentsAreReadByExactType() {
        QFETCH(QVariant, argument);
        QFETCH(qlonglong, index);
        QFETCH(QString, displayId);
        QFETCH(bool, focus);
        // Through the channel, as the host sees it.
        const QVariant delivered = channelValue(argument).value();
        QCOMPARE(EnterMonitorFullscreenRequest::fromArgument(delivered),
                 (EnterMonitorFullscreenRequest{index, displayId, focus}));
    }

    void windowControlWithoutWindow() {
        const auto call = [](const QString& method) { return handleWindowControl(nullptr, {method, QVariant()}); };
        QCOMPARE(call(window_control::enterMonitorFullscreen).value, QVariant(false));
        QVERIFY(call(window_control::exitMonitorFullscreen).isTrue());
        QCOMPARE(call(QStringLiteral("minimize")).kind, MethodReply::Kind::notImplemented);
    }

    void hostArgumentsDropTheProgramAndDecodeUtf8() {
        const char* argv[] = {"/usr/bin/velanto", "--tray", "Gem\xc3\xa4lde", "/tmp/caf\xe9.png", ""};
        const QStringList arguments = hostArguments(5, argv);
        QCOMPARE(arguments.size(), 4);
        QCOMPARE(arguments.mid(0, 2), (QStringList{QStringLiteral("--tray"), QStringLiteral("Gemälde")}));
        // A Latin-1 file name is no UTF-8, yet it still names the same file.
        QCOMPARE(encodeLocal8Bit(arguments[2]), QByteArray("/tmp/caf\xe9.png"));
        QVERIFY(arguments[2].startsWith(u"/tmp/caf") && arguments[2].endsWith(u".png"));
        QCOMPARE(arguments[3], QString());
        QCOMPARE(hostArguments(1, argv), QStringList());
    }

    void hiddenStartOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("background") << QStringList{QStringLiteral("--background")} << true;
        QTest::newRow("tray among others")
            << QStringList{QStringLiteral("--oneshot"), QStringLiteral("--tray")} << true;
        QTest::newRow("display secondary") << QStringList{QStringLiteral("--display-secondary")} << true;
        QTest::newRow("other case") << QStringList{QStringLiteral("--Background")} << false;
        QTest::newRow("with a value") << QStringList{QStringLiteral("--tray=1")} << false;
        QTest::newRow("single dash") << QStringList{QStringLiteral("-tray")} << false;
    }

    void hiddenStartOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, hidden);
        QCOMPARE(keepHiddenOnFirstFrame(arguments), hidden);
    }
};

QTEST_GUILESS_MAIN(TestMethodChannel)
#include "tst_method_channel.moc"
