// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
//
// The repository's three file readers on arbitrary file content: the same bytes are stored as the settings, the
// shown history and the personal list, then read back through a real repository. Whatever the bytes, reading must
// not crash and must give records that survive their own save form unchanged.
#include "FuzzRequire.h"
#include "data/ArtworkRepository.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace velanto;

namespace {

void store(const QString& path, const std::uint8_t* data, std::size_t size) {
    // A new file each time: ext4 flushes a truncated-and-rewritten file on close, which would dominate the run.
    QFile::remove(path);
    QFile file(path);
    require(file.open(QIODevice::WriteOnly));
    require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One repository for the whole run: its directories are fixed once set up, as in the application.
    // Every damaged input is worth a warning in the program; here it would only drown the fuzzer's own output.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("velanto.*=false"));
        return true;
    }();
    require(quiet);
    static QTemporaryDir root;
    static ArtworkRepository repo({root.filePath(QStringLiteral("cache")), root.filePath(QStringLiteral("config"))});
    require(root.isValid() && repo.init().ok());

    store(repo.settingsFilePath(), data, size);
    store(repo.shownHistoryFilePath(), data, size);
    store(repo.customArtworksFilePath(), data, size);

    const FrameSettings settings = repo.loadSettings();
    require(FrameSettings::fromJson(settings.toJson()) == settings);

    (void)repo.loadShownHistory();

    for (const Artwork& artwork : repo.loadCustomArtworks()) {
        require(artwork.isUserCustom && artwork.localFilePath.has_value());
        require(Artwork::fromJson(artwork.toJson()) == artwork);
    }

    // The whole catalogue first, then no id twice.
    const QList<Artwork> all = repo.loadArtworks();
    const QList<Artwork>& catalogue = builtInCatalogue();
    require(all.size() >= catalogue.size() && all.first(catalogue.size()) == catalogue);
    QSet<QString> ids;
    for (const Artwork& artwork : all) {
        require(!ids.contains(artwork.id));
        ids.insert(artwork.id);
    }
    return 0;
}
