// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// velanto-render: one framed painting to a PNG.
//   velanto-render --artwork <catalogue id | image file> [--settings '<json>'] [--size 1920x1080]
//                  [--dpr 1] [--hour 12] [--preview-width 640] [--quality 80] --out frame.png|frame.jpg
#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"
#include "presentation/views/FrameComposer.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTime>
#include <cstdio>

using namespace velanto;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption artworkOpt("artwork", "Catalogue id or image file.", "artwork");
    const QCommandLineOption settingsOpt("settings", "Frame settings as JSON (missing keys keep defaults).", "json",
                                         "{}");
    const QCommandLineOption sizeOpt("size", "Logical size, WIDTHxHEIGHT.", "size", "1920x1080");
    const QCommandLineOption dprOpt("dpr", "Device pixel ratio.", "ratio", "1");
    const QCommandLineOption hourOpt("hour", "Local hour of day, 0..23.", "hour",
                                     QString::number(QTime::currentTime().hour()));
    const QCommandLineOption outOpt("out", "Image file to write; the suffix picks the format (.png, .jpg).", "file");
    const QCommandLineOption previewOpt("preview-width", "Scale the rendered frame down to this width.", "pixels");
    const QCommandLineOption qualityOpt("quality", "JPEG quality, 1..100.", "quality", "90");
    parser.addOptions({artworkOpt, settingsOpt, sizeOpt, dprOpt, hourOpt, outOpt, previewOpt, qualityOpt});
    parser.process(app);

    auto fail = [](const char* message) {
        std::fprintf(stderr, "velanto-render: %s\n", message);
        return 2;
    };
    if (!parser.isSet(artworkOpt) || !parser.isSet(outOpt))
        return fail("--artwork and --out are required");

    const QString which = parser.value(artworkOpt);
    std::optional<Artwork> artwork;
    for (const Artwork& a : builtInCatalogue())
        if (a.id == which)
            artwork = a;
    if (!artwork) {
        if (!QFileInfo::exists(which))
            return fail("no catalogue entry or file of that name");
        Artwork a;
        a.id = QFileInfo(which).completeBaseName();
        a.title = a.id;
        a.localFilePath = QFileInfo(which).absoluteFilePath();
        a.isUserCustom = true;
        artwork = a;
    }

    // Settings given as JSON lay over the defaults, so a short object is enough.
    Json settingsJson = FrameSettings::defaults().toJson();
    try {
        const Json given = Json::parse(parser.value(settingsOpt).toStdString());
        if (!given.is_object())
            return fail("--settings must be a JSON object");
        for (auto it = given.begin(); it != given.end(); ++it)
            settingsJson[it.key()] = it.value();
    } catch (const Json::exception&) {
        return fail("--settings is not valid JSON");
    }
    const std::optional<FrameSettings> settings = FrameSettings::fromJson(settingsJson);
    if (!settings)
        return fail("--settings has a field of the wrong type");

    const QStringList dims = parser.value(sizeOpt).split(u'x');
    bool okW = false, okH = false, okR = false, okHour = false;
    const int w = dims.size() == 2 ? dims[0].toInt(&okW) : 0;
    const int h = dims.size() == 2 ? dims[1].toInt(&okH) : 0;
    const double dpr = parser.value(dprOpt).toDouble(&okR);
    const int hour = parser.value(hourOpt).toInt(&okHour);
    if (!okW || !okH || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return fail("--size must be WIDTHxHEIGHT, each 1..16384");
    if (!okR || dpr <= 0 || dpr > 4)
        return fail("--dpr must be above 0 and at most 4");
    if (!okHour || hour < 0 || hour > 23)
        return fail("--hour must be 0..23");

    bool okPreview = true, okQuality = false;
    const int preview = parser.isSet(previewOpt) ? parser.value(previewOpt).toInt(&okPreview) : 0;
    const int quality = parser.value(qualityOpt).toInt(&okQuality);
    if (!okPreview || preview < 0 || preview > 16384)
        return fail("--preview-width must be 1..16384");
    if (!okQuality || quality < 1 || quality > 100)
        return fail("--quality must be 1..100");

    QImage frame = renderFramedPainting(*artwork, *settings, QSize(w, h), dpr, hour);
    if (preview > 0 && preview < frame.width())
        frame = frame.scaledToWidth(preview, Qt::SmoothTransformation);
    const QString out = parser.value(outOpt);
    const QString suffix = QFileInfo(out).suffix().toLower();
    const QByteArray format = suffix == u"jpg" || suffix == u"jpeg" ? "JPEG" : "PNG";
    // JPEG has no alpha; the frame is opaque anyway.
    if (format == "JPEG")
        frame = frame.convertToFormat(QImage::Format_RGB32);
    if (!frame.save(out, format.constData(), format == "JPEG" ? quality : -1))
        return fail("could not write the image");
    return 0;
}
