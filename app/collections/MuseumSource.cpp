// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/MuseumSource.h"

#include "version/Version.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

namespace velanto {

namespace {

int portOf(const QUrl& url) {
    return url.port(443);
}

QString textAt(const Json& object, const char* key) {
    if (!object.is_object()) {
        return {};
    }
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return {};
    }
    return fromUtf8(it->get<std::string>()).trimmed();
}

bool boolAt(const Json& object, const char* key) {
    if (!object.is_object()) {
        return false;
    }
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// An integer given as a JSON number or as a text of digits (some museums write sizes as texts).
std::optional<qint64> integerAt(const Json& object, const char* key) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    if (it->is_number_integer()) {
        return it->get<qint64>();
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        if (std::isfinite(value) && value >= 0 && value < 1e12) {
            return static_cast<qint64>(value);
        }
        return std::nullopt;
    }
    if (it->is_string()) {
        bool ok = false;
        const qint64 value = fromUtf8(it->get<std::string>()).trimmed().toLongLong(&ok);
        if (ok) {
            return value;
        }
    }
    return std::nullopt;
}

// An id as text: a JSON integer or a text.
QString idAt(const Json& object, const char* key) {
    if (const auto number = integerAt(object, key); number && object.at(key).is_number()) {
        return QString::number(*number);
    }
    return textAt(object, key);
}

const Json& member(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) {
        return none;
    }
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

QSize sizeFrom(const Json& object, const char* widthKey, const char* heightKey) {
    const auto width = integerAt(object, widthKey);
    const auto height = integerAt(object, heightKey);
    if (!width || !height || *width <= 0 || *height <= 0 || *width > 1000000 || *height > 1000000) {
        return {};
    }
    return {static_cast<int>(*width), static_cast<int>(*height)};
}

QUrl joined(const QUrl& base, const QString& path) {
    QUrl url = base;
    QString basePath = url.path();
    while (basePath.endsWith(u'/')) {
        basePath.chop(1);
    }
    url.setPath(basePath + path);
    return url;
}

// "oil on canvas" reads as "Oil on canvas" on the plaque.
QString capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text.at(0).toUpper();
    }
    return text;
}

// ---- The Metropolitan Museum of Art: search gives ids, each object has its own record.
class MetSource final : public MuseumSource {
public:
    explicit MetSource(MuseumEndpoints endpoints) : MuseumSource(std::move(endpoints)) {}
    QString id() const override { return QStringLiteral("met"); }
    QString museumName() const override { return velanto::museumName(id()); }
    int sliceCount() const override { return 2; }

    // The search answers every id at once, so the address does not depend on the page.
    QUrl listingUrl(int slice, int, int, const QString&) const override {
        QUrl url = joined(endpoints().api, QStringLiteral("/search"));
        QUrlQuery query;
        // European Paintings; its highlights first.
        if (slice == 0) {
            query.addQueryItem(QStringLiteral("isHighlight"), QStringLiteral("true"));
        }
        query.addQueryItem(QStringLiteral("departmentId"), QStringLiteral("11"));
        query.addQueryItem(QStringLiteral("hasImages"), QStringLiteral("true"));
        query.addQueryItem(QStringLiteral("q"), QStringLiteral("painting"));
        url.setQuery(query);
        return url;
    }

    std::optional<ListingPage> parseListing(const Json& body, int page, int pageSize) const override {
        const Json& ids = member(body, "objectIDs");
        if (!body.is_object() || !(ids.is_array() || ids.is_null())) {
            return std::nullopt;
        }
        ListingPage result;
        if (ids.is_null()) {
            return result; // nothing found
        }
        const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(pageSize);
        for (std::size_t i = first; i < ids.size() && i < first + static_cast<std::size_t>(pageSize); ++i) {
            // The museum numbers its objects from 1.
            if (ids[i].is_number_integer() && ids[i].get<qint64>() > 0) {
                result.objectIds.append(QString::number(ids[i].get<qint64>()));
            }
        }
        result.more = ids.size() > first + static_cast<std::size_t>(pageSize);
        return result;
    }

