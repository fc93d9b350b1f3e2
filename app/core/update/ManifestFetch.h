// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The update check's download runs in a short-lived velanto process of its own, so the process that sits in the
// tray all day never creates a network manager nor loads the TLS stack for a check that takes a second.
namespace velanto::manifest_fetch {

// Not listed by --help: only UpdateService starts a process with it, followed by the manifest's address.
inline constexpr const char* option = "--fetch-update-manifest";

// The first line is at most this long; the body after it at most UpdateService::maxManifestBytes.
constexpr qsizetype maxFirstLineBytes = 1024;

// What the fetching process prints on its standard output: "ok <Content-Type>\n" followed by the body of a
// status 200 answer, or "failed <why>\n".
struct Answer {
    QByteArray contentType;
    QByteArray body;
    QString failure; // empty when the manifest arrived
};

QByteArray writeAnswer(const Answer& answer);
// Nullopt for anything that is not an answer of that form.
std::optional<Answer> readAnswer(const QByteArray& output);

// The address to fetch when the host's `arguments` (without the program) ask for a fetching process.
std::optional<QUrl> requestedFetch(const QStringList& arguments);

// Https anywhere; plain http only to this machine (tests), and never after https.
bool isAllowedAddress(const QUrl& url, bool cameFromHttps);

// The whole fetching process: one GET of `url` with the check's limits, its answer on standard output.
// Returns the exit code (0 whenever an answer was written, failures included).
int runFetchProcess(int& argc, char** argv, const QUrl& url);

} // namespace velanto::manifest_fetch
