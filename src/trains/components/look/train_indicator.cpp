/*
 * Shows where a train is bound with two spawned objects: an indicator picked by destination and a
 * sign carrying the destination's label. Nothing is spawned until the train is initialised; from
 * then on, events from the train and its engine drive the animators' flags, and a new target
 * rebuilds both objects. The objects and their parts are held by references that are checked
 * before use, so an update with nothing spawned does no harm. Hiding is counted, so several
 * callers can ask for it at once.
 */
#include "trains/components/look/train_indicator.h"

#include "engine/anim/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "engine/text/text_mesh.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainIndicator);

namespace {

template <typename T>
T* FirstInHierarchy(engine::GameObject& go) {
    // The object itself is tried before its children, so a component on the root wins.
    if (T* t = go.GetComponent<T>()) return t;
    return go.GetComponentInChildren<T>(true);
}

}  // namespace

Train* TrainIndicator::owner() const {
    // Null when detached or when the host's behaviour is not a Train; callers then do nothing.
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

void TrainIndicator::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>& data) {
    componentData = std::dynamic_pointer_cast<ComponentTrainIndicator>(data);
    // Only stores the data and waits: the destination and locomotive are first read after
    // initialisation.
    postInitialiseSubscription_ = t.OnPostInitialise().Subscribe([this] { HandlePostInitialise(); });
}

void TrainIndicator::HandlePostInitialise() {
    postInitialiseSubscription_.Reset();
    Train* t = owner();
    if (!t) return;
    trackChangedSubscription_ = t->OnTrainTrackChanged.Subscribe(
        [this](Train& tr, Track* track, Heading h) { UpdateTrackChanged(tr, track, h); });
    targetChangedSubscription_ = t->OnTrainTargetTrackChanged.Subscribe(
        [this](Train& tr, const Destination& d) { UpdateTrainTarget(tr, d); });
    if (TrainEngine* e = t->engine()) {
        stoppedSubscription_ = e->OnTrainStopped.Subscribe([this] {
            // The owner is looked up when the event fires rather than captured, so a stop after
            // detaching changes nothing.
            if (Train* tr = owner()) UpdateIndicator(*tr);
        });
        restartedSubscription_ = e->OnTrainRestarted.Subscribe([this] {
            if (Train* tr = owner()) UpdateIndicator(*tr);
        });
    }
    UpdateIndicator(*t);
    RemoveOldTrainIndicators();
    CreateNewTrainIndicators(*t);
    // Sets the connected flags on the objects just made, as no track change need follow. The track
    // and heading passed are placeholders the method does not read.
    UpdateTrackChanged(*t, nullptr, Heading::Right);
}

void TrainIndicator::CleanUp() {
    // Subscriptions go before the objects, so no late event can rebuild them after the removal
    // below.
    postInitialiseSubscription_.Reset();
    trackChangedSubscription_.Reset();
    targetChangedSubscription_.Reset();
    stoppedSubscription_.Reset();
    restartedSubscription_.Reset();
    RemoveOldTrainIndicators();
}

// Spawns both objects and fills the references the update methods use. It does not clear old ones,
// so RemoveOldTrainIndicators has to run first or the earlier objects would be left behind without
// a reference.
void TrainIndicator::CreateNewTrainIndicators(Train& t) {
    const Destination& destination = t.destination();
    engine::Transform* locomotive = t.Locomotive() ? &t.Locomotive()->transform() : nullptr;
    const ComponentTrainIndicator* data = componentData.get();

    // Null both without data and for a destination that is not in the list; either way the
    // indicator is left out and an error is logged.
    const DestinationAssetPair* pair =
        data ? FindDestinationAsset(data->destinationIndicators, destination) : nullptr;
    std::shared_ptr<engine::Prefab> indicator =
        pair ? engine::Resources::Load<engine::Prefab>(pair->asset) : nullptr;
    if (indicator) {
        engine::GameObject& go = engine::Instantiate(*indicator, locomotive);
        // Parented to the locomotive and placed on it. Without a locomotive it has no parent and
        // stays where it was instantiated.
        if (locomotive) go.transform().SetPosition(locomotive->position());
        indicatorObject = go.transform();
        if (engine::Animator* a = FirstInHierarchy<engine::Animator>(go)) indicatorAnimator = *a;
    } else {
        // Does not return: the sign can still show the destination without an indicator.
        engine::Log::Error(
            "Attempting to create a destination indicator with no available indicator for "
            "destination: {0}",
            destination.ToString());
    }

    // A data asset that names no sign of its own gets the shipped one.
    const std::string signPath = data && !data->trainDestinationPrefab.empty() ? data->trainDestinationPrefab
                                                                               : DEFAULT_DESTINATION_SIGN;
    std::shared_ptr<engine::Prefab> sign = engine::Resources::Load<engine::Prefab>(signPath);
    if (!sign) {
        engine::Log::Error(
            "Attempting to create a destination sprite with no available sprite for "
            "destination: {0}",
            destination.ToString());
        return;
    }
    engine::GameObject& go = engine::Instantiate(*sign, locomotive);
    // The sign sits on the indicator when there is one, else on the locomotive.
    if (indicatorObject.IsAlive()) {
        go.transform().SetPosition(indicatorObject->position());
    } else if (locomotive) {
        go.transform().SetPosition(locomotive->position());
    }
    destinationObject = go.transform();
    if (auto* r = FirstInHierarchy<engine::SpriteRenderer>(go)) destinationRenderer = *r;
    if (auto* text = FirstInHierarchy<engine::TextMesh>(go)) {
        destinationText = *text;
        text->text = destination.label;
    }
    // Looks on the sign's root only, unlike the renderer and text above, so an animator on a child
    // is not used.
    if (auto* a = go.GetComponent<engine::Animator>()) destinationAnimator = *a;
}

