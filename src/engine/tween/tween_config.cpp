/*
 * Collects the settings and properties of a tween through setters that return the same object, so
 * calls can be chained. Bad values are corrected here, while the properties are checked against
 * their target later, in TweenManager::Add. That is also when the ease type is handed to them, so
 * SetEaseType may come before or after the properties.
 */
#include "engine/tween/tween_config.h"

#include "engine/log/log.h"
#include "engine/tween/material_color_tween_property.h"
#include "engine/tween/transform_tween_properties.h"
#include "engine/tween/value_tween_properties.h"

namespace engine {

TweenConfig& TweenConfig::SetDelay(float seconds) {
    // NaN fails the comparison and becomes 0 as well.
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenConfig& TweenConfig::SetEaseType(EaseType type) {
    if (EaseTypeName(type) == "Unknown") {
        Log::Error("Unknown ease type {0}; using Linear", static_cast<int>(type));
        type = EaseType::Linear;
    }
    easeType_ = type;
    return *this;
}

TweenConfig& TweenConfig::SetIterations(int count) {
    // -1 is kept as endless; 0 and -5 both become 1.
    iterations_ = count == INFINITE_ITERATIONS || count > 0 ? count : 1;
    return *this;
}

TweenConfig& TweenConfig::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

// Replaces an earlier callback; one is held at a time. On the last iteration OnIterationEnd's
// callback runs before this one.
TweenConfig& TweenConfig::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

TweenConfig& TweenConfig::OnIterationEnd(std::function<void(int)> fn) {
    onIterationEnd_ = std::move(fn);
    return *this;
}

TweenConfig& TweenConfig::LocalPosition(const Vector3& to, bool relative) {
    return AddProperty(std::make_shared<PositionTweenProperty>(to, relative, false));
}

TweenConfig& TweenConfig::Position(const Vector3& to, bool relative) {
    return AddProperty(std::make_shared<PositionTweenProperty>(to, relative, true));
}

TweenConfig& TweenConfig::LocalRotation(const Vector3& eulerTo, bool relative) {
    return AddProperty(std::make_shared<LocalRotationTweenProperty>(eulerTo, relative));
}

TweenConfig& TweenConfig::Scale(const Vector3& to, bool relative) {
    return AddProperty(std::make_shared<ScaleTweenProperty>(to, relative));
}

TweenConfig& TweenConfig::Scale(float uniform, bool relative) {
    return Scale(Vector3(uniform), relative);
}

TweenConfig& TweenConfig::MaterialColor(const Color& to, std::string property, bool relative) {
    return AddProperty(std::make_shared<MaterialColorTweenProperty>(to, std::move(property), relative));
}

// A tween without a target has no object bounding its life, so whatever the two functions capture
// must outlive the tween.
TweenConfig& TweenConfig::FloatProperty(std::function<float()> get, std::function<void(float)> set, float to,
                                        bool relative) {
    return AddProperty(std::make_shared<FloatTweenProperty>(std::move(get), std::move(set), to, relative));
}

TweenConfig& TweenConfig::ColorProperty(std::function<Color()> get, std::function<void(const Color&)> set,
                                        const Color& to, bool relative) {
    return AddProperty(std::make_shared<ColorTweenProperty>(std::move(get), std::move(set), to, relative));
}

// Properties tick in the order they were added. A null pointer is dropped, so the manager can use
// each entry unchecked.
TweenConfig& TweenConfig::AddProperty(std::shared_ptr<TweenProperty> property) {
    if (property) properties_.push_back(std::move(property));
    return *this;
}

}  // namespace engine
