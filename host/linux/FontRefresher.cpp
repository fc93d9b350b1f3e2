// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "linux/FontRefresher.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>

namespace velanto {

namespace {

QStringList fontFolders() {
    QStringList folders;
    FcStrList* list = FcConfigGetFontDirs(FcConfigGetCurrent());
    if (!list) {
        return folders;
    }
    while (const FcChar8* dir = FcStrListNext(list)) {
        const QString path = QString::fromUtf8(reinterpret_cast<const char*>(dir));
        if (QFileInfo(path).isDir()) {
            folders.append(path);
        }
    }
    FcStrListDone(list);
    return folders;
}

// Any font file fontconfig knows; Qt rebuilds its font list when an application font is removed.
QString anyFontFile() {
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file) {
            return QString::fromUtf8(reinterpret_cast<const char*>(file));
        }
    }
    return {};
}

} // namespace

FontRefresher::FontRefresher(QObject* parent) : QObject(parent) {
    _settle.setSingleShot(true);
    _settle.setInterval(settleDelayMs);
    connect(&_settle, &QTimer::timeout, this, &FontRefresher::refresh);
    connect(&_watcher, &QFileSystemWatcher::directoryChanged, &_settle, qOverload<>(&QTimer::start));
    FcInit();
    _watchFontFolders();
}

void FontRefresher::_watchFontFolders() {
    // fontconfig lists the configured roots; new fonts usually land in a sub-folder of one.
    QStringList folders;
    for (const QString& root : fontFolders()) {
        folders.append(root);
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            folders.append(it.next());
        }
    }
    folders.removeDuplicates();
    const QStringList watched = _watcher.directories();
    QStringList added;
    for (const QString& folder : folders) {
        if (!watched.contains(folder)) {
            added.append(folder);
        }
    }
    if (!added.isEmpty()) {
        _watcher.addPaths(added);
    }
}

void FontRefresher::refresh() {
    if (!FcInitReinitialize()) {
        return;
    }
    _watchFontFolders();
    const QString file = anyFontFile();
    if (!file.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0) {
            QFontDatabase::removeApplicationFont(id);
        }
    }
    emit refreshed();
}

} // namespace velanto
