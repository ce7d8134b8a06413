#pragma once
// TutorialProgressData: the player's tutorial progress in the save — the progress flags and the names of
// the tutorials marked as finished, in the order of completion. A tutorial counts as completed only when
// its name is listed and all its completion flags are set.
//
// Saved as {"flags": <flag set, see TutorialFlagsSaveForm>, "_tutorialsCompleted": [names] or null}.
// Changing flags or names never saves by itself: the callers that must save ask the save owner.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/event/event.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "playerdata/records/tutorial_flags_save_form.h"
#include "playerdata/save/save_codec.h"

namespace sy {

template <>
struct SaveCodec<TutorialCompleteFlags> {
    static SaveJson Write(TutorialCompleteFlags v) { return TutorialFlagsToSaveJson(v); }
    // The save's one flag member: read leniently, so that a bad flag can never cost the whole save.
    static void Read(const SaveJson& j, TutorialCompleteFlags& v) {
        v = TutorialFlagsFromSaveJson(j, "tutorialProgress.flags");
    }
};

/// The saved list of completed tutorials as one value, so that it is read leniently: an entry that is not
/// a name is dropped (and logged) instead of costing the whole save.
struct CompletedTutorialNames {
    std::optional<std::vector<std::string>> names;
};

template <>
struct SaveCodec<CompletedTutorialNames> {
    static SaveJson Write(const CompletedTutorialNames& v) { return ToSaveJson(v.names); }
    static void Read(const SaveJson& j, CompletedTutorialNames& v);
};

struct TutorialProgressData {
    /// One tutorial as the repair at load sees it: its name and the flags its completion sets.
    struct CompletionFlags {
        std::string name;
        TutorialCompleteFlags flags = TutorialCompleteFlags::NONE;
    };
    /// Every tutorial of the game, in database order; the tutorial database installs it.
    using TutorialCatalogue = std::function<std::vector<CompletionFlags>()>;

    /// (the record, the flags it held before the change). Raised only for the active save's record.
    static inline engine::Event<TutorialProgressData&, TutorialCompleteFlags> OnTutorialProgressDataChanged;

    TutorialCompleteFlags tutorialFlags = TutorialCompleteFlags::NONE;
    std::optional<std::vector<std::string>> _tutorialsCompleted;  // null until the first completion

    /// The completed names, created empty on first use.
    std::vector<std::string>& tutorialsCompleted() {
        return _tutorialsCompleted ? *_tutorialsCompleted : _tutorialsCompleted.emplace();
    }

    TutorialCompleteFlags flags() const { return tutorialFlags; }
    void set_flags(TutorialCompleteFlags value) { tutorialFlags = value; }
    TutorialCompleteFlags GetAllFlags() const { return tutorialFlags; }
    /// Every bit of `flag` is set (true for NONE).
    bool IsSet(TutorialCompleteFlags flag) const {
        return TutorialCompleteFlagsUtils::IsSet(tutorialFlags, flag);
    }
    bool GetFlag(TutorialCompleteFlags flag) const { return IsSet(flag); }
    /// Sets (or clears) the bits, then announces the change.
    void SetFlag(TutorialCompleteFlags flag, bool addFlag);
    /// ORs the bits in when one is missing; announces the change in every case.
    void AddFlag(TutorialCompleteFlags flag);

    /// Every bit of a tutorial's completion flags is set.
    bool VerifyFlags(TutorialCompleteFlags completionFlags) const { return IsSet(completionFlags); }
    bool IsTutorialCompleteByName(const std::string& name) const;
    bool IsTutorialComplete(const std::string& name, TutorialCompleteFlags completionFlags) const {
        return IsTutorialCompleteByName(name) && VerifyFlags(completionFlags);
    }
    /// Lists the tutorial as completed. A name already listed is not listed again, so replays and repairs
    /// do not grow the list.
    void MarkTutorialAsComplete(const std::string& name);

    /// Raises OnTutorialProgressDataChanged when this is the active save's record; else nothing.
    void DoOnTutorialProgressDataChanged(TutorialCompleteFlags previousFlags);
    /// Raises OnTutorialProgressDataChanged whatever record this is (a save that has just become active).
    void NotifyDataChanged(TutorialCompleteFlags oldFlags);

    /// Fills this new record from two saves: flags OR'd; names of both, each once, local ones first.
    void Merge(const TutorialProgressData& local, const TutorialProgressData& server);

    /// The repair at load: a listed tutorial missing some of its completion flags gets them (warned).
    void VerifyAllCompletedTutorials();
    static void SetTutorialCatalogue(TutorialCatalogue catalogue);

    /// "[TutorialProgressData:[A, B]]".
    std::string ToString() const;

    friend bool operator==(const TutorialProgressData& a, const TutorialProgressData& b) {
        return a.tutorialFlags == b.tutorialFlags && a._tutorialsCompleted == b._tutorialsCompleted;
    }
    static TutorialCompleteFlags GetSavedFlags(const TutorialProgressData& t) { return t.tutorialFlags; }
    static void SetSavedFlags(TutorialProgressData& t, TutorialCompleteFlags flags) {
        t.tutorialFlags = flags;
    }
    static CompletedTutorialNames GetSavedCompleted(const TutorialProgressData& t) {
        return {t._tutorialsCompleted};
    }
    static void SetSavedCompleted(TutorialProgressData& t, CompletedTutorialNames names) {
        t._tutorialsCompleted = std::move(names.names);
    }
    static constexpr auto Fields() {
        return std::tuple{SavedProperty("flags", &TutorialProgressData::GetSavedFlags,
                                        &TutorialProgressData::SetSavedFlags),
                          SavedProperty("_tutorialsCompleted", &TutorialProgressData::GetSavedCompleted,
                                        &TutorialProgressData::SetSavedCompleted)};
    }
};

}  // namespace sy
