#pragma once
// The save's records read straight from the tokens of their text and written straight into one text
// buffer, with no JSON tree between: the same forms, values and bytes as SaveCodec and SaveJsonWriter.
//
// Reading takes only what it is sure of. Anything else (a text the tape refuses, a value of the wrong
// kind, a number out of range, a member given twice, any read error) stops the fast read, and the caller
// reads the text through the tree, which gives the same value or the exact error naming the member path.
// Types with their own SaveCodec (no `standardForm` marker) are read from a tree of their own subtree and
// written through their tree, so they keep exactly their own rules.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "playerdata/codec/save_text_tape.h"
#include "playerdata/save/save_codec.h"
#include "playerdata/save/save_json_writer.h"

namespace sy {

/// Thrown inside the fast read when the text must go the slow way.
struct SaveFastReadMiss {};

namespace save_fast {

/// A number token as the tree reader holds it: a negative integer, a non-negative one, or a double.
struct Number {
    enum class Kind { Signed, Unsigned, Float } kind = Kind::Unsigned;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    double AsDouble() const {
        return kind == Kind::Float    ? d
               : kind == Kind::Signed ? static_cast<double>(i)
                                      : static_cast<double>(u);
    }
};
/// The number of a number token; throws SaveFastReadMiss where the tree reader refuses it (out of range).
Number ReadNumber(std::string_view text);
/// The subtree at `at` as the tree reader builds it.
SaveJson ToTree(const SaveTextTape& tape, std::uint32_t at);
/// Whether the object at `at` names each of its members once (the tree reader merges repeated members).
bool UniqueKeys(const SaveTextTape& tape, std::uint32_t at);
/// Appends the value at `at` as the save writer writes the tree the text parses to (the save's own form);
/// throws SaveFastReadMiss for what that tree would change (a repeated member, a number out of range).
void WriteTokens(const SaveTextTape& tape, std::uint32_t at, std::string& out);
[[noreturn]] void Miss();
void WriteInteger(std::int64_t value, std::string& out);

template <typename T>
concept StandardForm = requires {
    SaveCodec<T>::standardForm;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsSaveDict : std::false_type {};
template <typename V>
struct IsSaveDict<SaveDict<V>> : std::true_type {};

}  // namespace save_fast

template <typename T>
void FastReadSave(const SaveTextTape& tape, std::uint32_t at, T& v);

namespace save_fast {

template <typename R, typename Entry>
void ReadEntry(const Entry& entry, const SaveTextTape& tape, std::uint32_t at, R& r) {
    if constexpr (Entry::isField) {
        FastReadSave(tape, at, r.*entry.member);
    } else {
        typename Entry::Type value{};
        FastReadSave(tape, at, value);
        entry.set(r, std::move(value));
    }
}

template <SavedRecord R>
void ReadRecord(const SaveTextTape& tape, std::uint32_t at, R& r) {
    static constexpr auto fields = R::Fields();
    constexpr std::size_t N = std::tuple_size_v<std::decay_t<decltype(fields)>>;
    static constexpr auto keys = std::apply(
        [](const auto&... e) { return std::array<std::string_view, N>{std::string_view(e.key)...}; }, fields);
    // Properties are set through accessors in table order; a text in another order goes the slow way.
    constexpr bool hasProperties = std::apply(
        [](const auto&... e) { return (false || ... || !std::decay_t<decltype(e)>::isField); }, fields);
    const SaveTextTape::Token& object = tape[at];
    std::array<bool, N> seen{};
    std::size_t expected = 0;  // members usually come in table order
    std::uint32_t i = at + 1;
    for (std::uint32_t m = 0; m < object.size; ++m) {
        const std::string_view key = tape[i].view();
        std::size_t k = expected < N && keys[expected] == key ? expected : N;
        for (std::size_t s = 0; k == N && s < N; ++s) {
            if (keys[s] == key) k = s;
        }
        const std::uint32_t value = i + 1;
        i = tape[value].next;
        if (k == N) continue;  // a member the table does not know
        if (seen[k] || (hasProperties && k < expected)) Miss();
        seen[k] = true;
        expected = k + 1;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((k == I ? ReadEntry(std::get<I>(fields), tape, value, r) : void()), ...);
        }
        (std::make_index_sequence<N>{});
    }
}

}  // namespace save_fast

template <typename T>
void FastReadSave(const SaveTextTape& tape, std::uint32_t at, T& v) {
    using Kind = SaveTextTape::Kind;
    const SaveTextTape::Token& t = tape[at];
    if constexpr (!save_fast::StandardForm<T>) {
        SaveCodec<T>::Read(save_fast::ToTree(tape, at), v);
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        if (t.kind != Kind::Number) save_fast::Miss();
        const save_fast::Number n = save_fast::ReadNumber(t.view());
        if (n.kind == save_fast::Number::Kind::Float) save_fast::Miss();
        if (n.kind == save_fast::Number::Kind::Unsigned) {
            if (!std::in_range<T>(n.u)) save_fast::Miss();
            v = static_cast<T>(n.u);
        } else {
            if (!std::in_range<T>(n.i)) save_fast::Miss();
            v = static_cast<T>(n.i);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (t.kind != Kind::True && t.kind != Kind::False) save_fast::Miss();
        v = t.kind == Kind::True;
    } else if constexpr (std::is_same_v<T, float>) {
        if (t.kind == Kind::Null) {
            v = std::numeric_limits<float>::quiet_NaN();
        } else {
            if (t.kind != Kind::Number) save_fast::Miss();
            const double d = save_fast::ReadNumber(t.view()).AsDouble();
            if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) save_fast::Miss();
            v = static_cast<float>(d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (t.kind == Kind::Null) {
            v.clear();
        } else {
            if (t.kind != Kind::String) save_fast::Miss();
            v.assign(t.text, t.size);
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (t.kind != Kind::String) save_fast::Miss();
        std::optional<DateTime> d = save_codec::ParseDate(t.view());
        if (!d) save_fast::Miss();
        v = *d;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (t.kind == Kind::String) {
            std::optional<T> e = EnumFromName<T>(t.view());
            if (!e) save_fast::Miss();
            v = *e;
        } else {
            if (t.kind != Kind::Number) save_fast::Miss();
            const save_fast::Number n = save_fast::ReadNumber(t.view());
            if (n.kind == save_fast::Number::Kind::Float) save_fast::Miss();
            if (n.kind == save_fast::Number::Kind::Unsigned ? !std::in_range<U>(n.u) : !std::in_range<U>(n.i))
                save_fast::Miss();
            v = static_cast<T>(n.kind == save_fast::Number::Kind::Unsigned ? static_cast<U>(n.u)
                                                                           : static_cast<U>(n.i));
        }
    } else if constexpr (save_fast::IsOptional<T>::value) {
        if (t.kind == Kind::Null) {
            v.reset();
        } else {
            typename T::value_type value{};
            FastReadSave(tape, at, value);
            v = std::move(value);
        }
    } else if constexpr (save_fast::IsVector<T>::value) {
        v.clear();
        if (t.kind == Kind::Null) return;
        if (t.kind != Kind::Array) save_fast::Miss();
        v.reserve(t.size);
        for (std::uint32_t i = at + 1; i < t.next; i = tape[i].next) {
            typename T::value_type value{};
            FastReadSave(tape, i, value);
            v.push_back(std::move(value));
        }
    } else if constexpr (save_fast::IsSaveDict<T>::value) {
        v.clear();
        if (t.kind == Kind::Null) return;
        if (t.kind != Kind::Object || !save_fast::UniqueKeys(tape, at)) save_fast::Miss();
        v.reserve(t.size);
        for (std::uint32_t i = at + 1; i < t.next; i = tape[i + 1].next) {
            typename T::mapped_type value{};
            FastReadSave(tape, i + 1, value);
            v.emplace_back(std::string(tape[i].view()), std::move(value));
        }
    } else {
        static_assert(SavedRecord<T>);
        if (t.kind == Kind::Null) {
            if constexpr (requires { T::Create(); }) {
                v = T::Create();
            } else {
                v = T{};
            }
            return;
        }
        if (t.kind != Kind::Object) save_fast::Miss();
        save_fast::ReadRecord(tape, at, v);
    }
}

/// Reads `text` straight into `out` (none for a text that is null). False when the text must be read the
/// slow way; `out` is then left as it was.
template <typename T>
bool FastDeserializeSave(std::string_view text, std::optional<T>& out) {
    const std::optional<SaveTextTape> tape = SaveTextTape::Parse(text);
    if (!tape) return false;
    if ((*tape)[0].kind == SaveTextTape::Kind::Null) {
        out.reset();
        return true;
    }
    try {
        T value{};
        FastReadSave(*tape, 0, value);
        out = std::move(value);
        return true;
    } catch (const SaveFastReadMiss&) {
    } catch (const std::exception&) {  // a read error of a type with its own codec: named by the slow way
    }
    return false;
}

/// Appends the save's text of `v` to `out`: the bytes SaveJsonWriter gives for SaveCodec's tree of it.
template <typename T>
void WriteSaveText(const T& v, std::string& out) {
    if constexpr (!save_fast::StandardForm<T>) {
        SaveJsonWriter::Write(SaveCodec<T>::Write(v), out);
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        save_fast::WriteInteger(v, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        SaveJsonWriter::WriteFloat(static_cast<double>(v), out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        SaveJsonWriter::WriteString(v, out);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        SaveJsonWriter::WriteString(save_codec::FormatDate(v), out);
    } else if constexpr (std::is_enum_v<T>) {
        if (const char* name = EnumName(v)) {
            SaveJsonWriter::WriteString(name, out);
        } else {
            save_fast::WriteInteger(static_cast<std::int64_t>(v), out);
        }
    } else if constexpr (save_fast::IsOptional<T>::value) {
        if (v) {
            WriteSaveText(*v, out);
        } else {
            out += "null";
        }
    } else if constexpr (save_fast::IsVector<T>::value) {
        out.push_back('[');
        bool first = true;
        for (const typename T::value_type& item : v) {
            if (!first) out.push_back(',');
            first = false;
            WriteSaveText(item, out);
        }
        out.push_back(']');
    } else if constexpr (save_fast::IsSaveDict<T>::value) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, item] : v) {
            if (!first) out.push_back(',');
            first = false;
            SaveJsonWriter::WriteString(key, out);
            out.push_back(':');
            WriteSaveText(item, out);
        }
        out.push_back('}');
    } else {
        static_assert(SavedRecord<T>);
        out.push_back('{');
        bool first = true;
        std::apply(
            [&](const auto&... entry) {
                (
                    [&] {
                        if (!first) out.push_back(',');
                        first = false;
                        SaveJsonWriter::WriteString(entry.key, out);
                        out.push_back(':');
                        if constexpr (std::decay_t<decltype(entry)>::isField) {
                            WriteSaveText(v.*entry.member, out);
                        } else {
                            WriteSaveText(entry.get(v), out);
                        }
                    }(),
                    ...);
            },
            T::Fields());
        out.push_back('}');
    }
}

}  // namespace sy
