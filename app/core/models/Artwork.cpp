// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Artwork.h"

namespace velanto {

Json Artwork::toJson() const {
    Json j = Json::object();
    j["id"] = toUtf8(id);
    j["title"] = toUtf8(title);
    j["artist"] = toUtf8(artist);
    j["year"] = toUtf8(year);
    j["medium"] = toUtf8(medium);
    j["museum"] = toUtf8(museum);
    if (assetPath) {
        j["assetPath"] = toUtf8(*assetPath);
    }
    if (localFilePath) {
        j["localFilePath"] = toUtf8(*localFilePath);
    }
    if (focalX) {
        j["focalX"] = *focalX;
    }
    if (focalY) {
        j["focalY"] = *focalY;
    }
    j["orientation"] = std::string(enumName(orientation));
    j["aspectRatio"] = aspectRatio;
    if (isUserCustom) {
        j["isUserCustom"] = true;
    }
    return j;
}

std::optional<Artwork> Artwork::fromJson(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    Artwork a;
    for (auto [key, field] : {std::pair{"id", &a.id}, {"title", &a.title}, {"artist", &a.artist}}) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string()) {
            return std::nullopt;
        }
        *field = fromUtf8(it->get_ref<const std::string&>());
    }
    using namespace json_read;
    const bool ok = text(object, "year", a.year) && text(object, "medium", a.medium) &&
                    text(object, "museum", a.museum) && optionalText(object, "assetPath", a.assetPath) &&
                    optionalText(object, "localFilePath", a.localFilePath) &&
                    optionalNumber(object, "focalX", a.focalX) && optionalNumber(object, "focalY", a.focalY) &&
                    number(object, "aspectRatio", a.aspectRatio) && boolean(object, "isUserCustom", a.isUserCustom);
    if (!ok) {
        return std::nullopt;
    }
    a.orientation = enumFromJson(object, "orientation", ArtworkOrientation::landscape);
    return a;
}

} // namespace velanto