    QUrl detailUrl(const QString& objectId) const override {
        return joined(endpoints().api, QStringLiteral("/objects/") + objectId);
    }

    std::optional<MuseumRecord> parseDetail(const Json& body) const override {
        if (!body.is_object()) {
            return std::nullopt;
        }
        MuseumRecord record;
        const auto number = integerAt(body, "objectID");
        if (!number || *number <= 0) {
            return std::nullopt;
        }
        record.objectId = QString::number(*number);
        record.title = textAt(body, "title");
        record.artist = textAt(body, "artistDisplayName");
        record.year = textAt(body, "objectDate");
        record.medium = capitalised(textAt(body, "medium"));
        record.imageUrl = QUrl(textAt(body, "primaryImage"));
        record.publicDomain = boolAt(body, "isPublicDomain");
        record.about.artistLife = textAt(body, "artistDisplayBio");
        record.about.dimensions = textAt(body, "dimensions");
        record.about.creditLine = textAt(body, "creditLine");
        record.about.pageUrl = museumPageUrl(textAt(body, "objectURL"), QStringLiteral("metmuseum.org"));
        record.painting = textAt(body, "objectName").compare(QLatin1String("Painting"), Qt::CaseInsensitive) == 0 ||
                          textAt(body, "classification").compare(QLatin1String("Paintings"), Qt::CaseInsensitive) == 0;
        return record;
    }
};

// ---- Art Institute of Chicago: one search with the fields we need; images through its IIIF service.
class AicSource final : public MuseumSource {
public:
    explicit AicSource(MuseumEndpoints endpoints) : MuseumSource(std::move(endpoints)) {}
    // The largest width the IIIF service hands out for public-domain works.
    static constexpr int largestWidth = 1686;

    QString id() const override { return QStringLiteral("aic"); }
    QString museumName() const override { return velanto::museumName(id()); }
    int sliceCount() const override { return 3; }

