#include "ui/windows/simple_state.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(SimpleState);

void SimpleState::Read(const engine::FieldReader& r) {
    r.Read("stateName", stateName);
}

const std::string& SimpleState::name() const {
    return stateName.empty() ? gameObject().name : stateName;
}

bool SimpleState::active() const {
    return gameObject().activeInHierarchy();
}

SimpleState* SimpleState::parentState() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<SimpleState>() : nullptr;
}

void SimpleState::Enter() {
    gameObject().SetActive(true);
    OnEnabled.Invoke(*this);
}

void SimpleState::Exit() {
    gameObject().SetActive(false);
    OnDisabled.Invoke(*this);
}

void SimpleState::GainFocus() {
    focused_ = true;
    OnGainedFocus.Invoke(*this);
}

void SimpleState::LoseFocus() {
    focused_ = false;
    OnLostFocus.Invoke(*this);
}

}  // namespace sy
