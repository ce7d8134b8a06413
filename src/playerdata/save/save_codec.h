#pragma once
// How the save's values become JSON and back, and the field tables of its records.
//
// Every saved record lists its members once, in JSON order, in a static `Fields()` table:
//
//   static constexpr auto Fields() {
//       return std::tuple{SavedField("trns", "totalTrains", &LevelProgress::totalTrains), ...};
//   }
//
// The JSON codec writes and reads exactly these members, and the field-by-field merge of two saves binds
// its rules to the same table by field name (ForEachSavedField, SavedFieldCount), so the two can never
// list different fields. A `SavedProperty` entry is written and read through accessors and is not a field
// of the record (it is not counted and has no merge rule).
//
// Reading is strict: a member of the wrong JSON kind, an integer out of range, an unknown enumeration
// name or a malformed date throws SaveReadError naming the member's path, and the whole text counts as
// unreadable. Members the table does not know are skipped; members the text lacks keep their value from
// the record's constructor; null gives an empty value (an empty text, list or dictionary, a new record).
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "playerdata/save/save_json_writer.h"

namespace sy {

/// A dictionary of the save: text keys in insertion order (the order in which the JSON lists them).
template <typename V>
using SaveDict = nlohmann::ordered_map<std::string, V>;

class SaveReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A value the save carries through unchanged whose form belongs to a later subsystem (routes, shipment
/// trains, custom objectives …): kept as the JSON it was read from and written back as it came.
struct OpaqueSaveValue {
    SaveJson json;  // null when absent
    friend bool operator==(const OpaqueSaveValue&, const OpaqueSaveValue&) = default;
};

/// Member names of an enumeration saved by name: specialise with `static constexpr std::array values` of
/// {value, "Name"} pairs.
template <typename E>
struct SaveEnumNames;

template <typename E>
concept SavedByName = std::is_enum_v<E> && requires {
    SaveEnumNames<E>::values;
};

template <typename E>
requires SavedByName<E>
const char* EnumName(E value) {
    for (const auto& [v, name] : SaveEnumNames<E>::values) {
        if (v == value) return name;
    }
    return nullptr;
}

template <typename E>
requires SavedByName<E> std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : SaveEnumNames<E>::values) {
        if (name == n) return v;
    }
    return std::nullopt;
}

namespace save_codec {

[[noreturn]] void Fail(std::string_view what, const SaveJson& found);
const char* KindName(const SaveJson& j);

/// "yyyy-MM-ddTHH:mm:ss" with "Z" for UTC (local values are converted to UTC first); fractions dropped.
std::string FormatDate(const DateTime& date);
/// The date in `text` (white space around it allowed; a trailing "Z" makes it UTC, else unspecified;
/// a fraction of a second is kept). None when it is not such a date.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace save_codec

template <typename T>
struct SaveCodec;

template <typename T>
concept SavedRecord = requires {
    T::Fields();
};

template <typename T>
SaveJson ToSaveJson(const T& value) {
    return SaveCodec<T>::Write(value);
}
template <typename T>
void FromSaveJson(const SaveJson& j, T& value) {
    SaveCodec<T>::Read(j, value);
}

template <>
struct SaveCodec<std::int32_t> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(std::int32_t v) { return v; }
    static void Read(const SaveJson& j, std::int32_t& v) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > 2147483647u) save_codec::Fail("a 32-bit integer", j);
            v = static_cast<std::int32_t>(u);
        } else if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if (s < -2147483648LL || s > 2147483647LL) save_codec::Fail("a 32-bit integer", j);
            v = static_cast<std::int32_t>(s);
        } else {
            save_codec::Fail("a 32-bit integer", j);
        }
    }
};

template <>
struct SaveCodec<std::int64_t> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(std::int64_t v) { return v; }
    static void Read(const SaveJson& j, std::int64_t& v) {
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > 9223372036854775807ULL)
            save_codec::Fail("a 64-bit integer", j);
        if (!j.is_number_integer()) save_codec::Fail("a 64-bit integer", j);
        v = j.get<std::int64_t>();
    }
};

template <>
struct SaveCodec<bool> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(bool v) { return v; }
    static void Read(const SaveJson& j, bool& v) {
        if (!j.is_boolean()) save_codec::Fail("true or false", j);
        v = j.get<bool>();
    }
};

