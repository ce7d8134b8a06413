/*
 * Puts a version text on a label whenever the component is enabled. OnEnable first tries the cloud
 * manifest and, when that yields nothing, falls back to the application version and the stored
 * build number. Both routes end in TextFor, which fills the same localised format, so one
 * translation serves either.
 */
#include "roundscreens/hud/labels/game_version_label.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/ui/text/text.h"
#include "playerdata/device/build_versions_data.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(GameVersionLabel);

namespace {

// A broken translation must not cost the screen its version, so a format error is logged and a
// plain built-in layout is used.
std::string Formatted(const std::string& format, const std::string& a, const std::string& b) {
    try {
        return fmt::format(fmt::runtime(format), a, b);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("GameVersionLabel: bad format \"{0}\": {1}", format, e.what());
        return a + " (" + b + ")";
    }
}

/// The manifest's commit and build, when it is JSON holding both as texts.
bool ReadManifest(const std::string& text, std::string& commit, std::string& build) {
    if (text.empty()) return false;
    // With exceptions turned off, malformed text yields a discarded value, which is_object()
    // rejects along with arrays and plain numbers.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("buildNumber") || !json.contains("scmCommitId")) return false;
    // A build number written as 42 without quotes is accepted too: dump() turns it into the text
    // 42.
    const auto asText = [](const nlohmann::json& v) {
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    // An id shorter than seven characters is kept whole; 0123456789 becomes 0123456.
    commit = asText(json["scmCommitId"]).substr(0, 7);
    build = asText(json["buildNumber"]);
    return true;
}

}  // namespace

std::string GameVersionLabel::TextFor(const std::string& format, const std::string& manifest,
                                      const std::string& version, int buildNumber) {
    std::string commit, build;
    if (ReadManifest(manifest, commit, build)) return Formatted(format, commit, build);
    return Formatted(format, version, std::to_string(buildNumber));
}

bool GameVersionLabel::ShowCloudBuildVersionNumber() {
    const BuildVersionsData* data = BuildVersionsData::instance();
    if (!data || !data->isCloudBuild || !engine::Resources::Exists(CLOUD_MANIFEST_RESOURCE)) return false;
    const std::shared_ptr<engine::TextAsset> manifest = engine::Resources::LoadText(CLOUD_MANIFEST_RESOURCE);
    std::string commit, build;
    if (!manifest || !ReadManifest(manifest->text, commit, build)) return false;
    // The manifest has just been read successfully, so TextFor won't reach the empty version and
    // the 0 passed as fallbacks.
    if (engine::ui::Text* text = label.Get()) text->SetText(TextFor(FormatText(), manifest->text, "", 0));
    return true;
}

std::string GameVersionLabel::FormatText() const {
    return Localisation::HasString(formatKey) ? Localisation::GetString(formatKey) : "{0} ({1})";
}

void GameVersionLabel::OnEnable() {
    if (ShowCloudBuildVersionNumber()) return;
    const BuildVersionsData* data = BuildVersionsData::instance();
    // Without build data the number shown is 0.
    if (engine::ui::Text* text = label.Get())
        text->SetText(
            TextFor(FormatText(), "", engine::Application::version(), data ? data->buildNumber : 0));
}

}  // namespace sy
