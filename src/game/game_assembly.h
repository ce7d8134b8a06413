#pragma once
// GameAssembly: the one place that joins the game's modules for a run. Before the first scene loads it
// registers the round parts of the modules above the round and installs every link between them (the map's
// sounds, the round flow and the pickups' rewards, the tutorials' doors to the map, the objectives and the
// shop, the platform's services, the automated player's switch, remote configuration) and has the World
// scene's map assembled at each load (with its factories' doors and its bridges' effects). It owns the
// device's effects quality for the run and hands it to every round, the map and the persistent objects that
// register with or ask it (the effects-quality controller, the frame rate, the settings window). It holds the
// links that are objects for as long as it lives. The game's entry point makes one for the run; tests install
// the links they need themselves. It also runs the boot's steps around the first scene's load and starts what
// the command line asks for (a headless level, the automated player).
#include <memory>

#include "autoplay/auto_play_boot.h"
#include "economy/purchase/purchases.h"
#include "engine/event/event.h"
#include "presentation/audio/map/map_sound_cues_link.h"
#include "tiles/round_to_map_handover.h"
#include "trains/environment/device_effects_quality.h"
#include "tutorials/links/map_location_services_link.h"
#include "tutorials/links/map_tutorial_queue_link.h"
#include "tutorials/links/objective_tutorials_link.h"
#include "tutorials/links/tutorial_map_facts_link.h"
#include "tutorials/links/tutorial_map_services_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/links/ui_shop_signals_link.h"

namespace engine {
class Engine;
}

namespace sy::objectives {
struct ObjectiveSeams;
}

namespace sy {

class GameAssembly {
  public:
    GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;
    /// Unsets the links it holds where they are still current.
    ~GameAssembly();

    /// Installs the links for the rest of the run, on `eng` (before the first scene loads).
    void Install(engine::Engine& eng);
    /// Starts what the command line asks for once the first scene has loaded: the boot's first-playable
    /// decision, a headless level, the developer's pointer, the automated player. First it takes the advert
    /// service the first scene made into the run's purchases.
    void AfterFirstSceneLoad(engine::Engine& eng);
    /// Registers what the game's scenes and clips need of the modules before any of them loads (the
    /// lighting's animated fields, the loading scene's level loader); again is harmless.
    static void RegisterRunWide();

    /// Registers the round parts of the modules above the round (their screens, view, sounds, tutorials,
    /// the way back to the map), so every round the assembly builds has them, handed `tutorials` (which
    /// must outlive the rounds), `roundToMap`, where each round leaves what the next map shows (it must
    /// outlive the rounds too), `autoPlay`, whose summary of an automated run joins each round (none in
    /// tests), and the run's `purchases` (none in tests that buy nothing; they must outlive the rounds);
    /// again is harmless (the parts registered first stay).
    static void RegisterRoundParts(TutorialsRoundLink& tutorials, RoundToMapHandover& roundToMap,
                                   AutoPlayBoot* autoPlay = nullptr, economy::Purchases* purchases = nullptr);

  private:
    /// The device's effects quality for the run: the effects-quality controller registers with it, the
    /// rounds, the map and the settings window ask it. First, so it outlives every link below.
    DeviceEffectsQuality effectsQuality_;
    /// The run's purchases (the advert service they pay with), handed to every round and map.
    economy::Purchases purchases_;

    /// Hands the objectives' seams to the run's objective system and has the event dressing fill its part
    /// (both are made at boot, before the first scene); again is harmless.
    void JoinObjectives();

    /// What the objectives ask of the modules above them, for the run.
    std::shared_ptr<objectives::ObjectiveSeams> objectiveSeams_;
    /// The run's tutorials, handed to every round and map.
    TutorialsRoundLink tutorials_;
    TutorialMapServicesLink tutorialMapServices_;
    TutorialMapFactsLink tutorialMapFacts_;
    ObjectiveTutorialsLink objectiveTutorials_;
    UIShopSignalsLink shopSignals_;
    MapSoundCuesLink mapSounds_;
    MapLocationServicesLink locationServices_;
    /// The tutorial queue as the map's tutorial runner sees it.
    MapTutorialQueueLink mapTutorialQueue_;
    /// What the last round left for the next World scene, handed to the rounds and the maps.
    RoundToMapHandover roundToMap_;
    /// Has the World scene's map assembled at each load.
    engine::Subscription mapAssembly_;
    /// Joins the tutorials' facts to each assembled map.
    engine::Subscription mapFacts_;
    /// Finishes a headless level's round when the program quits first.
    engine::Subscription headlessRound_;
    AutoPlayBoot autoPlay_;
};

}  // namespace sy