    QUrl listingUrl(int slice, int page, int pageSize, const QString&) const override {
        Json filter = Json::array();
        filter.push_back({{"term", {{"is_public_domain", true}}}});
        filter.push_back({{"term", {{"artwork_type_title.keyword", "Painting"}}}});
        if (slice == 0) {
            filter.push_back({{"term", {{"is_boosted", true}}}});
        } else {
            filter.push_back({{"term",
                               {{"department_title.keyword",
                                 slice == 1 ? "Painting and Sculpture of Europe" : "Arts of the Americas"}}}});
        }
        Json params = {
            {"query", {{"bool", {{"filter", filter}}}}},
            {"fields",
             {"id", "title", "artist_title", "date_display", "medium_display", "image_id", "is_public_domain",
              "artwork_type_title", "thumbnail", "artist_display", "dimensions", "credit_line", "description"}},
            {"limit", pageSize},
            {"page", page + 1}};
        QUrl url = joined(endpoints().api, QStringLiteral("/artworks/search"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("params"),
                           QString::fromUtf8(QUrl::toPercentEncoding(fromUtf8(params.dump()))));
        url.setQuery(query);
        return url;
    }

    std::optional<ListingPage> parseListing(const Json& body, int page, int pageSize) const override {
        const Json& data = member(body, "data");
        if (!body.is_object() || !data.is_array()) {
            return std::nullopt;
        }
        // The IIIF base comes with every answer; it is used only when it stays on the image host.
        QUrl iiif = QUrl(textAt(member(body, "config"), "iiif_url"));
        if (!sameHttpsOrigin(iiif, endpoints().images)) {
            iiif = endpoints().images;
        }
        static const QRegularExpression uuid(QStringLiteral("^[0-9a-fA-F-]{8,64}$"));
        ListingPage result;
        for (const Json& item : data) {
            MuseumRecord record;
            record.objectId = idAt(item, "id");
            const QString imageId = textAt(item, "image_id");
            if (!isSafeObjectId(record.objectId)) {
                continue;
            }
            record.title = textAt(item, "title");
            record.artist = textAt(item, "artist_title");
            record.year = textAt(item, "date_display");
            record.medium = capitalised(textAt(item, "medium_display"));
            record.publicDomain = boolAt(item, "is_public_domain");
            record.painting =
                textAt(item, "artwork_type_title").compare(QLatin1String("Painting"), Qt::CaseInsensitive) == 0;
            // "Vincent van Gogh\nDutch, 1853–1890": the lines after the name.
            const QString display = textAt(item, "artist_display");
            record.about.artistLife = display.section(u'\n', 1).simplified();
            record.about.dimensions = textAt(item, "dimensions");
            record.about.creditLine = textAt(item, "credit_line");
            record.about.description = plainTextFrom(textAt(item, "description"));
            record.about.pageUrl = museumPageUrl(QStringLiteral("https://www.artic.edu/artworks/") + record.objectId,
                                                 QStringLiteral("artic.edu"));
            if (uuid.match(imageId).hasMatch()) {
                record.imageUrl =
                    joined(iiif, QStringLiteral("/%1/full/%2,/0/default.jpg").arg(imageId).arg(largestWidth));
                const QSize original = sizeFrom(member(item, "thumbnail"), "width", "height");
                if (!original.isEmpty()) {
                    const int width = std::min(original.width(), largestWidth);
                    const int height =
                        static_cast<int>(std::lround(double(original.height()) * width / original.width()));
                    record.declaredSize = QSize(width, std::max(1, height));
                }
            }
            result.records.append(record);
        }
        const Json& pagination = member(body, "pagination");
        const auto totalPages = integerAt(pagination, "total_pages");
        // The search never pages past its first 10,000 results.
        result.more = totalPages && page + 1 < *totalPages && (page + 2) * pageSize <= 10000;
        return result;
    }

    QList<std::pair<QByteArray, QByteArray>> extraHeaders() const override {
        // The museum asks callers to name themselves and a contact.
        return {{"AIC-User-Agent", "Velanto/" + appVersion().toUtf8() + " (support@velanto.app)"}};
    }
};

// ---- The Cleveland Museum of Art: whole records per page; the print-size JPEG is the one to take.
class CmaSource final : public MuseumSource {
public:
    explicit CmaSource(MuseumEndpoints endpoints) : MuseumSource(std::move(endpoints)) {}
    QString id() const override { return QStringLiteral("cma"); }
    QString museumName() const override { return velanto::museumName(id()); }
    int sliceCount() const override { return 2; }

