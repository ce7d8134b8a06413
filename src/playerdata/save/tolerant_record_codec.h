#pragma once
// TolerantRecordCodec: the JSON form of a map record of the save (bridges, the trader's sets, a factory's
// progress, the shipment trains, the tile bags) read member by member. A member that cannot be read is
// logged with the record and member named, kept aside as it was stored, and the member keeps its new
// record's value; it is written back as it came while the game has not given the member a value of its
// own. One damaged member so costs neither the rest of its record nor the rest of the save (which also
// arrives from the server). A record that is not an object at all is kept aside whole in the same way.
//
// A record opts in with a `KeptAsideMembers keptAside;` member, a `static constexpr const char*
// SAVE_NAME` (its save field, for the log) and `template <> struct SaveCodec<R> : TolerantRecordCodec<R>
// {};` after its definition. Having no `standardForm` marker, the fast reader hands it its own subtree.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "playerdata/save/save_codec.h"

namespace sy {

/// Members of a record that could not be read, as they were stored, by JSON key; `whole` is the stored
/// form of a record that was not an object.
struct KeptAsideMembers {
    std::map<std::string, SaveJson> members;
    std::optional<SaveJson> whole;
    bool empty() const { return members.empty() && !whole; }
    friend bool operator==(const KeptAsideMembers&, const KeptAsideMembers&) = default;
};

namespace save_codec {

/// Logs a member (or, with no key, a whole record) kept aside: names the record and the member, never
/// the stored value.
void LogKeptAside(const char* record, const char* key, const std::string& why);

}  // namespace save_codec

template <SavedRecord R>
struct TolerantRecordCodec {
    static R NewRecord() {
        if constexpr (requires { R::Create(); }) {
            return R::Create();
        } else {
            return R{};
        }
    }

    static SaveJson Write(const R& r) {
        const R fresh = NewRecord();
        if (r.keptAside.whole && SameMembers(r, fresh)) return *r.keptAside.whole;
        SaveJson j = SaveJson::object();
        auto& members = j.get_ref<SaveJson::object_t&>();
        std::apply([&](const auto&... entry) { (WriteEntry(entry, r, fresh, members), ...); }, R::Fields());
        return j;
    }

    static void Read(const SaveJson& j, R& r) {
        r = NewRecord();
        if (j.is_null()) return;
        if (!j.is_object()) {
            save_codec::LogKeptAside(R::SAVE_NAME, nullptr,
                                     std::string("an object was expected, found ") + save_codec::KindName(j));
            r.keptAside.whole = j;
            return;
        }
        std::apply([&](const auto&... entry) { (ReadEntry(entry, j, r), ...); }, R::Fields());
    }

  private:
    static bool SameMembers(const R& a, const R& b) {
        return std::apply(
            [&](const auto&... entry) { return (true && ... && (a.*entry.member == b.*entry.member)); },
            R::Fields());
    }

    template <typename Entry>
    static void WriteEntry(const Entry& entry, const R& r, const R& fresh, SaveJson::object_t& out) {
        if (const auto it = r.keptAside.members.find(entry.key);
            it != r.keptAside.members.end() && r.*entry.member == fresh.*entry.member) {
            out.emplace_back(entry.key, it->second);
            return;
        }
        entry.Write(r, out);
    }

    template <typename Entry>
    static void ReadEntry(const Entry& entry, const SaveJson& j, R& r) {
        try {
            entry.Read(r, j);
        } catch (const SaveReadError& e) {
            save_codec::LogKeptAside(R::SAVE_NAME, entry.key, e.what());
            r.*entry.member = NewRecord().*entry.member;
            r.keptAside.members[entry.key] = j.at(entry.key);
        }
    }
};

}  // namespace sy