template <>
struct SaveCodec<float> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    // Held as the double of the same value, which the writer prints in the float's shortest form.
    static SaveJson Write(float v) { return static_cast<double>(v); }
    static void Read(const SaveJson& j, float& v) {
        if (j.is_null()) {
            v = std::numeric_limits<float>::quiet_NaN();  // how NaN and infinities are written
        } else if (j.is_number()) {
            // A double beyond the float range has no float value (its conversion is undefined).
            const double d = j.get<double>();
            if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                save_codec::Fail("a number in float range", j);
            v = static_cast<float>(d);
        } else {
            save_codec::Fail("a number", j);
        }
    }
};

template <>
struct SaveCodec<std::string> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(const std::string& v) { return v; }
    static void Read(const SaveJson& j, std::string& v) {
        if (j.is_null()) {
            v.clear();
        } else if (j.is_string()) {
            v = j.get_ref<const std::string&>();
        } else {
            save_codec::Fail("a text", j);
        }
    }
};

template <>
struct SaveCodec<DateTime> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(const DateTime& v) { return save_codec::FormatDate(v); }
    static void Read(const SaveJson& j, DateTime& v) {
        if (!j.is_string()) save_codec::Fail("a date", j);
        std::optional<DateTime> d = save_codec::ParseDate(j.get_ref<const std::string&>());
        if (!d) save_codec::Fail("a date yyyy-MM-ddTHH:mm:ss", j);
        v = *d;
    }
};

template <>
struct SaveCodec<OpaqueSaveValue> {
    static SaveJson Write(const OpaqueSaveValue& v) { return v.json; }
    static void Read(const SaveJson& j, OpaqueSaveValue& v) { v.json = j; }
};

template <typename E>
requires SavedByName<E>
struct SaveCodec<E> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(E v) {
        if (const char* name = EnumName(v)) return name;
        // A value without a member name is written as its number, which reads back.
        return static_cast<std::int64_t>(v);
    }
    static void Read(const SaveJson& j, E& v) {
        if (j.is_string()) {
            std::optional<E> e = EnumFromName<E>(j.get_ref<const std::string&>());
            if (!e) save_codec::Fail("a member name", j);
            v = *e;
        } else if (j.is_number_integer()) {
            using U = std::underlying_type_t<E>;
            const bool fits =
                j.is_number_unsigned()
                    ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<U>::max())
                    : std::in_range<U>(j.get<std::int64_t>());
            if (!fits) save_codec::Fail("a member name or number", j);
            v = static_cast<E>(static_cast<U>(j.get<std::int64_t>()));
        } else {
            save_codec::Fail("a member name", j);
        }
    }
};

template <typename T>
struct SaveCodec<std::optional<T>> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(const std::optional<T>& v) { return v ? ToSaveJson(*v) : SaveJson(nullptr); }
    static void Read(const SaveJson& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T value{};
        FromSaveJson(j, value);
        v = std::move(value);
    }
};

template <typename T>
struct SaveCodec<std::vector<T>> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(const std::vector<T>& v) {
        SaveJson j = SaveJson::array();
        j.get_ref<SaveJson::array_t&>().reserve(v.size());
        for (const T& item : v)
            j.push_back(ToSaveJson(item));
        return j;
    }
    static void Read(const SaveJson& j, std::vector<T>& v) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_array()) save_codec::Fail("a list", j);
        v.reserve(j.size());
        std::size_t i = 0;
        for (const SaveJson& item : j) {
            T value{};
            try {
                FromSaveJson(item, value);
            } catch (const SaveReadError& e) {
                throw SaveReadError("[" + std::to_string(i) + "]" + e.what());
            }
            v.push_back(std::move(value));
            ++i;
        }
    }
};