// Destroys what is still alive and clears every reference, so it can be called twice, or before
// anything was spawned.
void TrainIndicator::RemoveOldTrainIndicators() {
    if (indicatorObject.IsAlive()) engine::Destroy(&indicatorObject->gameObject());
    if (destinationObject.IsAlive()) engine::Destroy(&destinationObject->gameObject());
    indicatorObject.Reset();
    indicatorAnimator.Reset();
    destinationObject.Reset();
    destinationRenderer.Reset();
    destinationText.Reset();
    destinationAnimator.Reset();
}

// Places the indicator on the path ahead of the train and turns it towards a point further along.
// The second move continues from the first: with a distance of 10 and a multiplier of 0.4 it
// stands 4 ahead, moves 6 more, and looks at the point 10 ahead.
void TrainIndicator::UpdateIndicatorHeading() {
    Train* t = owner();
    if (!t) return;
    if (indicatorObject.IsAlive()) {
        TrackHistory::PooledIterator it = t->trackHistory().GetIterator();
        if (it) {
            const float ahead = directionHeadingDistance * headingPositionDistanceMultiplier;
            const engine::Vector3 at = it->MoveForwards(ahead);
            const engine::Vector3 lookAt = it->MoveForwards(directionHeadingDistance - ahead);
            indicatorObject->SetPosition(at);
            indicatorObject->LookAt(lookAt);
        }
    }
    // The sign follows the position only; its rotation is not set here, so the label does not turn
    // with the indicator's LookAt.
    if (destinationObject.IsAlive() && indicatorObject.IsAlive())
        destinationObject->SetPosition(indicatorObject->position());
}

void TrainIndicator::UpdateIndicator(Train& t) {
    const TrainEngine* e = t.engine();
    // A train without an engine is shown as stopped.
    if (indicatorAnimator.IsAlive()) indicatorAnimator->SetBool(MECANIM_STOPPED_PARAM, !e || !e->engineOn);
}

void TrainIndicator::UpdateTrackChanged(Train& t, Track*, Heading) {
    // Asks the train for its present state instead of using the arguments, so it can also be
    // called outside a track change.
    const bool connected = t.IsOnTargetTrack();
    if (indicatorAnimator.IsAlive()) indicatorAnimator->SetBool(MECANIM_CONNECTED_PARAM, connected);
    // The sign's picture for the state is its label: the label stays, the text shows it either way.
    if (destinationText.IsAlive()) destinationText->text = t.destination().label;
    if (destinationAnimator.IsAlive()) destinationAnimator->SetBool(TRACK_NUM_CONNECTED_PARAM, connected);
}

void TrainIndicator::UpdateTrainTarget(Train& t, const Destination&) {
    // Both are rebuilt because the indicator's prefab depends on the destination.
    RemoveOldTrainIndicators();
    CreateNewTrainIndicators(t);
}

// Hide and show calls nest. Only the first hide and the show that brings the count back to 0 touch
// the animator: after two hides, one show leaves the count at 1 and the indicator hidden. Each
// hide therefore needs its own show.
void TrainIndicator::HideIndicators() {
    if (hiddenCounter == 0 && indicatorAnimator.IsAlive())
        indicatorAnimator->SetBool(MECANIM_HIDDEN_PARAM, true);
    ++hiddenCounter;
}

void TrainIndicator::ShowIndicators() {
    --hiddenCounter;
    if (hiddenCounter == 0 && indicatorAnimator.IsAlive())
        indicatorAnimator->SetBool(MECANIM_HIDDEN_PARAM, false);
}

}  // namespace sy
