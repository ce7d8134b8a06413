#pragma once
// The map step components that point the player at locations: switch the map's screen state (and show
// the tutorial again over it), discover a city (out of the clouds), move the camera to a city, to the city
// the edit mode found cut off or to the city last tapped under the clouds, keep a cell in view for the
// step, focus a city as a tap would, play a city's preview bounce, and open an objective in a city. Each
// acts at its step's start on the map its host hands it; in a round they do nothing.
//
// Authored ("type" and fields):
//   TutorialStepComponentChangeStateWorldMap: "stateToSwitchTo", "tutorialOverState" ("MapTutorial")
//   TutorialStepComponentDiscoverLocation / FocusLocation / SelectLocation: "locationRef" ("cities/Bruges");
//     the focus components also "zoomSettings" (see tutorial_map_step_reading.h)
//   TutorialStepComponentFocusDisconnectedLocation / FocusLastClickedLocation: "zoomSettings"
//   TutorialStepComponentKeepCoordOnScreen: "coordToKeepOnScreen" {"c", "r"}, "safeAreaViewport"
//     {"x" left, "y" bottom, "z" right, "w" top} (0, 0, 1, 1)
//   TutorialStepComponentPreviewCity: "cityCoord" {"c", "r"}
//   TutorialStepComponentAddObjectiveToLocation: "location" ("cities/Mons")
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "playerdata/map_coord.h"
#include "tutorials/data/tutorial_step_component.h"
#include "ui/windows/state_manager.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace sy {

class CityLocation;

class TutorialStepComponentChangeStateWorldMap : public TutorialStepComponent {
  public:
    SimpleStateRef stateToSwitchTo;
    SimpleStateRef tutorialOverState{"MapTutorial"};

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

/// A step component that names one city by its resource path.
class TutorialStepComponentWithLocation : public TutorialStepComponent {
  public:
    std::string locationRef;
    /// The city, loaded on first use; null when it cannot be.
    std::shared_ptr<CityLocation> location();
    void Read(const engine::FieldReader& r) override;

  private:
    std::shared_ptr<CityLocation> _location;
};

class TutorialStepComponentDiscoverLocation : public TutorialStepComponentWithLocation {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
};

class TutorialStepComponentFocusLocation : public TutorialStepComponentWithLocation {
  public:
    CameraZoomSettings::ZoomAndPanSettings zoomSettings;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentSelectLocation : public TutorialStepComponentWithLocation {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
};

class TutorialStepComponentFocusDisconnectedLocation : public TutorialStepComponent {
  public:
    CameraZoomSettings::ZoomAndPanSettings zoomSettings;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentFocusLastClickedLocation : public TutorialStepComponent {
  public:
    CameraZoomSettings::ZoomAndPanSettings zoomSettings;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentKeepCoordOnScreen : public TutorialStepComponent {
  public:
    MapCoord coordToKeepOnScreen;
    engine::Vector4 safeAreaViewport{0.0f, 0.0f, 1.0f, 1.0f};
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentPreviewCity : public TutorialStepComponent {
  public:
    MapCoord cityCoord;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentAddObjectiveToLocation : public TutorialStepComponent {
  public:
    std::string location;
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;

  private:
    std::shared_ptr<CityLocation> loaded_;
};

}  // namespace sy
