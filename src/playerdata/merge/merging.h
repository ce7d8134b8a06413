#pragma once
// The field-by-field merge of a local and a server copy of a record. Every saved field of a record has
// exactly one rule (a field merger), bound to the field by its name in the record's field table
// (save_codec.h); a record merges only when its rule list covers its saved fields, and any rule that
// cannot run raises MergeError, so a merge never half-succeeds silently. Merges read the two copies and
// write into a fresh record: the copies are never changed, so a failed merge leaves them as they were.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "playerdata/save/save_codec.h"

namespace sy {

/// A merge that cannot be done (a broken rule list, an unknown field, another save version).
class MergeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// How the player chose to apply a pending server copy.
enum class MergeSourceFunction : std::int32_t {
    MERGE_PREFERRED = 0,  // merge; the map from the copy with the better map
    MERGE_LOCALMAP = 1,
    MERGE_SERVERMAP = 2,
    KEEPONLY_LOCAL = 3,
    KEEPONLY_SERVER = 4,
};

struct MergingSource {
    enum Value : std::int32_t { LOCAL = 0, SERVER = 1 };
};

/// What a merge needs to know besides the two copies: whose map (world-map state and everything bound to
/// it) is taken whole.
struct MergingInfo {
    MergingSource::Value takingMapFrom = MergingSource::LOCAL;
    bool MapIsFromServer() const { return takingMapFrom == MergingSource::SERVER; }
};

template <typename T>
class IMergeable {
  public:
    virtual ~IMergeable() = default;
    /// Combines the local and the server value into whatever this merger was built to write to.
    virtual void Merge(const T& local, const T& server, MergingInfo info) = 0;
};

template <typename R>
using MergerList = std::vector<std::unique_ptr<IMergeable<R>>>;

/// Merges a record's own fields into itself: `into` is the merged record (usually a fresh one).
/// Records merge through a member `Merge(local, server[, info])` or a free `MergeRecord(into, local,
/// server, info)` found beside them.
template <typename T>
void MergeValueInto(T& into, const T& local, const T& server, MergingInfo info) {
    if constexpr (requires { into.Merge(local, server, info); }) {
        into.Merge(local, server, info);
    } else if constexpr (requires { into.Merge(local, server); }) {
        into.Merge(local, server);
    } else {
        MergeRecord(into, local, server, info);
    }
}

/// The base of field mergers: the merged record and the name of the field, resolved to the member on
/// first use ("Unknown field name:" when the record's table has no field of that name and type).
template <typename R, typename F>
class ReflectiveHelper : public IMergeable<R> {
  public:
    ReflectiveHelper(R& merged, std::string fieldName) : thisData(merged), fieldName_(std::move(fieldName)) {}
    const std::string& fieldName() const { return fieldName_; }

  protected:
    const F& GetField(const R& record) { return record.*Member(); }
    F& Field(R& record) { return record.*Member(); }
    void SetField(F value) { thisData.*Member() = std::move(value); }

    R& thisData;

  private:
    F R::*Member() {
        if (!member_) {
            ForEachSavedField<R>([&](const auto& entry) {
                using Entry = std::decay_t<decltype(entry)>;
                if constexpr (std::is_same_v<typename Entry::Type, F>) {
                    if (!member_ && fieldName_ == entry.name) member_ = entry.member;
                }
            });
            if (!member_) throw MergeError("Unknown field name:" + fieldName_);
        }
        return member_;
    }

