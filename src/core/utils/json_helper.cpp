/*
 * Turns the engine's colours, bounds and layer masks into JSON objects and moves whole documents
 * between JSON values and text. Float members pass through JsonFloat before they enter the tree,
 * so Serialize can dump it without treating floats specially. Parse checks nesting first and
 * parses second, and reports either failure as a log entry plus an empty optional.
 */
#include "core/utils/json_helper.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/json_text_check.h"

namespace sy {

// Takes the float through its shortest decimal text: 0.3f prints as "0.3" and is stored as the
// double 0.3, where a plain cast would store 0.30000001192092896.
double JsonFloat(float value) {
    if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();  // written as null
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof(buf) - 1, value);
    *r.ptr = '\0';
    double d = 0.0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

OrderedJson ColorConverter::WriteJson(const engine::Color& c) {
    OrderedJson j = OrderedJson::object();
    // The members keep insertion order, so the order of these assignments is the order in the
    // text.
    j["r"] = JsonFloat(c.r);
    j["g"] = JsonFloat(c.g);
    j["b"] = JsonFloat(c.b);
    j["a"] = JsonFloat(c.a);
    return j;
}

OrderedJson ColorConverter::WriteJson(const engine::Color32& c) {
    OrderedJson j = OrderedJson::object();
    j["r"] = static_cast<int>(c.r);
    j["g"] = static_cast<int>(c.g);
    j["b"] = static_cast<int>(c.b);
    j["a"] = static_cast<int>(c.a);
    return j;
}

OrderedJson BoundsConverter::WriteJson(const engine::Bounds& b) {
    OrderedJson j = OrderedJson::object();
    j["cx"] = JsonFloat(b.center.x);
    j["cy"] = JsonFloat(b.center.y);
    j["cz"] = JsonFloat(b.center.z);
    j["ex"] = JsonFloat(b.extents.x);
    j["ey"] = JsonFloat(b.extents.y);
    j["ez"] = JsonFloat(b.extents.z);
    return j;
}

OrderedJson LayerMaskConverter::WriteJson(std::int32_t mask) {
    OrderedJson j = OrderedJson::object();
    j["value"] = mask;
    return j;
}

std::string JsonHelper::Serialize(const OrderedJson& j, const JsonWriterSettings& settings) {
    // Invalid UTF-8 in a text is replaced rather than thrown, so a save is always written.
    return j.dump(settings.prettyPrint ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<OrderedJson> JsonHelper::Parse(std::string_view text, const JsonReaderSettings&) {
    if (std::optional<std::string> tooDeep = engine::JsonTextCheck::NestingError(text)) {
        engine::Log::Error("Could not read JSON text: {0}", *tooDeep);
        return std::nullopt;
    }
    try {
        // The text "null" succeeds here and gives an optional that holds a JSON null; Deserialize
        // is what turns that into none.
        return OrderedJson::parse(text);
    } catch (const nlohmann::json::exception& e) {  // syntax errors and numbers out of range alike
        engine::Log::Error("Could not read JSON text: {0}", engine::JsonTextCheck::ParseErrorText(e));
        return std::nullopt;
    }
}

}  // namespace sy
