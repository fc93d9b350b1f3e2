// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "DurableWriteProbe.h"
#include "data/ArtworkRepository.h"
#include "data/DurableFile.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/stat.h>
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

using durable_probe::temporariesIn;

using durable_probe::FileSizeLimit;

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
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
        QVERIFY(temporariesIn(_config).isEmpty());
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

    void unusableFilesCountAsAbsentAndAreKept_data() {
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

    void unusableFilesCountAsAbsentAndAreKept() {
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

        // Reading alone writes nothing. The user's own files are kept beside them when a save replaces them,
        // once for the same damage; the history is only a record of what was shown.
        const QString copy = path + QStringLiteral(".damaged");
        QVERIFY(!QFileInfo::exists(copy));
        const bool userFile = file != u"shown_history.json" && !content.isEmpty();
        for (int save = 0; save < 2; ++save) {
            auto again = makeRepo();
            again->loadSettings();
            again->loadCustomArtworks();
            again->saveSettings(changedSettings(41 + save)).waitForFinished();
            QVERIFY(again->_saveCustomArtworksList({}).ok());
            writeBytes(path, content); // damaged the same way again
        }
        QCOMPARE(QFileInfo::exists(copy), userFile);
        if (userFile) {
            QCOMPARE(readBytes(copy), content);
            QCOMPARE(QDir(QFileInfo(path).path()).entryList({file + QStringLiteral(".damaged*")}).size(), 1);
        }
    }

    // The hidden paintings and the favourites: files of their own, compact, read back equal; an unreadable entry is
    // skipped alone, and the file it was in is kept as a damaged copy before the next save replaces it.
    void hiddenAndFavouriteListsRoundTripAndKeepDamagedCopies_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("readIds");
        QTest::addColumn<bool>("damaged");
        const QString hidden = QStringLiteral("hidden_artworks.json");
        const QString favourites = QStringLiteral("favourite_artworks.json");
        QTest::newRow("hidden, as written")
            << hidden << QByteArray(R"([{"id":"a","title":"Ünï","artist":"B"}])") << QStringList{"a"} << false;
        QTest::newRow("hidden, missing names and unknown keys")
            << hidden << QByteArray(R"([{"id":"a","later":1}])") << QStringList{"a"} << false;
        QTest::newRow("hidden, bad entries among good ones")
            << hidden << QByteArray(R"([{"id":"a"},{"title":"no id"},7,{"id":"b","title":3}])") << QStringList{"a"}
            << true;
        QTest::newRow("hidden, not a list") << hidden << QByteArray(R"({"id":"a"})") << QStringList{} << true;
        QTest::newRow("favourites, as written")
            << favourites << QByteArray(R"(["a","met-1"])") << QStringList{"a", "met-1"} << false;
        QTest::newRow("favourites, bad entries among good ones")
            << favourites << QByteArray(R"(["a",5,"",null,"b"])") << QStringList{"a", "b"} << true;
        QTest::newRow("favourites, not json") << favourites << QByteArray("[\"a\",") << QStringList{} << true;
    }

    void hiddenAndFavouriteListsRoundTripAndKeepDamagedCopies() {
        QFETCH(QString, file);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, readIds);
        QFETCH(bool, damaged);
        const bool hidden = file.startsWith(u"hidden");
        const QString path = _config + u'/' + file;
        writeBytes(path, stored);
        auto repo = makeRepo();
        QStringList ids;
        if (hidden) {
            for (const HiddenArtwork& entry : repo->loadHiddenArtworks()) {
                ids.append(entry.id);
            }
        } else {
            ids = repo->loadFavouriteIds();
        }
        QCOMPARE(ids, readIds);
        QCOMPARE(hidden ? repo->hiddenArtworksFilePath() : repo->favouriteArtworksFilePath(), path);

        // What is saved is read back equal, in the compact form; a damaged file was kept first.
        const QList<HiddenArtwork> hiddenList{{QStringLiteral("x"), QStringLiteral("Ünï 名"), QStringLiteral("Y")}};
        const QStringList favourites{QStringLiteral("x"), QStringLiteral("met-2")};
        (hidden ? repo->saveHiddenArtworks(hiddenList) : repo->saveFavouriteIds(favourites)).waitForFinished();
        QCOMPARE(readBytes(path),
                 hidden ? QByteArray(R"([{"id":"x","title":"Ünï 名","artist":"Y"}])") : QByteArray(R"(["x","met-2"])"));
        if (hidden) {
            QCOMPARE(makeRepo()->loadHiddenArtworks(), hiddenList);
        } else {
            QCOMPARE(makeRepo()->loadFavouriteIds(), favourites);
        }
        QCOMPARE(QFileInfo::exists(path + QStringLiteral(".damaged")), damaged);
        if (damaged) {
            QCOMPARE(readBytes(path + QStringLiteral(".damaged")), stored);
        }
    }

    void staleTemporaryFileNeverReplacesTheGoodOne() {
        auto repo = makeRepo();
        repo->saveSettings(changedSettings(77)).waitForFinished();
        const QByteArray good = readBytes(configFile("settings.json"));
        // What an interrupted write leaves behind: a torn temporary sibling.
        writeBytes(configFile("settings.json.tmp"), good.left(good.size() / 2));
        writeBytes(temporaryPrefixFor(configFile("settings.json")) + QStringLiteral("Ab12"), good.left(3));
        QCOMPARE(makeRepo()->loadSettings().autoCycleSeconds, 77);
        QCOMPARE(readBytes(configFile("settings.json")), good);

        repo->saveSettings(changedSettings(90)).waitForFinished();
        QCOMPARE(makeRepo()->loadSettings().autoCycleSeconds, 90);
    }

    // Writes interrupted long ago leave temporaries that the next start removes; young ones may belong to a write
    // in progress and stay. A link among them is removed itself, its target left alone.
    void staleTemporariesAreClearedAtStart() {
        const QString victim = _tmp->filePath(QStringLiteral("victim"));
        writeBytes(victim, "precious");
        const QString old = temporaryPrefixFor(configFile("settings.json")) + QStringLiteral("old");
        const QString young = temporaryPrefixFor(cacheFile("shown_history.json")) + QStringLiteral("young");
        const QString link = temporaryPrefixFor(configFile("custom_artworks.json")) + QStringLiteral("link");
        writeBytes(old, "{");
        writeBytes(young, "[");
        QVERIFY(QFile::link(victim, link));
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        file.close();

        QVERIFY(makeRepo()->init().ok());
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(QFileInfo::exists(young));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(victim), QByteArray("precious"));
    }

    // Links planted where the old scheme put its temporary files, pointing at a file or at nowhere: every write
    // lands in a file of its own, and neither target is written or created.
    void plantedLinksAreNeverWrittenThrough() {
        const QString victim = _tmp->filePath(QStringLiteral("victim"));
        writeBytes(victim, "precious");
        const QString nowhere = _tmp->filePath(QStringLiteral("created-through-link"));
        QVERIFY(QDir().mkpath(_config) && QDir().mkpath(_cache));
        QVERIFY(QFile::link(victim, configFile("settings.json.tmp")));
        QVERIFY(QFile::link(nowhere, configFile("custom_artworks.json.tmp")));
        QVERIFY(QFile::link(victim, cacheFile("shown_history.json.tmp")));
        const QString image = _tmp->filePath(QStringLiteral("img.png"));
        writeBytes(image, "png");

        auto repo = makeRepo();
        repo->saveSettings(changedSettings(33)).waitForFinished();
        repo->saveShownHistory({QStringLiteral("kept")}).waitForFinished();
        QVERIFY(repo->_saveCustomArtworksList({personal("one", image)}).ok());

        QCOMPARE(readBytes(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo::exists(nowhere));
        for (const QString& path :
             {configFile("settings.json"), cacheFile("shown_history.json"), configFile("custom_artworks.json")}) {
            QVERIFY2(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(), qPrintable(path));
        }
        auto reader = makeRepo();
        QCOMPARE(reader->loadSettings().autoCycleSeconds, 33);
        QCOMPARE(reader->loadShownHistory(), QStringList{"kept"});
        QCOMPARE(reader->loadCustomArtworks().size(), 1);
    }

    // A file its owner closed to others stays closed after the next write; a new file gets the usual mode.
    void replacedFilesKeepTheirMode() {
        const mode_t umask = ::umask(022);
        auto repo = makeRepo();
        repo->saveSettings(changedSettings(10)).waitForFinished();
        repo->saveShownHistory({QStringLiteral("a")}).waitForFinished();
        QCOMPARE(modeOf(configFile("settings.json")), mode_t(0644));

        QCOMPARE(::chmod(QFile::encodeName(configFile("settings.json")).constData(), 0600), 0);
        QCOMPARE(::chmod(QFile::encodeName(cacheFile("shown_history.json")).constData(), 0664), 0);
        repo->saveSettings(changedSettings(20)).waitForFinished();
        repo->saveShownHistory({QStringLiteral("b")}).waitForFinished();
        ::umask(umask);
        QCOMPARE(modeOf(configFile("settings.json")), mode_t(0600));
        QCOMPARE(modeOf(cacheFile("shown_history.json")), mode_t(0664)); // wider than the umask, as its owner set
        QCOMPARE(makeRepo()->loadSettings().autoCycleSeconds, 20);
    }

    void failedWritesKeepThePreviousFile() {
        auto repo = makeRepo();
        const QString image = _tmp->filePath(QStringLiteral("img.png"));
        writeBytes(image, "png");
        QVERIFY(repo->_saveCustomArtworksList({personal("one", image)}).ok());
        repo->saveSettings(changedSettings(30)).waitForFinished();
        repo->saveShownHistory({"first"}).waitForFinished();
        const QByteArray list = readBytes(configFile("custom_artworks.json"));
        const QByteArray settings = readBytes(configFile("settings.json"));

        {
            const FileSizeLimit full(4); // every write runs out of room
            const StorageStatus failed = repo->_saveCustomArtworksList({personal("two", image)});
            QVERIFY(!failed.ok());
            QVERIFY(!failed.error.isEmpty());
            repo->saveSettings(changedSettings(60)).waitForFinished(); // swallowed
            // One failed history write never stops the later ones.
            repo->saveShownHistory({"lost"}).waitForFinished();
        }
        QCOMPARE(readBytes(configFile("custom_artworks.json")), list);
        QCOMPARE(readBytes(configFile("settings.json")), settings);
        QCOMPARE(repo->loadSettings().autoCycleSeconds, 30);
        QCOMPARE(repo->loadShownHistory(), QStringList{"first"});
        QVERIFY(temporariesIn(_config).isEmpty() && temporariesIn(_cache).isEmpty());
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
        // The unreadable entries are gone from the next save, so the list as it was is kept beside it.
        QVERIFY(repo->_saveCustomArtworksList(custom).ok());
        QCOMPARE(readBytes(configFile("custom_artworks.json.damaged")), QByteArray::fromStdString(list.dump()));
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

    // Kills writers 100 times in all, each at a random moment within 1.5 ms after a write has created
    // its temporary file; every file must then hold one complete generation. A temporary file left behind shows
    // that the kill came in the middle of a write, and most kills must have.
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
        int midWrite = 0;
        for (int round = 0; round < kills / parallel; ++round) {
            QProcess children[parallel];
            for (int w = 0; w < parallel; ++w) {
                children[w].start(QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--writer-child"), _tmp->filePath(QStringLiteral("w%1").arg(w))});
            }
            for (int w = 0; w < parallel; ++w) {
                QProcess& child = children[w];
                const QString root = _tmp->filePath(QStringLiteral("w%1").arg(w));
                QVERIFY(child.waitForReadyRead(30000));
                durable_probe::TemporaryWatch watch(
                    {root + QStringLiteral("/config"), root + QStringLiteral("/cache")});
                QVERIFY(watch.ok);
                QVERIFY(QTest::qWaitFor([&] { return watch.waitForTemporary(100); }, 30000));
                QThread::usleep(QRandomGenerator::global()->bounded(1500));
                QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
            }
            for (int w = 0; w < parallel; ++w) {
                // A kill lands only once a pending flush to the disk returns, which a loaded machine can make slow.
                // The waits for later writers run the event loop, which may have seen this one end already.
                QVERIFY(children[w].state() == QProcess::NotRunning || children[w].waitForFinished(120000));
                QCOMPARE(children[w].exitStatus(), QProcess::CrashExit);

                const QString root = _tmp->filePath(QStringLiteral("w%1").arg(w));
                const QStringList dirs{root + QStringLiteral("/config"), root + QStringLiteral("/cache")};
                if (!durable_probe::temporariesIn(dirs[0]).isEmpty() ||
                    !durable_probe::temporariesIn(dirs[1]).isEmpty()) {
                    ++midWrite;
                }
                ArtworkRepository reader({dirs[1], dirs[0]});
                const FrameSettings settings = reader.loadSettings();
                QCOMPARE(settings, changedSettings(settings.autoCycleSeconds));
                const QStringList history = reader.loadShownHistory();
                QCOMPARE(history.size(), 2);
                QCOMPARE(history.first(), QStringLiteral("gen"));
                const QList<Artwork> list = reader.loadCustomArtworks();
                QCOMPARE(list.size(), 20);
                const QString generation = list.first().id.section(u'-', 0, 0);
                QCOMPARE(list.last().id, generation + QStringLiteral("-19"));
                for (const QString& dir : dirs) {
                    durable_probe::removeTemporaries(dir);
                }
            }
        }
        qInfo("%d of %d kills came in the middle of a write", midWrite, kills);
        // About two thirds on an ordinary disk; a test that killed between writes would prove little.
        QVERIFY2(midWrite * 5 >= kills * 2, "too few kills came while a write was in progress");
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
