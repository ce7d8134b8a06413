#pragma once
// The save's JSON codec: records to the save's exact text (SaveJsonWriter) and back (strict reading with
// errors that name the member, SaveCodec).
#include <optional>
#include <string>
#include <string_view>

#include "playerdata/codec/save_fast_codec.h"
#include "playerdata/save/save_codec.h"
#include "playerdata/save/save_json_writer.h"

namespace sy {

class PlayerProgressionHelper {
  public:
    static constexpr bool EnableTileAndObjectiveCompression = true;

    template <typename T>
    static std::string Serialize(const T& value) {
        std::string out;
        WriteSaveText(value, out);
        return out;
    }

    /// Throws SaveReadError when the text is nested too deep to be read safely.
    static void CheckNesting(std::string_view text);

    /// The parsed text; none for an empty or all-white text; throws SaveReadError when it is not JSON.
    static std::optional<SaveJson> Parse(std::string_view text);

    /// The value of a text; none when it holds nothing (empty or null). Throws SaveReadError when the
    /// text is not JSON or does not hold a T.
    template <typename T>
    static std::optional<T> Deserialize(std::string_view text) {
        // A text nested too deep is refused by the fast read and then by Parse, with the exact error.
        if (std::optional<T> fast; FastDeserializeSave(text, fast)) return fast;
        std::optional<SaveJson> j = Parse(text);
        if (!j || j->is_null()) return std::nullopt;
        T value{};
        FromSaveJson(*j, value);
        return value;
    }

    /// Deserialize, or a new T when that gives none.
    template <typename T>
    static T DeserializeOrInstantiate(std::string_view text) {
        std::optional<T> v = Deserialize<T>(text);
        return v ? std::move(*v) : T{};
    }
};

}  // namespace sy