template <typename V>
struct SaveCodec<SaveDict<V>> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(const SaveDict<V>& d) {
        SaveJson j = SaveJson::object();
        // The keys are unique already, so members are appended without the lookup operator[] does.
        auto& members = j.get_ref<SaveJson::object_t&>();
        members.reserve(d.size());
        for (const auto& [key, value] : d)
            members.emplace_back(key, ToSaveJson(value));
        return j;
    }
    static void Read(const SaveJson& j, SaveDict<V>& d) {
        d.clear();
        if (j.is_null()) return;
        if (!j.is_object()) save_codec::Fail("a dictionary", j);
        d.reserve(j.size());
        for (const auto& [key, item] : j.items()) {
            V value{};
            try {
                FromSaveJson(item, value);
            } catch (const SaveReadError& e) {
                throw SaveReadError("." + key + e.what());
            }
            d.emplace_back(key, std::move(value));
        }
    }
};

/// One saved field of a record: its JSON key, its field name (what merge rules bind to) and the member.
template <typename R, typename T>
struct SavedFieldEntry {
    using Record = R;
    using Type = T;
    static constexpr bool isField = true;
    const char* key;
    const char* name;
    T R::*member;

    void Write(const R& r, SaveJson::object_t& out) const { out.emplace_back(key, ToSaveJson(r.*member)); }
    void Read(R& r, const SaveJson& j) const {
        const auto it = j.find(key);
        if (it == j.end()) return;
        try {
            FromSaveJson(*it, r.*member);
        } catch (const SaveReadError& e) {
            throw SaveReadError(std::string(".") + key + e.what());
        }
    }
};

template <typename R, typename T>
constexpr SavedFieldEntry<R, T> SavedField(const char* key, const char* name, T R::*member) {
    return {key, name, member};
}
/// A field whose JSON key is its name.
template <typename R, typename T>
constexpr SavedFieldEntry<R, T> SavedField(const char* name, T R::*member) {
    return {name, name, member};
}

/// A member written and read through accessors (a property): not a field of the record.
template <typename R, typename T>
struct SavedPropertyEntry {
    using Record = R;
    using Type = T;
    static constexpr bool isField = false;
    const char* key;
    T (*get)(const R&);
    void (*set)(R&, T);

    void Write(const R& r, SaveJson::object_t& out) const { out.emplace_back(key, ToSaveJson(get(r))); }
    void Read(R& r, const SaveJson& j) const {
        const auto it = j.find(key);
        if (it == j.end()) return;
        T value{};
        try {
            FromSaveJson(*it, value);
        } catch (const SaveReadError& e) {
            throw SaveReadError(std::string(".") + key + e.what());
        }
        set(r, std::move(value));
    }
};

template <typename R, typename T>
constexpr SavedPropertyEntry<R, T> SavedProperty(const char* key, T (*get)(const R&), void (*set)(R&, T)) {
    return {key, get, set};
}

/// Calls `fn` with each saved field entry of R (properties left out), in table order.
template <SavedRecord R, typename F>
void ForEachSavedField(F&& fn) {
    std::apply(
        [&](const auto&... entry) {
            (
                [&] {
                    if constexpr (std::decay_t<decltype(entry)>::isField) fn(entry);
                }(),
                ...);
        },
        R::Fields());
}

template <SavedRecord R>
constexpr std::size_t SavedFieldCount() {
    return std::apply(
        [](const auto&... entry) {
            return (std::size_t{0} + ... + (std::decay_t<decltype(entry)>::isField ? 1u : 0u));
        },
        R::Fields());
}

/// The field names of R in table order.
template <SavedRecord R>
std::vector<std::string> SavedFieldNames() {
    std::vector<std::string> names;
    ForEachSavedField<R>([&](const auto& entry) { names.emplace_back(entry.name); });
    return names;
}

template <SavedRecord R>
struct SaveCodec<R> {
    static constexpr bool standardForm = true;  // read and written by the fast codec as it is
    static SaveJson Write(const R& r) {
        SaveJson j = SaveJson::object();
        auto& members = j.get_ref<SaveJson::object_t&>();
        std::apply([&](const auto&... entry) { (entry.Write(r, members), ...); }, R::Fields());
        return j;
    }
    static void Read(const SaveJson& j, R& r) {
        if (j.is_null()) {
            // A record given as null is replaced by a new one, as the repair after reading would do.
            if constexpr (requires { R::Create(); }) {
                r = R::Create();
            } else {
                r = R{};
            }
            return;
        }
        if (!j.is_object()) save_codec::Fail("an object", j);
        std::apply([&](const auto&... entry) { (entry.Read(r, j), ...); }, R::Fields());
    }
};

}  // namespace sy
