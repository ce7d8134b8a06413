/*
 * Builds the 3D text meshes of a localised table on demand. Read loads the language tables and
 * opens one empty mesh dictionary beside each, SetLang points active_ at the dictionary of the
 * language in use, and GetMesh fills that dictionary key by key from the current texts. Until a
 * SetLang call finds its language there is no active dictionary and GetMesh returns null.
 */
#include "ui/localisation/text/localised_meshes.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh_builder.h"
#include "ui/localisation/language/language_id.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LocalisedMeshes);

void LocalisedMeshes::Read(const engine::FieldReader& r) {
    r.Read("defaultFontSize", defaultFontSize);
    for (const std::string& path : r.Get<std::vector<std::string>>("languages", {})) {
        std::shared_ptr<Language> table;
        if (engine::Resources::Exists(path)) table = engine::Resources::Load<Language>(path);
        if (!table) {
            engine::Log::Error("{0}: field 'languages': language table '{1}' not found", r.file(), path);
            continue;
        }
        // A path that fails to load adds to neither list, so languages and meshDict gain their
        // entries in pairs. active_ points into meshDict, so that vector must not grow once a
        // language has been set.
        languages.push_back(table);
        meshDict.push_back({table->language, {}});
    }
    if (r.Has("languageScaleOverride")) {
        // An authored list replaces the built-in one instead of adding to it: a list without
        // Korean puts Korean back at scale 1.
        languageScaleOverride.clear();
        for (const engine::FieldReader& e : r.Array("languageScaleOverride")) {
            const auto id = ParseLanguageName(e.Get<std::string>("language", ""));
            if (!id) {
                engine::Log::Error("{0}: field 'languageScaleOverride': unknown language '{1}'", r.file(),
                                   e.Get<std::string>("language", ""));
                continue;
            }
            languageScaleOverride.push_back({*id, e.Get<float>("scale", 1.0f)});
        }
    }
    if (!r.Has("uvMapping")) return;
    const engine::FieldReader mapping = r.Child("uvMapping");
    for (const auto& [key, value] : mapping.json().items()) {
        const engine::FieldReader entry = mapping.Child(key);
        MeshData data;
        // SetUV writes the side coordinate as well, so "sideUV" has to be applied after "uv" or
        // its own value would be lost.
        if (entry.Has("uv")) data.SetUV(entry.Get<engine::Vector2>("uv", {}));
        if (entry.Has("sideUV")) data.SetSideUV(entry.Get<engine::Vector2>("sideUV", {}));
        if (entry.Has("color")) data.SetColor(entry.Get<engine::Color>("color", engine::Color::White()));
        uvMapping[key] = data;
    }
}

bool LocalisedMeshes::SetLang(LanguageId language) {
    LanguageTable::SetLang(language);  // the texts follow where they can; the meshes decide the answer
    for (LanguageMeshDictionaries& dict : meshDict) {
        if (dict.language != language) continue;
        active_ = &dict;
        return true;
    }
    engine::Log::Warning(this, "Unable To find localised meshes for {0}", LanguageName(language));
    return false;
}

LocalisedMeshes::LanguageMeshDictionaries* LocalisedMeshes::GetMeshDictForLanguage(LanguageId language) {
    for (LanguageMeshDictionaries& d : meshDict) {
        if (d.language == language) return &d;
    }
    engine::Log::Warning(this, "Unable To find LanguageMeshDictionaries for {0}", LanguageName(language));
    return nullptr;
}

float LocalisedMeshes::ScaleFor(LanguageId language) const {
    // The first entry for a language wins; a language without one keeps the full size.
    for (const LanguageFontFloatPair& p : languageScaleOverride) {
        if (p.language == language) return p.value;
    }
    return 1.0f;
}

std::shared_ptr<engine::Mesh> LocalisedMeshes::GetMesh(std::string_view key) {
    if (!active_) return nullptr;
    if (const auto found = active_->meshDict.find(key); found != active_->meshDict.end())
        return found->second;
    const std::shared_ptr<engine::Font> font = engine::Font::Default();
    // Nothing is stored on this path, so a key that fails now is looked up afresh on the next
    // call.
    if (!font || !current() || !current()->HasKey(key)) return nullptr;
    engine::TextLayout layout;
    // Korean at the default settings with a font 50 pixels high gives 2 * 0.95 / 50, a character
    // size of 0.038.
    layout.characterSize = defaultFontSize * ScaleFor(active_->language) / font->pixelHeight();
    // An entry that authors only coordinates leaves overrideColor false and keeps the layout's own
    // colour.
    if (const MeshData* data = GetMeshData(key); data && data->overrideColor) layout.color = data->color();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetData(engine::BuildTextMesh(*font, Get(key), layout));
    mesh->name = std::string(key);
    active_->meshDict.emplace(std::string(key), mesh);
    return mesh;
}

const LocalisedMeshes::MeshData* LocalisedMeshes::GetMeshData(std::string_view key) const {
    const auto found = uvMapping.find(key);
    return found == uvMapping.end() ? nullptr : &found->second;
}

std::shared_ptr<engine::Material> LocalisedMeshes::material() const {
    if (!material_) {
        material_ = std::make_shared<engine::Material>("Sprites/Default");
        if (const auto font = engine::Font::Default()) material_->SetMainTexture(font->atlas());
    }
    return material_;
}

}  // namespace sy
