// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AsyncResult.h"
#include "core/platform/FilePickerService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <memory>

namespace velanto {

namespace {

// Glob patterns match case-sensitively in these dialogs, and cameras write upper-case extensions.
const QString imagePatterns = QStringLiteral("*.jpg *.jpeg *.png *.webp *.JPG *.JPEG *.PNG *.WEBP");

// Qt's own dialog when neither zenity nor kdialog is installed; it needs a widget application.
template <typename T, typename F>
QFuture<T> qtDialog(QObject* context, T cancelled, QFileDialog::FileMode mode, F read) {
    SettleOnce<T> settle;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        settle(cancelled);
        return settle.future();
    }
    auto* dialog = new QFileDialog(nullptr, QString(), QDir::homePath());
    dialog->setFileMode(mode);
    if (mode == QFileDialog::Directory) {
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setNameFilter(QStringLiteral("Images (%1)").arg(imagePatterns));
    }
    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, settle, cancelled, read](int code) {
        settle(code == QDialog::Accepted ? read(dialog->selectedFiles()) : cancelled);
        dialog->deleteLater();
    });
    dialog->open();
    return settle.future();
}

} // namespace

QFuture<QStringList> FilePickerService::pickImageFiles() {
    if (const QString zenity = _findExecutable(QStringLiteral("zenity")); !zenity.isEmpty()) {
        return _pathsFrom(zenity, {QStringLiteral("--file-selection"), QStringLiteral("--multiple"),
                                   QStringLiteral("--separator=\n"),
                                   QStringLiteral("--file-filter=Images | %1").arg(imagePatterns)});
    }
    if (const QString kdialog = _findExecutable(QStringLiteral("kdialog")); !kdialog.isEmpty()) {
        return _pathsFrom(kdialog, {QStringLiteral("--multiple"), QStringLiteral("--separate-output"),
                                    QStringLiteral("--getopenfilename"), QDir::homePath(),
                                    QStringLiteral("Images (%1)").arg(imagePatterns)});
    }
    return qtDialog<QStringList>(this, {}, QFileDialog::ExistingFiles, [](const QStringList& files) { return files; });
}

QFuture<std::optional<QString>> FilePickerService::pickFolder() {
    if (const QString zenity = _findExecutable(QStringLiteral("zenity")); !zenity.isEmpty()) {
        return _folderFrom(zenity, {QStringLiteral("--file-selection"), QStringLiteral("--directory")});
    }
    if (const QString kdialog = _findExecutable(QStringLiteral("kdialog")); !kdialog.isEmpty()) {
        return _folderFrom(kdialog, {QStringLiteral("--getexistingdirectory"), QDir::homePath()});
    }
    return qtDialog<std::optional<QString>>(this, std::nullopt, QFileDialog::Directory,
                                            [](const QStringList& files) -> std::optional<QString> {
                                                if (files.isEmpty() || files.constFirst().isEmpty()) {
                                                    return std::nullopt;
                                                }
                                                return files.constFirst();
                                            });
}

} // namespace velanto
