// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/ArtworkDetails.h"
#include "core/models/Json.h"

#include <QHash>
#include <QList>
#include <QNetworkRequest>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace velanto {

// Where one museum's API and images live. The museums' own addresses by default; tests point both at a local
// server. Only these two hosts (with their ports) are ever contacted for the museum, and only over https.
struct MuseumEndpoints {
    QUrl api;
    QUrl images;
};

// One object as the museum describes it, before anything was downloaded.
struct MuseumRecord {
    QString objectId; // the museum's own id, already checked to be safe inside a file name
    QString title;
    QString artist;
    QString year;
    QString medium;
    QString holdingMuseum; // where the painting hangs, when the source is not itself that museum
    QUrl imageUrl;
    QSize declaredSize; // of the image that `imageUrl` delivers; empty when the museum does not say
    bool publicDomain = false;
    bool painting = false;
    // What "About this painting" tells beyond the plaque, as far as the museum's record says it. Every source
    // fills what its records carry; the page address only when it lies on the museum's own site.
    ArtworkDetails about;
};

// One page of a listing: either whole records (a search that returns fields) or ids whose records need a
// detail request of their own.
struct ListingPage {
    QList<MuseumRecord> records;
    QStringList objectIds;
    bool more = false; // a further page of the same slice exists
    QString cursor;    // for sources that page by a token: what asks for that further page
    bool busy = false; // the source answered that it is busy and asked to be left alone for now
};

// One open collection: how to ask it for paintings and how to read what it answers. Pure: it builds addresses and
// parses JSON; the download queue does every request. What a new source must provide is in README.md beside this
// file.
class MuseumSource {
public:
    virtual ~MuseumSource() = default;

    // "met", "aic", "cma", "smk" or "commons": the prefix of artwork ids and file names.
    virtual QString id() const = 0;
    // Printed on the plaque, unless a record names its own holding museum.
    virtual QString museumName() const = 0;
    const MuseumEndpoints& endpoints() const { return _endpoints; }

    // The long side of the images to ask for, where the source serves any size: the largest screen's.
    void setImageLongSide(int pixels) { _imageLongSide = std::max(1, pixels); }
    int imageLongSide() const { return _imageLongSide; }

    // The curated slices, best first (highlights, then the paintings departments); each is paged. `cursor` is
    // the previous page's ListingPage::cursor (empty on a slice's first page).
    virtual int sliceCount() const = 0;
    virtual QUrl listingUrl(int slice, int page, int pageSize, const QString& cursor) const = 0;
    virtual std::optional<ListingPage> parseListing(const Json& body, int page, int pageSize) const = 0;
    // Only for sources whose listing gives bare ids.
    virtual QUrl detailUrl(const QString& objectId) const;
    virtual std::optional<MuseumRecord> parseDetail(const Json& body) const;

    // Headers some museums ask callers to send besides the User-Agent.
    virtual QList<std::pair<QByteArray, QByteArray>> extraHeaders() const { return {}; }

    // True for https addresses on this museum's two hosts.
    bool isAllowed(const QUrl& url) const;
    QStringList hosts() const;

protected:
    explicit MuseumSource(MuseumEndpoints endpoints) : _endpoints(std::move(endpoints)) {}

private:
    MuseumEndpoints _endpoints;
    int _imageLongSide = 3840;
};

// The museums' documented addresses.
MuseumEndpoints metEndpoints();
MuseumEndpoints aicEndpoints();
MuseumEndpoints cmaEndpoints();
MuseumEndpoints smkEndpoints();
MuseumEndpoints commonsEndpoints();

std::unique_ptr<MuseumSource> makeMetSource(MuseumEndpoints endpoints = metEndpoints());
std::unique_ptr<MuseumSource> makeAicSource(MuseumEndpoints endpoints = aicEndpoints());
std::unique_ptr<MuseumSource> makeCmaSource(MuseumEndpoints endpoints = cmaEndpoints());
std::unique_ptr<MuseumSource> makeSmkSource(MuseumEndpoints endpoints = smkEndpoints());
std::unique_ptr<MuseumSource> makeCommonsSource(MuseumEndpoints endpoints = commonsEndpoints());
// Every source, in the order the settings show them.
std::vector<std::unique_ptr<MuseumSource>> makeSources(const QHash<QString, MuseumEndpoints>& endpoints = {});

// The ids of the sources, in the order the settings show them.
QStringList museumIds();
// The museum's own name, as the plaque and the settings print it; empty for an unknown id.
QString museumName(const QString& museum);

// True for ids that can safely become part of a file name: 1 to 64 letters, digits, '.', '_' or '-', not
// starting with '.'.
bool isSafeObjectId(const QString& id);

// The museum's description as plain text: markup removed, character references decoded, paragraphs kept apart by
// a blank line, at most a few thousand characters.
QString plainTextFrom(const QString& markup);
// `text` as the object's page when it is an https address on `domain` or one of its subdomains; else empty.
QUrl museumPageUrl(const QString& text, const QString& domain);

// https with a host, on the same host and port as `base`.
bool sameHttpsOrigin(const QUrl& url, const QUrl& base);

} // namespace velanto