    std::string fieldName_;
    F R::*member_ = nullptr;
};

/// The merged field is the result of a function of the local value, the server value and the info.
template <typename R, typename F>
class LambdaFieldMerger final : public ReflectiveHelper<R, F> {
  public:
    using Operation = std::function<F(const F& local, const F& server, MergingInfo info)>;
    LambdaFieldMerger(R& merged, std::string name, Operation op)
        : ReflectiveHelper<R, F>(merged, std::move(name)), mergeOperation(std::move(op)) {}
    void Merge(const R& local, const R& server, MergingInfo info) override {
        this->SetField(mergeOperation(this->GetField(local), this->GetField(server), info));
    }
    Operation mergeOperation;
};

/// The merged record's own instance of the field merges the two values into itself.
template <typename R, typename F>
class CastingFieldMerger final : public ReflectiveHelper<R, F> {
  public:
    using ReflectiveHelper<R, F>::ReflectiveHelper;
    void Merge(const R& local, const R& server, MergingInfo info) override {
        F& own = this->Field(this->thisData);
        MergeValueInto(own, this->GetField(local), this->GetField(server), info);
    }
};

/// A merger of the field's type, built around the merged record's container, does the work.
template <typename R, typename F>
class CustomFieldMerger final : public ReflectiveHelper<R, F> {
  public:
    CustomFieldMerger(R& merged, std::string name, std::unique_ptr<IMergeable<F>> fieldMerger)
        : ReflectiveHelper<R, F>(merged, std::move(name)), merger(std::move(fieldMerger)) {}
    void Merge(const R& local, const R& server, MergingInfo info) override {
        merger->Merge(this->GetField(local), this->GetField(server), info);
    }
    std::unique_ptr<IMergeable<F>> merger;
};

/// A merger of whole records that stands in a record's list of field mergers.
template <typename R>
class CastingMerger final : public IMergeable<R> {
  public:
    explicit CastingMerger(std::unique_ptr<IMergeable<R>> wrapped) : merger(std::move(wrapped)) {}
    void Merge(const R& local, const R& server, MergingInfo info) override {
        merger->Merge(local, server, info);
    }
    std::unique_ptr<IMergeable<R>> merger;
};

/// Records that merge field by field: T lists one merger per saved field in CreateMergers (bound to the
/// record it is called on) and counts its saved fields in MergeableFieldCount.
template <typename T>
class VerifiedFieldMergeable {
  public:
    /// Merges the two copies into this record. Throws MergeError when the rules do not cover the saved
    /// fields (before any rule runs) or a rule fails; the record is then incomplete and must be dropped.
    void Merge(const T& local, const T& server, MergingInfo info) {
        T& self = static_cast<T&>(*this);
        MergerList<T> mergers = self.CreateMergers();
        if (mergers.size() != T::MergeableFieldCount())
            throw MergeError("Expected every field to have a merge operation");
        for (auto& merger : mergers)
            merger->Merge(local, server, info);
    }
    /// The number of the record's fields in its saved-field table.
    static constexpr std::size_t CountSavedFields() { return SavedFieldCount<T>(); }

    friend bool operator==(const VerifiedFieldMergeable&, const VerifiedFieldMergeable&) = default;
};

/// The stock merge rules.
struct Merging {
    using Source = MergingSource;
    using Info = MergingInfo;