    QUrl listingUrl(int slice, int page, int pageSize, const QString&) const override {
        QUrl url = joined(endpoints().api, QStringLiteral("/artworks/"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("type"), QStringLiteral("Painting"));
        query.addQueryItem(QStringLiteral("cc0"), QStringLiteral("1"));
        query.addQueryItem(QStringLiteral("has_image"), QStringLiteral("1"));
        if (slice == 0) {
            query.addQueryItem(QStringLiteral("highlight"), QStringLiteral("1"));
        }
        query.addQueryItem(QStringLiteral("limit"), QString::number(pageSize));
        query.addQueryItem(QStringLiteral("skip"), QString::number(page * pageSize));
        url.setQuery(query);
        return url;
    }

    std::optional<ListingPage> parseListing(const Json& body, int page, int pageSize) const override {
        const Json& data = member(body, "data");
        if (!body.is_object() || !data.is_array()) {
            return std::nullopt;
        }
        ListingPage result;
        for (const Json& item : data) {
            MuseumRecord record;
            record.objectId = idAt(item, "id");
            if (!isSafeObjectId(record.objectId)) {
                continue;
            }
            record.title = textAt(item, "title");
            record.year = textAt(item, "creation_date");
            record.medium = capitalised(textAt(item, "technique"));
            record.publicDomain = textAt(item, "share_license_status") == QLatin1String("CC0");
            record.painting = textAt(item, "type").compare(QLatin1String("Painting"), Qt::CaseInsensitive) == 0;
            const Json& creators = member(item, "creators");
            if (creators.is_array() && !creators.empty()) {
                // "Claude Monet (French, 1840–1926)": the plaque wants the name.
                QString name = textAt(creators.front(), "description");
                const qsizetype bracket = name.indexOf(QLatin1String(" ("));
                record.artist = bracket > 0 ? name.left(bracket).trimmed() : name;
                if (bracket > 0 && name.endsWith(u')')) {
                    record.about.artistLife = name.mid(bracket + 2, name.size() - bracket - 3).trimmed();
                }
            }
            record.about.dimensions = textAt(item, "measurements");
            record.about.creditLine = textAt(item, "creditline");
            record.about.description = plainTextFrom(textAt(item, "description"));
            record.about.pageUrl = museumPageUrl(textAt(item, "url"), QStringLiteral("clevelandart.org"));
            const Json& images = member(item, "images");
            for (const char* kind : {"print", "web"}) {
                const Json& image = member(images, kind);
                const QUrl url(textAt(image, "url"));
                if (url.isValid() && !url.isEmpty()) {
                    record.imageUrl = url;
                    record.declaredSize = sizeFrom(image, "width", "height");
                    break;
                }
            }
            result.records.append(record);
        }
        const auto total = integerAt(member(body, "info"), "total");
        result.more = total && static_cast<qint64>(page + 1) * pageSize < *total && !data.empty();
        return result;
    }
};

// An image of `original` size scaled so its long side is at most `longSide`; never enlarged.
QSize boundedSize(QSize original, int longSide) {
    const int longest = std::max(original.width(), original.height());
    if (original.isEmpty() || longest <= longSide) {
        return original;
    }
    const double scale = double(longSide) / longest;
    return {std::max(1, int(std::lround(original.width() * scale))),
            std::max(1, int(std::lround(original.height() * scale)))};
}

// Text meant for a web page (tags, entities) as plain text on one line.
QString plainText(const QString& html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9a-fA-F]{1,6}|[0-9]{1,7});"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString text = html;
    text.replace(tags, QStringLiteral(" "));
    QString decoded;
    qsizetype at = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += text.mid(at, match.capturedStart() - at);
        const QString number = match.captured(1);
        bool ok = false;
        const uint code = number.startsWith(u'x') ? number.mid(1).toUInt(&ok, 16) : number.toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t character = code;
            decoded += QString::fromUcs4(&character, 1);
        }
        at = match.capturedEnd();
    }
    decoded += text.mid(at);
    decoded.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    decoded.replace(QLatin1String("&quot;"), QLatin1String("\""));
    decoded.replace(QLatin1String("&apos;"), QLatin1String("'"));
    decoded.replace(QLatin1String("&lt;"), QLatin1String("<"));
    decoded.replace(QLatin1String("&gt;"), QLatin1String(">"));
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return decoded.replace(spaces, QStringLiteral(" ")).trimmed();
}

// ---- SMK, the National Gallery of Denmark: one search with filters gives whole records; images through its IIIF
// service at any size.
class SmkSource final : public MuseumSource {
public:
    explicit SmkSource(MuseumEndpoints endpoints) : MuseumSource(std::move(endpoints)) {}
    QString id() const override { return QStringLiteral("smk"); }
    QString museumName() const override { return velanto::museumName(id()); }
    // The paintings on display first, then every public-domain painting.
    int sliceCount() const override { return 2; }

