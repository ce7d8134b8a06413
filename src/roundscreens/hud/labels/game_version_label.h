#pragma once
// GameVersionLabel: the build's version on a screen, from a localised format with {0} and {1}: a cloud
// build shows its commit (seven characters) and build number from the manifest the build service adds;
// any other build, or one whose manifest is missing or incomplete, shows the application's version and
// the build number.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

class GameVersionLabel : public engine::Behaviour {
  public:
    /// Where the build service puts its manifest (a JSON text resource).
    static constexpr const char* CLOUD_MANIFEST_RESOURCE = "build/cloud_build_manifest";

    engine::Ref<engine::ui::Text> label;
    /// A localisation key of the format; "{0} ({1})" when the tables lack it.
    std::string formatKey = "UI_Version";

    /// The label's text for a manifest text (empty for none) and the fallback version and build.
    static std::string TextFor(const std::string& format, const std::string& manifest,
                               const std::string& version, int buildNumber);
    /// True when the manifest had both keys and was shown.
    bool ShowCloudBuildVersionNumber();

  protected:
    void OnEnable() override;

  private:
    std::string FormatText() const;
};

}  // namespace sy
