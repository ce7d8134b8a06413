/*
 * Points the camera at the average position of the new locations through the centerCamera hook,
 * with a screen anchor chosen by orientation. Without that hook, or with an empty list,
 * StartEffect does nothing.
 */
#include "tiles/editmode/edit_mode_new_location_effect_zoom_to_show_all.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_DATA_ASSET(EditModeNewLocationEffectZoomToShowAll);

namespace {

engine::Vector2 ReadPoint(const engine::FieldReader& r, const char* key, engine::Vector2 fallback) {
    // Fallbacks work per axis: a point that gives only "x" keeps the default y.
    if (!r.Has(key)) return fallback;
    const engine::FieldReader p = r.Child(key);
    return {p.Get<float>("x", fallback.x), p.Get<float>("y", fallback.y)};
}

}  // namespace

void EditModeNewLocationEffectZoomToShowAll::Read(const engine::FieldReader& r) {
    EditModeNewLocationEffect::Read(r);
    r.Read("zoomState", zoomState);
    if (r.Has("screenPosToCenter")) {
        const engine::FieldReader at = r.Child("screenPosToCenter");
        screenPosToCenter.landscape = ReadPoint(at, "landscape", screenPosToCenter.landscape);
        screenPosToCenter.portrait = ReadPoint(at, "portrait", screenPosToCenter.portrait);
    }
}

engine::Vector3 EditModeNewLocationEffectZoomToShowAll::CentreOf(
    const std::vector<MapTileLocation*>& locations) {
    engine::Vector3 sum(0.0f);
    int n = 0;
    // Null entries are neither summed nor counted: (0,0,0), null and (4,0,2) give (2,0,1). With
    // nothing counted the zero vector is returned, which avoids dividing by zero.
    for (const MapTileLocation* location : locations)
        if (location) {
            sum += location->transform().position();
            ++n;
        }
    return n > 0 ? sum / static_cast<float>(n) : sum;
}

void EditModeNewLocationEffectZoomToShowAll::StartEffect(const std::vector<MapTileLocation*>& locations) {
    const MapTileLocation::Services& s = MapTileLocation::services;
    if (!s.centerCamera || locations.empty()) return;
    // When no orientation hook is set, the screen is taken as landscape.
    const bool landscape = !s.screenIsLandscape || s.screenIsLandscape();
    s.centerCamera(CentreOf(locations), landscape ? screenPosToCenter.landscape : screenPosToCenter.portrait,
                   zoomState);
}

}  // namespace sy
