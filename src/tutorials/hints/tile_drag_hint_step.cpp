#include "tutorials/hints/tile_drag_hint_step.h"

#include "engine/assets/field_reader.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "tutorials/hints/handy_hint.h"
#include "worldmap/camera/camera_zoom_settings.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

void TileDragHintStep::ReadCommon(const engine::FieldReader& r) {
    r.Read("firstDelay", firstDelay);
    r.Read("delayAfterTapToRepeat", delayAfterTapToRepeat);
    r.Read("repeatDelay", repeatDelay);
    r.Read("handOffset", handOffset);
    r.Read("playAgainImmediatelyOnHintFinish", playAgainImmediatelyOnHintFinish);
}

void TileDragHintStep::StepStarted(const TutorialStepContext& context) {
    context_ = context;
    const MapContext* map = context_.map.Get();
    tileDrawer_ = engine::Ref<TrackTileDrawer>(map ? map->drawer() : nullptr);
    events_.Clear();
    events_ +=
        TrackTilePiece::OnPiecePickedUpStatic.Subscribe([this](TrackTilePiece&, MapCoord) { StopHint(); });
    events_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe(
        [this](TrackTilePiece&) { HintAfter(delayAfterTapToRepeat); });
    if (FollowsMapCamera()) {
        events_ += WorldPanning::OnStartedDraggingMap().Subscribe([this] { StopHint(); });
        events_ +=
            WorldPanning::OnFinishedDraggingMap().Subscribe([this] { HintAfter(delayAfterTapToRepeat); });
        events_ += CameraZoomSettings::OnZoomUpdated().Subscribe([this] {
            StopHint();
            HintAfter(delayAfterTapToRepeat);
        });
    }
    if (!handyHint_ && context_.makeHandyHint) {
        handyHint_ = context_.makeHandyHint();
        if (HandyHint* h = handyHint_.Get())
            handFinished_ = h->OnHandyHintFinished.Subscribe([this] { HandleHintFinished(); });
    }
    HintAfter(firstDelay);
}

void TileDragHintStep::StepEnded(const TutorialStepContext& /*context*/) {
    events_.Clear();
    handFinished_.Reset();
    hintCorountine_.Cancel();
    if (HandyHint* h = handyHint_.Get()) {
        h->StopHint();
        engine::Destroy(&h->gameObject(), 1.0f);
    }
    handyHint_.Reset();
    tileDrawer_.Reset();
    context_ = {};
}

void TileDragHintStep::DoHint() {
    HandyHint* h = handyHint_.Get();
    TrackTileDrawer* drawer = tileDrawer_.Get();
    if (!h || !drawer) return;
    engine::Vector3 from{0.0f};
    engine::Vector3 to{0.0f};
    if (!drawer->gameObject().activeInHierarchy() || !DragPoints(*drawer, from, to)) {
        // The drawer is put away (or lacks the tile) for now: look again later.
        HintAfter(repeatDelay);
        return;
    }
    h->MoveToFrom(from + handOffset, to + handOffset);
}

void TileDragHintStep::HintAfter(float seconds) {
    hintCorountine_.Start(context_.routineOwner, seconds, [this] { DoHint(); });
}

void TileDragHintStep::StopHint() {
    hintCorountine_.Cancel();
    if (HandyHint* h = handyHint_.Get()) h->StopHint();
}

void TileDragHintStep::HandleHintFinished() {
    if (playAgainImmediatelyOnHintFinish) {
        playAgainImmediatelyOnHintFinish = false;
        HintAfter(delayAfterTapToRepeat);
    } else {
        HintAfter(repeatDelay);
    }
}

}  // namespace sy
