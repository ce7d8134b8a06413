#include "round/feedback/signs/world_track_bits_creator.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "round/feedback/signs/track_lollipop_creator.h"
#include "round/level/world_container.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldTrackBitsCreator);

void WorldTrackBitsCreator::Read(const engine::FieldReader& r) {
    std::string path;
    r.Read("lollipopCreator", path);
    if (!path.empty()) lollipopCreator = engine::Resources::Load<TrackLollipopCreator>(path);
}

void WorldTrackBitsCreator::Start() {
    if (!lollipopCreator) SetEnabled(false);
}

void WorldTrackBitsCreator::Update() {
    // The round builds its level world after this starts: the signs go up once the world is there.
    if (!WorldContainer::instance()) return;
    SetEnabled(false);
    lollipopCreator->DoIfNotDone();
}

}  // namespace sy
