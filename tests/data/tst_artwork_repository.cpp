// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "data/ArtworkRepository.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace velanto;

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

Artwork personal(const QString& id, const QString& file) {
    Artwork a;
    a.id = id;
    a.title = id;
    a.artist = QStringLiteral("Personal Collection");
    a.localFilePath = file;
    a.isUserCustom = true;
    return a;
}

FrameSettings changedSettings(int cycleSeconds) {
    FrameSettingsChanges changes;
    changes.bezelStyle = FrameBezelStyle::walnut;
    changes.autoCycleSeconds = cycleSeconds;
    changes.localeCode = QStringLiteral("de");
    return FrameSettings::defaults().copyWith(changes);
}

// A child run of this binary that rewrites all three files as fast as it can until it is killed. Each round writes
// one generation number into every file, so the parent can tell a complete file from a torn one. It reports on
// standard output once every file exists.
[[noreturn]] void runWriterChild(const QString& root) {
    ArtworkRepository repo({root + QStringLiteral("/cache"), root + QStringLiteral("/config")});
    for (int generation = 0;; ++generation) {
        repo.saveSettings(changedSettings(generation)).waitForFinished();
        repo.saveShownHistory({QStringLiteral("gen"), QString::number(generation)}).waitForFinished();
        QList<Artwork> list;
        for (int i = 0; i < 20; ++i) {
            list.append(personal(QStringLiteral("g%1-%2").arg(generation).arg(i), root + QStringLiteral("/img.png")));
        }
        if (!repo._saveCustomArtworksList(list).ok()) {
            ::_exit(1);
        }
        if (generation == 0) {
            const char ready = 'r';
            (void)!::write(STDOUT_FILENO, &ready, 1);
        }
    }
}

} // namespace

class TestArtworkRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _tmp;
    QString _cache;
    QString _config;

    std::unique_ptr<ArtworkRepository> makeRepo() {
        return std::make_unique<ArtworkRepository>(RepositoryDirectories{_cache, _config});
    }
    QString configFile(const char* name) const { return _config + u'/' + QLatin1String(name); }
    QString cacheFile(const char* name) const { return _cache + u'/' + QLatin1String(name); }

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _cache = _tmp->filePath(QStringLiteral("c/velanto"));
        _config = _tmp->filePath(QStringLiteral("cfg/velanto"));
    }

    void emptyStorageGivesDefaultsAndCreatesDirectories() {
        auto repo = makeRepo();
        QCOMPARE(repo->loadSettings(), FrameSettings::defaults());
        QVERIFY(repo->loadShownHistory().isEmpty());
        QVERIFY(repo->loadCustomArtworks().isEmpty());
        QCOMPARE(repo->loadArtworks(), builtInCatalogue());
        QVERIFY(QFileInfo(_cache).isDir());
        QVERIFY(QFileInfo(_config).isDir());
        QCOMPARE(repo->settingsFilePath(), configFile("settings.json"));
        QCOMPARE(repo->shownHistoryFilePath(), cacheFile("shown_history.json"));
        QCOMPARE(repo->customArtworksFilePath(), configFile("custom_artworks.json"));
        // Reading never creates a file.
        QVERIFY(QDir(_config).isEmpty() && QDir(_cache).isEmpty());
    }

    void initFailureReachesWritersButNotReaders() {
        writeBytes(_tmp->filePath(QStringLiteral("blocker")), "x");
        _config = _tmp->filePath(QStringLiteral("blocker/velanto"));
        auto repo = makeRepo();
        QVERIFY(!repo->init().ok());
        QVERIFY(!repo->init().ok()); // the outcome of the first run, not a second attempt
        QCOMPARE(repo->loadSettings(), FrameSettings::defaults());
        QVERIFY(!repo->_saveCustomArtworksList({}).ok());
        QVERIFY(!repo->clearCustomArtworks().ok());
        repo->saveSettings(changedSettings(60)).waitForFinished(); // swallowed
    }

    void settingsRoundTripAsCompactUtf8() {
        FrameSettingsChanges unicode;
        unicode.dismissedUpdateVersion = QStringLiteral("Ünï 名");
        const FrameSettings saved = changedSettings(42).copyWith(unicode);
        {
            auto repo = makeRepo();
            repo->saveSettings(saved).waitForFinished();
        }
        const QByteArray bytes = readBytes(configFile("settings.json"));
        QCOMPARE(bytes, QByteArray::fromStdString(saved.toJson().dump()));
        QVERIFY(!bytes.contains('\n') && !bytes.contains(": "));
        QVERIFY(bytes.contains("Ünï 名"));
        QCOMPARE(makeRepo()->loadSettings(), saved);
        QVERIFY(!QFile::exists(configFile("settings.json.tmp")));
    }

    void historyRoundTripAndNumbersAsText() {
        auto repo = makeRepo();
        const QStringList ids{QStringLiteral("vermeer"), QStringLiteral("custom-00ff"), QString()};
        repo->saveShownHistory(ids).waitForFinished();
        QCOMPARE(makeRepo()->loadShownHistory(), ids);
        QCOMPARE(readBytes(cacheFile("shown_history.json")), QByteArray(R"(["vermeer","custom-00ff",""])"));

        writeBytes(cacheFile("shown_history.json"), R"(["a",5,-7,2.5,null,true])");
        const QStringList loaded = makeRepo()->loadShownHistory();
        QCOMPARE(loaded.size(), 6);
        QCOMPARE(loaded.mid(0, 4), (QStringList{"a", "5", "-7", "2.5"}));
        for (const QString& other : loaded.mid(4)) {
            QVERIFY(!other.isEmpty()); // never an empty id that a stored artwork might carry
        }
    }

    void queuedSavesLandInCallOrder() {
        auto repo = makeRepo();
        QList<QFuture<void>> history;
        for (int i = 1; i <= 40; ++i) {
            repo->saveSettings(changedSettings(i));
            history.append(repo->saveShownHistory({QString::number(i)}));
        }
        // No waiting: a load sees every save queued before it.
        QCOMPARE(repo->loadSettings().autoCycleSeconds, 40);
        QCOMPARE(repo->loadShownHistory(), QStringList{"40"});
        for (const QFuture<void>& f : history) {
            QVERIFY(f.isFinished());
        }
        QCOMPARE(makeRepo()->loadSettings().autoCycleSeconds, 40);
    }

    void unusableFilesCountAsAbsentAndStayUntouched_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        const QString settings = QStringLiteral("settings.json");
        const QString history = QStringLiteral("shown_history.json");
        const QString custom = QStringLiteral("custom_artworks.json");
        QTest::newRow("settings array") << settings << QByteArray("[1,2]");
        QTest::newRow("settings not json") << settings << QByteArray("{\"bezelStyle\":");
        QTest::newRow("settings empty") << settings << QByteArray();
        QTest::newRow("settings bad utf8") << settings << QByteArray("{\"localeCode\":\"\xff\xfe\"}");
        QTest::newRow("settings wrong field type") << settings << QByteArray(R"({"autoCycleSeconds":"soon"})");
        QTest::newRow("history object") << history << QByteArray(R"({"a":1})");
        QTest::newRow("history text") << history << QByteArray("\"abc\"");
        QTest::newRow("history not json") << history << QByteArray("[\"a\",");
        QTest::newRow("custom object") << custom << QByteArray(R"({"id":"x"})");
        QTest::newRow("custom not json") << custom << QByteArray("\x00\x01garbage", 9);
        QTest::newRow("custom deep nesting") << custom << QByteArray(100000, '[');
        // Complete documents nested far beyond any format of ours: reading them back as text once overflowed
        // the stack.
        const QByteArray deepArray = QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("history deeply nested") << history << deepArray;
        QTest::newRow("history entry deeply nested") << history << "[\"a\"," + deepArray + "]";
        QTest::newRow("custom deeply nested") << custom << deepArray;
        QTest::newRow("settings deeply nested")
            << settings << QByteArray(R"({"localeCode":)") + deepArray + QByteArray("}");
    }

    void unusableFilesCountAsAbsentAndStayUntouched() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QString path = (file == u"shown_history.json" ? _cache : _config) + u'/' + file;
        writeBytes(path, content);
        auto repo = makeRepo();
        QCOMPARE(repo->loadSettings(), FrameSettings::defaults());
        QVERIFY(repo->loadShownHistory().isEmpty());
        QVERIFY(repo->loadCustomArtworks().isEmpty());
        QCOMPARE(repo->loadArtworks(), builtInCatalogue());
        QCOMPARE(readBytes(path), content);
    }

    void staleTemporaryFileNeverReplacesTheGoodOne() {
        auto repo = makeRepo();
        repo->saveSettings(changedSettings(77)).waitForFinished();
        const QByteArray good = readBytes(configFile("settings.json"));
        // What an interrupted write leaves behind: a torn temporary sibling.
        writeBytes(configFile("settings.json.tmp"), good.left(good.size() / 2));
        QCOMPARE(makeRepo()->loadSettings().autoCycleSeconds, 77);
        QCOMPARE(readBytes(configFile("settings.json")), good);

        repo->saveSettings(changedSettings(90)).waitForFinished();
        QVERIFY(!QFile::exists(configFile("settings.json.tmp")));
        QCOMPARE(makeRepo()->loadSettings().autoCycleSeconds, 90);
    }

    void failedWritesKeepThePreviousFile() {
        auto repo = makeRepo();
        const QString image = _tmp->filePath(QStringLiteral("img.png"));
        writeBytes(image, "png");
        QVERIFY(repo->_saveCustomArtworksList({personal("one", image)}).ok());
        repo->saveSettings(changedSettings(30)).waitForFinished();
        const QByteArray list = readBytes(configFile("custom_artworks.json"));
        const QByteArray settings = readBytes(configFile("settings.json"));

        // A directory where the temporary file belongs makes every write fail, even for root.
        QVERIFY(QDir().mkpath(configFile("custom_artworks.json.tmp")));
        QVERIFY(QDir().mkpath(configFile("settings.json.tmp")));
        const StorageStatus failed = repo->_saveCustomArtworksList({personal("two", image)});
        QVERIFY(!failed.ok());
        QVERIFY(!failed.error.isEmpty());
        repo->saveSettings(changedSettings(60)).waitForFinished(); // swallowed
        QCOMPARE(readBytes(configFile("custom_artworks.json")), list);
        QCOMPARE(readBytes(configFile("settings.json")), settings);
        QCOMPARE(repo->loadSettings().autoCycleSeconds, 30);

        // One failed history write never stops the later ones.
        QVERIFY(QDir().mkpath(cacheFile("shown_history.json.tmp")));
        repo->saveShownHistory({"lost"});
        QVERIFY(QDir(cacheFile("shown_history.json.tmp")).removeRecursively());
        repo->saveShownHistory({"kept"}).waitForFinished();
        QCOMPARE(repo->loadShownHistory(), QStringList{"kept"});
    }

    void personalListKeepsOnlyReadableEntriesWithFiles() {
        const QString image = _tmp->filePath(QStringLiteral("a.png"));
        const QString other = _tmp->filePath(QStringLiteral("b.png"));
        writeBytes(image, "a");
        writeBytes(other, "b");
        const QString catalogueId = builtInCatalogue().first().id;
        Json list = Json::array();
        list.push_back(personal("first", image).toJson());
        list.push_back(7);
        list.push_back(Json::object({{"id", "notitle"}, {"artist", "x"}, {"localFilePath", toUtf8(image)}}));
        Json notMarked = personal("unmarked", other).toJson();
        notMarked.erase("isUserCustom");
        list.push_back(notMarked);
        list.push_back(personal("nofile", _tmp->filePath(QStringLiteral("gone.png"))).toJson());
        Json noPath = personal("nopath", image).toJson();
        noPath.erase("localFilePath");
        list.push_back(noPath);
        list.push_back(personal("folder", _tmp->path()).toJson());
        list.push_back(personal(catalogueId, image).toJson());
        list.push_back(personal("first", other).toJson());
        writeBytes(configFile("custom_artworks.json"), QByteArray::fromStdString(list.dump()));

        auto repo = makeRepo();
        const QList<Artwork> custom = repo->loadCustomArtworks();
        QStringList ids;
        for (const Artwork& a : custom) {
            ids.append(a.id);
            QVERIFY(a.isUserCustom);
        }
        // The entry without a title is skipped alone; the rest of the collection survives it.
        QCOMPARE(ids, (QStringList{"first", "unmarked", catalogueId, "first"}));

        const QList<Artwork> all = repo->loadArtworks();
        const QList<Artwork>& catalogue = builtInCatalogue();
        QCOMPARE(all.mid(0, catalogue.size()), catalogue);
        QCOMPARE(all.size(), catalogue.size() + 2);
        QCOMPARE(all[catalogue.size()].localFilePath, image); // of two entries with one id, the first wins
        QCOMPARE(all[catalogue.size() + 1].id, QStringLiteral("unmarked"));
    }

    void clearRemovesOnlyTheList() {
        auto repo = makeRepo();
        QVERIFY(repo->clearCustomArtworks().ok()); // nothing to delete
        const QString image = _tmp->filePath(QStringLiteral("a.png"));
        writeBytes(image, "a");
        QVERIFY(repo->_saveCustomArtworksList({personal("a", image)}).ok());
        QCOMPARE(repo->loadCustomArtworks().size(), 1);
        QVERIFY(repo->clearCustomArtworks().ok());
        QVERIFY(!QFile::exists(configFile("custom_artworks.json")));
        QVERIFY(repo->loadCustomArtworks().isEmpty());
        QVERIFY(QFile::exists(image));

        QVERIFY(QDir().mkpath(configFile("custom_artworks.json/inner")));
        QVERIFY(!repo->clearCustomArtworks().ok());
    }

    // Kills writers at random moments, 100 times in all; every file must then hold one complete generation.
    void filesSurviveAKilledWriter() {
        constexpr int parallel = 4; // writers in their own folders at once, to keep the run short
#ifdef __SANITIZE_ADDRESS__
        constexpr int kills = 24; // each sanitized start is slow; the plain build runs the full count
#else
        constexpr int kills = 100;
#endif
        for (int w = 0; w < parallel; ++w) {
            writeBytes(_tmp->filePath(QStringLiteral("w%1/img.png").arg(w)), "png");
        }
        for (int round = 0; round < kills / parallel; ++round) {
            QProcess children[parallel];
            for (int w = 0; w < parallel; ++w) {
                children[w].start(QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--writer-child"), _tmp->filePath(QStringLiteral("w%1").arg(w))});
            }
            for (QProcess& child : children) {
                QVERIFY(child.waitForReadyRead(30000));
                QThread::usleep(QRandomGenerator::global()->bounded(3000));
                QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
            }
            for (int w = 0; w < parallel; ++w) {
                QVERIFY(children[w].waitForFinished());
                QCOMPARE(children[w].exitStatus(), QProcess::CrashExit);

                const QString root = _tmp->filePath(QStringLiteral("w%1").arg(w));
                ArtworkRepository reader({root + QStringLiteral("/cache"), root + QStringLiteral("/config")});
                const FrameSettings settings = reader.loadSettings();
                QCOMPARE(settings, changedSettings(settings.autoCycleSeconds));
                const QStringList history = reader.loadShownHistory();
                QCOMPARE(history.size(), 2);
                QCOMPARE(history.first(), QStringLiteral("gen"));
                const QList<Artwork> list = reader.loadCustomArtworks();
                QCOMPARE(list.size(), 20);
                const QString generation = list.first().id.section(u'-', 0, 0);
                QCOMPARE(list.last().id, generation + QStringLiteral("-19"));
            }
        }
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--writer-child") == 0) {
        runWriterChild(QString::fromLocal8Bit(argv[2]));
    }
    TestArtworkRepository test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artwork_repository.moc"