    QUrl listingUrl(int slice, int page, int pageSize, const QString&) const override {
        QUrl url = joined(endpoints().api, QStringLiteral("/art/search/"));
        QStringList filters{QStringLiteral("[object_names:maleri]"), QStringLiteral("[public_domain:true]"),
                            QStringLiteral("[has_image:true]")};
        if (slice == 0) {
            filters.append(QStringLiteral("[on_display:true]"));
        }
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("keys"), QStringLiteral("*"));
        query.addQueryItem(QStringLiteral("filters"), filters.join(u','));
        query.addQueryItem(QStringLiteral("offset"), QString::number(qint64(page) * pageSize));
        query.addQueryItem(QStringLiteral("rows"), QString::number(pageSize));
        query.addQueryItem(QStringLiteral("lang"), QStringLiteral("en"));
        url.setQuery(query);
        return url;
    }

    std::optional<ListingPage> parseListing(const Json& body, int page, int pageSize) const override {
        const Json& items = member(body, "items");
        if (!body.is_object() || !(items.is_array() || (items.is_null() && integerAt(body, "found") == 0))) {
            return std::nullopt;
        }
        ListingPage result;
        for (const Json& item : items.is_array() ? items : Json::array()) {
            MuseumRecord record;
            record.objectId = textAt(item, "object_number");
            if (!isSafeObjectId(record.objectId)) {
                continue;
            }
            record.title = titleOf(member(item, "titles"));
            record.artist = creatorOf(member(item, "production"));
            const Json& dates = member(item, "production_date");
            if (dates.is_array() && !dates.empty()) {
                record.year = textAt(dates.front(), "period");
            }
            const Json& techniques = member(item, "techniques");
            if (techniques.is_array() && !techniques.empty()) {
                record.medium = capitalised(textAt(techniques.front(), "technique"));
            }
            record.publicDomain = boolAt(item, "public_domain");
            record.painting = namedPainting(member(item, "object_names"));
            const QUrl iiif(textAt(item, "image_iiif_id"));
            const QSize original = sizeFrom(item, "image_width", "image_height");
            if (boolAt(item, "has_image") && sameHttpsOrigin(iiif, endpoints().images) && !original.isEmpty() &&
                iiif.query().isEmpty() && iiif.fragment().isEmpty()) {
                // "full" where the original is small enough, else the width that gives the long side asked for.
                const QSize wanted = boundedSize(original, imageLongSide());
                const QString size =
                    wanted == original ? QStringLiteral("full") : QStringLiteral("%1,").arg(wanted.width());
                record.imageUrl = joined(iiif, QStringLiteral("/full/%1/0/default.jpg").arg(size));
                record.declaredSize = wanted;
            }
            result.records.append(record);
        }
        const auto found = integerAt(body, "found");
        result.more = found && qint64(page + 1) * pageSize < *found && items.is_array() && !items.empty();
        return result;
    }

