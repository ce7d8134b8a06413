/*
 * Evaluates both condition bundles against the live map through TutorialConditionWorld, so results
 * can change from one call to the next. The bundles share the helpers below but count differently:
 * a conditional tutorial adds cities and factories together, while a game conditional tests them
 * apart. A conditional tutorial also refuses while another map tutorial is pending, and hands its
 * own to TutorialQueue when everything passes.
 */
#include "tutorials/conditions/conditional_tutorial.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "tutorials/conditions/tutorial_condition_world.h"
#include "tutorials/data/tutorial_asset_reading.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {
namespace {

using World = TutorialConditionWorld;

// A minimum of 0 or less switches the test off.
bool AtLeast(std::int32_t minimum, int count) {
    return minimum <= 0 || count >= minimum;
}

bool ObjectiveComplete(std::int32_t objectiveId) {
    return objectiveId == 0 || World::IsObjectiveFullyComplete(objectiveId);
}

void ReadFlagConditions(const engine::FieldReader& r, TutorialFlagCondition& out) {
    // An explicit null in the data counts as absent, so the condition keeps its defaults instead
    // of reading from a null.
    if (r.Has("flagConditions") && !r.json().at("flagConditions").is_null())
        out.Read(r.Child("flagConditions"));
}

}  // namespace

bool ConditionalTutorial::AreConditionsMet() const {
    if (World::IsMapTutorialQueuedOrRunning()) return false;
    if (!mustBeConnected.empty() && !World::IsConnected(mustBeConnected)) return false;
    if (!flagConditions.CheckCondition()) return false;
    // With a minimum of 3, two cities and one factory pass here; the same map fails a
    // GameConditional with minCitiesConnected at 3.
    if (!AtLeast(minCitiesConnected, World::CountConnectedCities() + World::CountConnectedFactories()))
        return false;
    if (!AtLeast(minTotalTiles, World::GetTotalTileCount())) return false;
    if (!ObjectiveComplete(objectiveIDIsComplete)) return false;
    // An empty list passes.
    return std::all_of(extraConditions.begin(), extraConditions.end(),
                       [](const std::shared_ptr<ITutorialCondition>& c) { return c->CanPlay(); });
}

bool ConditionalTutorial::AttemptShowTutorial() const {
    // CanPlay is false without a tutorial, so the queue is never handed a null one from here.
    if (!CanPlay()) return false;
    TutorialQueue::QueueTutorial(tutorialToPlay);
    return true;
}

void ConditionalTutorial::Read(const engine::FieldReader& r) {
    const std::string path = r.Get<std::string>("tutorialToPlay", "");
    // An empty or absent path is accepted and leaves the tutorial unset, which makes the bundle
    // unplayable; only a path that fails to load is an error.
    if (!path.empty()) {
        tutorialToPlay = engine::Resources::Load<TutorialData>(path);
        if (!tutorialToPlay) r.Fail("tutorialToPlay", "no tutorial '" + path + "'");
    }
    ReadFlagConditions(r, flagConditions);
    r.Read("minCitiesConnected", minCitiesConnected);
    r.Read("minTotalTiles", minTotalTiles);
    r.Read("mustBeConnected", mustBeConnected);
    r.Read("objectiveIDIsComplete", objectiveIDIsComplete);
    extraConditions =
        tutorial_reading::ReadSubAssets<ITutorialCondition>(r, "extraConditions", "tutorial condition");
}

bool GameConditional::AreRequiredCitiesConnected() const {
    // Every listed location must be connected; an empty list passes.
    return std::all_of(mustBeConnected.begin(), mustBeConnected.end(),
                       [](const std::string& location) { return World::IsConnected(location); });
}

// Pending map tutorials are not looked at, so a caller that must wait for them has to check that
// itself.
bool GameConditional::AreConditionsMet() const {
    return AreRequiredCitiesConnected() && flagConditions.CheckCondition() &&
           AtLeast(minCitiesConnected, World::CountConnectedCities()) &&
           AtLeast(minPortsConnected, World::CountConnectedFactories()) &&
           AtLeast(minTotalTiles, World::GetTotalTileCount()) && ObjectiveComplete(objectiveIDIsComplete);
}

void GameConditional::Read(const engine::FieldReader& r) {
    ReadFlagConditions(r, flagConditions);
    r.Read("minCitiesConnected", minCitiesConnected);
    r.Read("minPortsConnected", minPortsConnected);
    r.Read("minTotalTiles", minTotalTiles);
    r.Read("mustBeConnected", mustBeConnected);
    r.Read("objectiveIDIsComplete", objectiveIDIsComplete);
}

}  // namespace sy