    template <typename F, typename R>
    static std::unique_ptr<IMergeable<R>> FromChosenMap(R& merged, std::string name) {
        return std::make_unique<LambdaFieldMerger<R, F>>(merged, std::move(name),
                                                         [](const F& local, const F& server, Info info) {
                                                             return info.MapIsFromServer() ? server : local;
                                                         });
    }
    template <typename R>
    static std::unique_ptr<IMergeable<R>> MaxInt(R& merged, std::string name) {
        return std::make_unique<LambdaFieldMerger<R, std::int32_t>>(
            merged, std::move(name), [](std::int32_t a, std::int32_t b, Info) { return a > b ? a : b; });
    }
    template <typename R>
    static std::unique_ptr<IMergeable<R>> SumInt(R& merged, std::string name) {
        return std::make_unique<LambdaFieldMerger<R, std::int32_t>>(
            merged, std::move(name), [](std::int32_t a, std::int32_t b, Info) {
                // Saturating: a sum past the 32-bit range must not wrap into a negative count.
                const std::int64_t sum = std::int64_t{a} + b;
                return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
            });
    }
    template <typename R>
    static std::unique_ptr<IMergeable<R>> AndBool(R& merged, std::string name) {
        return std::make_unique<LambdaFieldMerger<R, bool>>(merged, std::move(name),
                                                            [](bool a, bool b, Info) { return a && b; });
    }
    /// The current save version when both copies have it; otherwise the merge fails.
    template <typename R>
    static std::unique_ptr<IMergeable<R>> ThrowExceptionIfDifferentSavedVersion(R& merged, std::string name,
                                                                                std::int32_t current) {
        const std::string field = name;
        return std::make_unique<LambdaFieldMerger<R, std::int32_t>>(
            merged, std::move(name), [field, current](std::int32_t local, std::int32_t server, Info) {
                if (local != current || server != current)
                    throw MergeError("Unable to merge PlayerDataStore with different save version." + field);
                return local;
            });
    }
    /// Always the local value.
    template <typename F, typename R>
    static std::unique_ptr<IMergeable<R>> LogErrorIfDifferentPlatform(R& merged, std::string name) {
        return std::make_unique<LambdaFieldMerger<R, F>>(
            merged, std::move(name), [](const F& local, const F&, Info) { return local; });
    }
    template <typename F, typename R>
    static std::unique_ptr<IMergeable<R>> FieldUsingType(R& merged, std::string name) {
        return std::make_unique<CastingFieldMerger<R, F>>(merged, std::move(name));
    }
    template <typename F, typename R>
    static std::unique_ptr<IMergeable<R>> FieldUsingMerger(R& merged, std::string name,
                                                           std::unique_ptr<IMergeable<F>> merger) {
        return std::make_unique<CustomFieldMerger<R, F>>(merged, std::move(name), std::move(merger));
    }
    /// Per key over the local keys then the server's others: both sides give f(local, server), one side
    /// gives its value.
    template <typename V, typename R>
    static std::unique_ptr<IMergeable<R>> DictionaryMerge(R& merged, std::string name,
                                                          std::function<V(const V&, const V&)> f) {
        return std::make_unique<LambdaFieldMerger<R, SaveDict<V>>>(
            merged, std::move(name),
            [f = std::move(f)](const SaveDict<V>& local, const SaveDict<V>& server, Info) {
                SaveDict<V> out = local;
                for (auto& [key, value] : out) {
                    const auto it = server.find(key);
                    if (it != server.end()) value = f(value, it->second);
                }
                for (const auto& [key, value] : server) {
                    if (local.find(key) == local.end()) out.emplace_back(key, value);
                }
                return out;
            });
    }
    /// Per key: on both sides a new empty value merges the two; on one side that side's value.
    template <typename V, typename R>
    static std::unique_ptr<IMergeable<R>> DictionaryFieldUsingType(R& merged, std::string name) {
        return std::make_unique<LambdaFieldMerger<R, SaveDict<V>>>(
            merged, std::move(name), [](const SaveDict<V>& local, const SaveDict<V>& server, Info info) {
                SaveDict<V> out;
                out.reserve(local.size() + server.size());
                for (const auto& [key, value] : local) {
                    const auto it = server.find(key);
                    if (it == server.end()) {
                        out.emplace_back(key, value);
                    } else {
                        V fresh{};
                        MergeValueInto(fresh, value, it->second, info);
                        out.emplace_back(key, std::move(fresh));
                    }
                }
                for (const auto& [key, value] : server) {
                    if (local.find(key) == local.end()) out.emplace_back(key, value);
                }
                return out;
            });
    }
    template <typename R>
    static std::unique_ptr<IMergeable<R>> CastToObjectMergeable(std::unique_ptr<IMergeable<R>> merger) {
        return std::make_unique<CastingMerger<R>>(std::move(merger));
    }

    /// The text that sorts later in ordinal (code point) order, so every device picks the same one; the
    /// server's on a tie.
    static std::string MergeString(const std::string& a, const std::string& b) { return a > b ? a : b; }
    /// The later time, the server's on a tie.
    static DateTime MergeDateTime(const DateTime& a, const DateTime& b) { return a > b ? a : b; }
    static bool MergeBoolDefaultFalse(bool a, bool b) { return a && b; }
    /// Every choice but keeping the local copy replaces the active save.
    static bool RequiresReloadOfData(MergeSourceFunction f) {
        return f != MergeSourceFunction::KEEPONLY_LOCAL;
    }
};

}  // namespace sy
