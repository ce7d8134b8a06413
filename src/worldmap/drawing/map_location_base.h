#pragma once
// MapLocationBase: how a location stands on the map: a small town on a round platform in the location's
// colour, its name on a plate above it, and below the name its row of stars (MapStarIndicators), one per
// level of the city, the earned ones gold. Label and stars turn to face the camera and are shown only while
// the location's cell is out of the clouds and the map is not being edited.
//
// The base shows the location's place in the network (its BaseState) and eases into a new state: grey
// while never connected, its own colours while connected, and a red pulse while it was connected but the
// layout being edited cuts it off.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class Mesh;
class TextMesh;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace sy {

class CityLocation;
class MapStarIndicators;
class MapTileLocation;

class MapLocationBase : public engine::Behaviour {
  public:
    static constexpr float LABEL_HEIGHT = 4.6f;
    static constexpr float LABEL_SIZE = 1.5f;
    static constexpr float STAR_SIZE = 0.45f;
    static constexpr float STAR_SPACING = 1.214f;
    /// How much larger the stars grow when the city is focused: a finger's width at 1280 x 720 when the
    /// map's camera has flown to the city.
    static constexpr float FOCUSED_STAR_SCALE = 2.6f;
    /// The chosen star is drawn this much larger.
    static constexpr float SELECTED_STAR_SCALE = 1.3f;

    /// Builds the town, label and stars for the location on this object (once).
    void Build(MapTileLocation& location);
    std::string labelText() const;
    int starCount() const { return stars_; }
    int earnedStars() const { return earned_; }

    /// A star was tapped (see MapStarIndicators::SelectedNewStar).
    void SelectedNewStar(int level);
    /// The location is focused in the location view: its star row opens, and only then do its stars take
    /// taps (a tap on the map otherwise reaches the location under them).
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }
    /// The star drawn as chosen (the city's chosen level, clamped into the row); -1 without stars.
    int selectedStar() const;
    /// The row of stars over the name.
    engine::Ref<MapStarIndicators> stars;
    /// The label is turned parallel to the main camera's picture after every frame, until something else
    /// on the map (a billboard of the map's camera dressing) takes the turning over.
    bool turnLabelToCamera = true;
    engine::GameObject* label() const { return label_.Get(); }
    /// The name on the plate.
    engine::TextMesh* nameText() const;
    /// The label stays off while set (a picture of the track is being taken).
    bool labelHidden = false;
    /// The city's preview: its town and its label bounce once, to draw the eye to it.
    void PlayPreview();
    bool IsPreviewing() const { return previewTime_ >= 0.0f; }
    static constexpr float PREVIEW_SECONDS = 0.8f;
    static constexpr float PREVIEW_SCALE = 0.35f;
    /// Shows the name the scene's location looks give now (after a language change), with its plate
    /// refitted.
    void RefreshLabel();
    /// A custom objective's looks while it runs here: `town` in place of the town and `plate` in place of
    /// the name plate, stretched to the name (its mesh spans -1..1); a null mesh brings back the own one.
    void ShowCustomLocation(std::shared_ptr<engine::Mesh> town, std::shared_ptr<engine::Mesh> plate);
    void HideCustomLocation() { ShowCustomLocation(nullptr, nullptr); }
    /// The text a custom plate is stretched to (another line shown in place of the name); null: the name.
    void FitCustomPlateTo(engine::TextMesh* shown);
    bool ShowsCustomTown() const { return normalTown_ != nullptr; }
    bool ShowsCustomPlate() const { return normalPlate_ != nullptr; }
    /// The lowest level the city's current objective allows (set by the objective system's side; 0 when
    /// nothing is set). The city asks it as the data the map and the round share, outside any scene.
    static std::function<int(const CityLocation&)>& MinimumAllowedLevel();
    /// The map's edit mode opened (true) or closed (false): the labels hide while it is open. The edit
    /// mode raises it; every base listens from its Build.
    static engine::Event<bool>& OnMapEditModeChanged();
    /// The screen rectangle names are not drawn over (the tile drawer's strip, which the map's names would
    /// otherwise draw on): a name whose plate reaches into it hides. None when null.
    static void SetLabelCover(engine::ui::RectTransform* cover);
    bool labelCovered() const { return covered_; }
    bool labelsHiddenForEditMode() const { return editing_; }
    /// The tint the town shows now (it eases toward its state's tint).
    engine::Color townTint() const { return tint_; }
    /// The tint of a base state at `seconds` into its pulse: grey, white (the own colours) or a red pulse.
    static engine::Color TintOf(int baseState, float seconds);
    /// How fast the tint eases toward its state's, per second, and the error pulse's rate in Hz.
    static constexpr float TINT_EASE_PER_SECOND = 8.0f;
    static constexpr float ERROR_PULSE_HZ = 1.5f;
    static engine::Event<int>& OnLowerDifficultyBlockedByObjective();

  protected:
    void LateUpdate() override;

  private:
    /// Shows or hides the town and its label (the fog tells when its clouds move); a location not yet
    /// discovered never shows its label.
    void SetVisible(bool visible);
    void ApplyLabelVisibility();
    bool UnderLabelCover() const;
    void ApplyBaseState(float dt);

    engine::Ref<MapTileLocation> location_;
    engine::Ref<engine::GameObject> town_;
    engine::Ref<engine::GameObject> label_;
    std::string ShownName(const MapTileLocation& location) const;

    engine::Ref<engine::TextMesh> text_;
    engine::Ref<engine::TextMesh> plateFitsTo_;
    engine::Ref<engine::GameObject> plate_;
    /// The own meshes while custom ones are shown (null while the own ones are).
    std::shared_ptr<engine::Mesh> normalTown_;
    std::shared_ptr<engine::Mesh> normalPlate_;
    void FitCustomPlate();
    int stars_ = 0;
    int earned_ = 0;
    bool focused_ = false;
    bool lookApplied_ = false;
    bool editing_ = false;
    bool covered_ = false;
    float plateHalfHeight_ = 0.0f;
    engine::Color tint_{0.72f, 0.72f, 0.72f, 1.0f};
    float pulseTime_ = 0.0f;
    engine::Subscription editModeChanged_;
    bool fogVisible_ = true;
    engine::Subscription fogUpdated_;
    /// Seconds into the preview bounce, or -1 while none plays; the poses it scales.
    float previewTime_ = -1.0f;
    engine::Vector3 townScale_{1.0f};
    engine::Vector3 labelScale_{1.0f};
    void StepPreview(float dt);
};

}  // namespace sy
