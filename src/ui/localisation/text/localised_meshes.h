#pragma once
// LocalisedMeshes: a table of 3D text meshes (signs, city abbreviations on the map), one text per key and
// language like the other language tables, and per language a dictionary of the key's mesh. The meshes
// are laid out from the texts with the world text font when first asked for, then kept. `SetLang` (which
// the localisation calls on every mesh table) switches the texts and the dictionary together.
//
// Authored: "languages" (language table paths), "defaultFontSize" (2), "languageScaleOverride"
// ([{"language", "scale"}], by default Korean 0.95), "uvMapping" ({key: {"uv", "sideUV", "color"}}).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "ui/localisation/language/language_table.h"

namespace engine {
class FieldReader;
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class LocalisedMeshes : public engine::DataAsset, public LanguageTable {
  public:
    struct LanguageFontFloatPair {
        LanguageId language = LanguageId::Unknown;
        float value = 1.0f;
    };
    /// Authoring record of one key's mesh: colour and texture-coordinate overrides.
    struct MeshData {
        bool overrideUV = false;
        bool overrideColor = false;
        engine::Vector2 _uv{0.0f};
        engine::Color _vertColour = engine::Color::White();
        engine::Vector2 _sideUV{0.0f};

        engine::Vector2 uv() const { return _uv; }
        void SetUV(engine::Vector2 v) {
            _uv = v;
            _sideUV = v;
            overrideUV = true;
        }
        engine::Vector2 sideUV() const { return _sideUV; }
        void SetSideUV(engine::Vector2 v) { _sideUV = v; }
        engine::Color color() const { return _vertColour; }
        void SetColor(const engine::Color& c) {
            _vertColour = c;
            overrideColor = true;
        }
    };
    using MeshDictionary = std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>>;
    struct LanguageMeshDictionaries {
        LanguageId language = LanguageId::Unknown;
        MeshDictionary meshDict;
    };

    float defaultFontSize = 2.0f;
    std::vector<LanguageFontFloatPair> languageScaleOverride{{LanguageId::Korean, 0.95f}};
    std::vector<LanguageMeshDictionaries> meshDict;
    std::map<std::string, MeshData, std::less<>> uvMapping;

    void Read(const engine::FieldReader& r);
    /// Switches the texts, then the mesh dictionary; false, with a warning and the previous dictionary
    /// kept, when the table has no meshes for `language`.
    bool SetLang(LanguageId language);
    /// The key's mesh in the language in use (laid out on first use); null for a key the texts lack.
    std::shared_ptr<engine::Mesh> GetMesh(std::string_view key);
    const MeshData* GetMeshData(std::string_view key) const;
    LanguageMeshDictionaries* GetMeshDictForLanguage(LanguageId language);
    /// The material the meshes are drawn with (the world text font's atlas).
    std::shared_ptr<engine::Material> material() const;

  private:
    float ScaleFor(LanguageId language) const;
    LanguageMeshDictionaries* active_ = nullptr;
    mutable std::shared_ptr<engine::Material> material_;
};

}  // namespace sy