private:
    // The English title where the museum gives one, else its own.
    static QString titleOf(const Json& titles) {
        if (!titles.is_array()) {
            return {};
        }
        QString own;
        for (const Json& title : titles) {
            const QString translation = textAt(title, "translation");
            if (!translation.isEmpty() && textAt(title, "language").startsWith(QLatin1String("en"))) {
                return translation;
            }
            if (own.isEmpty()) {
                own = textAt(title, "title");
            }
        }
        return own;
    }
    // "Hammershøi, Vilhelm" reads "Vilhelm Hammershøi" on the plaque.
    static QString creatorOf(const Json& production) {
        if (!production.is_array() || production.empty()) {
            return {};
        }
        const QString name = textAt(production.front(), "creator");
        const QStringList parts = name.split(QStringLiteral(", "));
        return parts.size() == 2 ? parts.at(1).trimmed() + u' ' + parts.at(0).trimmed() : name;
    }
    static bool namedPainting(const Json& names) {
        if (!names.is_array()) {
            return false;
        }
        for (const Json& name : names) {
            const QString text = textAt(name, "name");
            if (text.compare(QLatin1String("maleri"), Qt::CaseInsensitive) == 0 ||
                text.compare(QLatin1String("painting"), Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return false;
    }
};

// ---- Wikimedia Commons: the featured and quality photographs of paintings, through the MediaWiki API. Each file
// carries its own licence; only public domain and CC0 are taken. Files are asked for at the size the screens need.
class CommonsSource final : public MuseumSource {
public:
    explicit CommonsSource(MuseumEndpoints endpoints) : MuseumSource(std::move(endpoints)) {}
    QString id() const override { return QStringLiteral("commons"); }
    QString museumName() const override { return velanto::museumName(id()); }
    int sliceCount() const override { return 2; }

    QUrl listingUrl(int slice, int, int pageSize, const QString& cursor) const override {
        QUrl url = endpoints().api;
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("action"), QStringLiteral("query"));
        query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
        query.addQueryItem(QStringLiteral("formatversion"), QStringLiteral("2"));
        query.addQueryItem(QStringLiteral("generator"), QStringLiteral("categorymembers"));
        query.addQueryItem(QStringLiteral("gcmtitle"), slice == 0
                                                           ? QStringLiteral("Category:Featured pictures of paintings")
                                                           : QStringLiteral("Category:Quality images of paintings"));
        query.addQueryItem(QStringLiteral("gcmtype"), QStringLiteral("file"));
        query.addQueryItem(QStringLiteral("gcmlimit"), QString::number(std::clamp(pageSize, 1, 50)));
        query.addQueryItem(QStringLiteral("prop"), QStringLiteral("imageinfo"));
        query.addQueryItem(QStringLiteral("iiprop"), QStringLiteral("url|size|mime|extmetadata"));
        // A box of the long side: the file comes scaled to fit it, never above its own size.
        query.addQueryItem(QStringLiteral("iiurlwidth"), QString::number(imageLongSide()));
        query.addQueryItem(QStringLiteral("iiurlheight"), QString::number(imageLongSide()));
        query.addQueryItem(QStringLiteral("iiextmetadatafilter"),
                           QStringLiteral("ObjectName|Artist|DateTimeOriginal|License|LicenseShortName|Categories"));
        query.addQueryItem(QStringLiteral("iiextmetadatalanguage"), QStringLiteral("en"));
        // Stand back while the servers are busy.
        query.addQueryItem(QStringLiteral("maxlag"), QStringLiteral("5"));
        // Continuing means passing back every value the previous answer's "continue" held.
        for (const auto& [key, value] : QUrlQuery(cursor).queryItems(QUrl::FullyDecoded)) {
            if (key.contains(QLatin1String("continue")) && !query.hasQueryItem(key)) {
                query.addQueryItem(key, value);
            }
        }
        url.setQuery(query);
        return url;
    }

    std::optional<ListingPage> parseListing(const Json& body, int, int) const override {
        if (!body.is_object()) {
            return std::nullopt;
        }
        ListingPage result;
        if (const Json& error = member(body, "error"); !error.is_null()) {
            if (textAt(error, "code") == QLatin1String("maxlag")) {
                result.busy = true;
                return result;
            }
            return std::nullopt;
        }
        const Json& query = member(body, "query");
        const Json& pages = member(query, "pages");
        if (!(pages.is_array() || (pages.is_null() && (query.is_object() || query.is_null())))) {
            return std::nullopt;
        }
        for (const Json& page : pages.is_array() ? pages : Json::array()) {
            const auto pageId = integerAt(page, "pageid");
            const Json& infos = member(page, "imageinfo");
            if (!pageId || *pageId <= 0 || !infos.is_array() || infos.empty()) {
                continue;
            }
            const Json& info = infos.front();
            MuseumRecord record;
            record.objectId = QString::number(*pageId);
            const Json& meta = member(info, "extmetadata");
            const auto field = [&meta](const char* key) { return plainText(textAt(member(meta, key), "value")); };
            const QString fileTitle = textAt(page, "title");
            record.title = field("ObjectName");
            if (record.title.isEmpty()) {
                record.title = fileTitle.section(u':', 1).section(u'.', 0, -2);
            }
            record.artist = field("Artist");
            record.year = field("DateTimeOriginal");
            const QString licence = field("License").toLower();
            record.publicDomain = licence == QLatin1String("pd") || licence == QLatin1String("cc0");
            const QStringList categories = field("Categories").split(u'|', Qt::SkipEmptyParts);
            record.painting = !isDetail(fileTitle, categories);
            record.holdingMuseum = holdingMuseumOf(categories);
            static const QStringList images{QStringLiteral("image/jpeg"), QStringLiteral("image/png"),
                                            QStringLiteral("image/tiff"), QStringLiteral("image/webp")};
            if (images.contains(textAt(info, "mime"))) {
                const QUrl thumb(textAt(info, "thumburl"));
                if (!thumb.isEmpty()) {
                    record.imageUrl = thumb;
                    record.declaredSize = sizeFrom(info, "thumbwidth", "thumbheight");
                } else {
                    record.imageUrl = QUrl(textAt(info, "url"));
                    record.declaredSize = sizeFrom(info, "width", "height");
                }
            }
            result.records.append(record);
        }
        if (const Json& next = member(body, "continue"); next.is_object()) {
            QUrlQuery cursor;
            for (const auto& [key, value] : next.items()) {
                if (value.is_string()) {
                    cursor.addQueryItem(fromUtf8(key), fromUtf8(value.get<std::string>()));
                }
            }
            result.cursor = cursor.toString(QUrl::FullyEncoded);
            result.more = !result.cursor.isEmpty() && result.cursor.size() <= maxCursorLength;
        }
        return result;
    }

    static constexpr qsizetype maxCursorLength = 1000;

private:
    // A detail of a painting is no painting on the wall.
    static bool isDetail(const QString& fileTitle, const QStringList& categories) {
        static const QRegularExpression detail(QStringLiteral("\\bdetails?\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        return detail.match(fileTitle).hasMatch() ||
               std::any_of(categories.cbegin(), categories.cend(), [](const QString& category) {
                   return category.startsWith(QLatin1String("Details of"), Qt::CaseInsensitive);
               });
    }
    // "Paintings in the National Gallery, London" names where the painting hangs.
    static QString holdingMuseumOf(const QStringList& categories) {
        static const QRegularExpression hangsIn(QStringLiteral("^Paintings in (?:the )?(.+)$"));
        for (const QString& category : categories) {
            const QRegularExpressionMatch match = hangsIn.match(category.trimmed());
            if (match.hasMatch()) {
                return match.captured(1);
            }
        }
        return {};
    }
};

} // namespace

QUrl MuseumSource::detailUrl(const QString&) const {
    return {};
}
std::optional<MuseumRecord> MuseumSource::parseDetail(const Json&) const {
    return std::nullopt;
}

QString plainTextFrom(const QString& markup) {
    constexpr qsizetype longest = 4000;
    QString text = markup.left(longest * 4);
    static const QRegularExpression paragraph(QStringLiteral("<\\s*(br|/p|/div|/li)\\b[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,7}|#x[0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    text.replace(paragraph, QStringLiteral("\n\n"));
    text.remove(tag);
    QString decoded;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += QStringView(text).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString name = match.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x"))) {
            code = name.mid(2).toUInt(nullptr, 16);
        } else if (name.startsWith(u'#')) {
            code = name.mid(1).toUInt();
        } else {
            static const QHash<QString, char32_t> named{
                {QStringLiteral("amp"), u'&'},      {QStringLiteral("lt"), u'<'},
                {QStringLiteral("gt"), u'>'},       {QStringLiteral("quot"), u'"'},
                {QStringLiteral("apos"), u'\''},    {QStringLiteral("nbsp"), 0xA0},
                {QStringLiteral("rsquo"), 0x2019},  {QStringLiteral("lsquo"), 0x2018},
                {QStringLiteral("rdquo"), 0x201D},  {QStringLiteral("ldquo"), 0x201C},
                {QStringLiteral("ndash"), 0x2013},  {QStringLiteral("mdash"), 0x2014},
                {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("eacute"), 0xE9},
                {QStringLiteral("egrave"), 0xE8}};
            code = named.value(name, 0);
        }
        // Control characters and what is no character at all are left out.
        if (code >= 0x20 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            decoded += QString::fromUcs4(&code, 1);
        }
    }
    decoded += QStringView(text).mid(from);
    QStringList paragraphs;
    for (const QString& part : decoded.split(QStringLiteral("\n\n"))) {
        if (const QString simple = part.simplified(); !simple.isEmpty()) {
            paragraphs.append(simple);
        }
    }
    QString result = paragraphs.join(QStringLiteral("\n\n"));
    if (result.size() > longest) {
        result = result.left(longest).trimmed() + u'\u2026';
    }
    return result;
}

QUrl museumPageUrl(const QString& text, const QString& domain) {
    const QUrl url(text, QUrl::StrictMode);
    if (!isOpenablePageUrl(url) || url.port(443) != 443) {
        return {};
    }
    const QString host = url.host().toLower();
    return host == domain || host.endsWith(u'.' + domain) ? url : QUrl();
}

bool sameHttpsOrigin(const QUrl& url, const QUrl& base) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(base) &&
           url.userInfo().isEmpty();
}

bool MuseumSource::isAllowed(const QUrl& url) const {
    return sameHttpsOrigin(url, _endpoints.api) || sameHttpsOrigin(url, _endpoints.images);
}

QStringList MuseumSource::hosts() const {
    QStringList hosts{_endpoints.api.host()};
    if (!hosts.contains(_endpoints.images.host())) {
        hosts.append(_endpoints.images.host());
    }
    return hosts;
}

MuseumEndpoints metEndpoints() {
    return {QUrl(QStringLiteral("https://collectionapi.metmuseum.org/public/collection/v1")),
            QUrl(QStringLiteral("https://images.metmuseum.org"))};
}

MuseumEndpoints aicEndpoints() {
    return {QUrl(QStringLiteral("https://api.artic.edu/api/v1")), QUrl(QStringLiteral("https://www.artic.edu/iiif/2"))};
}

MuseumEndpoints cmaEndpoints() {
    return {QUrl(QStringLiteral("https://openaccess-api.clevelandart.org/api")),
            QUrl(QStringLiteral("https://openaccess-cdn.clevelandart.org"))};
}

MuseumEndpoints smkEndpoints() {
    return {QUrl(QStringLiteral("https://api.smk.dk/api/v1")), QUrl(QStringLiteral("https://iip.smk.dk/iiif/jp2"))};
}

MuseumEndpoints commonsEndpoints() {
    return {QUrl(QStringLiteral("https://commons.wikimedia.org/w/api.php")),
            QUrl(QStringLiteral("https://upload.wikimedia.org"))};
}

std::unique_ptr<MuseumSource> makeMetSource(MuseumEndpoints endpoints) {
    return std::make_unique<MetSource>(std::move(endpoints));
}
std::unique_ptr<MuseumSource> makeAicSource(MuseumEndpoints endpoints) {
    return std::make_unique<AicSource>(std::move(endpoints));
}
std::unique_ptr<MuseumSource> makeCmaSource(MuseumEndpoints endpoints) {
    return std::make_unique<CmaSource>(std::move(endpoints));
}
std::unique_ptr<MuseumSource> makeSmkSource(MuseumEndpoints endpoints) {
    return std::make_unique<SmkSource>(std::move(endpoints));
}
std::unique_ptr<MuseumSource> makeCommonsSource(MuseumEndpoints endpoints) {
    return std::make_unique<CommonsSource>(std::move(endpoints));
}

std::vector<std::unique_ptr<MuseumSource>> makeSources(const QHash<QString, MuseumEndpoints>& endpoints) {
    const auto at = [&endpoints](const char* id, MuseumEndpoints fallback) {
        return endpoints.value(QLatin1String(id), std::move(fallback));
    };
    std::vector<std::unique_ptr<MuseumSource>> sources;
    sources.push_back(makeMetSource(at("met", metEndpoints())));
    sources.push_back(makeAicSource(at("aic", aicEndpoints())));
    sources.push_back(makeCmaSource(at("cma", cmaEndpoints())));
    sources.push_back(makeSmkSource(at("smk", smkEndpoints())));
    sources.push_back(makeCommonsSource(at("commons", commonsEndpoints())));
    return sources;
}

QStringList museumIds() {
    return {QStringLiteral("met"), QStringLiteral("aic"), QStringLiteral("cma"), QStringLiteral("smk"),
            QStringLiteral("commons")};
}

QString museumName(const QString& museum) {
    if (museum == u"met") {
        return QStringLiteral("The Metropolitan Museum of Art, New York");
    }
    if (museum == u"aic") {
        return QStringLiteral("Art Institute of Chicago");
    }
    if (museum == u"cma") {
        return QStringLiteral("The Cleveland Museum of Art");
    }
    if (museum == u"smk") {
        return QStringLiteral("SMK – National Gallery of Denmark, Copenhagen");
    }
    if (museum == u"commons") {
        return QStringLiteral("Wikimedia Commons");
    }
    return {};
}

bool isSafeObjectId(const QString& id) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}$"));
    return safe.match(id).hasMatch();
}

} // namespace velanto
