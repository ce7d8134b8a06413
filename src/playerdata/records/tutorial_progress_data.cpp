/*
 * Changes, merges, repairs and reads the tutorial progress record. SetFlag, AddFlag and the repair
 * remember the old flags, change the set and then call DoOnTutorialProgressDataChanged, which lets
 * the event through only for the active save's record. Completed names go through ContainsName
 * before they are added, which keeps the list free of new repeats and in order. The repair depends
 * on a catalogue shared by all records, which must be installed through SetTutorialCatalogue
 * beforehand.
 */
#include "playerdata/records/tutorial_progress_data.h"

#include <algorithm>

#include "engine/log/log.h"
#include "playerdata/save/active_save.h"

namespace sy {
namespace {

// A static local is built on first use, so the catalogue can be installed during start-up whatever
// the order of static initialisation.
TutorialProgressData::TutorialCatalogue& Catalogue() {
    static TutorialProgressData::TutorialCatalogue catalogue;
    return catalogue;
}

bool ContainsName(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void SaveCodec<CompletedTutorialNames>::Read(const SaveJson& j, CompletedTutorialNames& v) {
    // Resetting first means null leaves the list absent, while an empty array gives a present but
    // empty list; the two compare as different.
    v.names.reset();
    if (j.is_null()) return;
    if (!j.is_array()) save_codec::Fail("a list", j);
    std::vector<std::string> names;
    names.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (j[i].is_string()) {
            names.push_back(j[i].get<std::string>());
        } else {
            engine::Log::Warning(
                "Save field 'tutorialProgress._tutorialsCompleted[{0}]': {1} is not a tutorial name; dropped",
                i, j[i].type_name());
        }
    }
    v.names = std::move(names);
}

void TutorialProgressData::SetFlag(TutorialCompleteFlags flag, bool addFlag) {
    // Taken before the change, so that subscribers can compare old and new flags.
    const TutorialCompleteFlags previous = tutorialFlags;
    tutorialFlags = addFlag ? TutorialCompleteFlagsUtils::SetFlags(tutorialFlags, flag)
                            : TutorialCompleteFlagsUtils::ClearFlags(tutorialFlags, flag);
    // Called even when no bit changed, so a subscriber may see equal old and new flags.
    DoOnTutorialProgressDataChanged(previous);
}

void TutorialProgressData::AddFlag(TutorialCompleteFlags flag) {
    const TutorialCompleteFlags previous = tutorialFlags;
    if (!IsSet(flag)) tutorialFlags |= flag;
    DoOnTutorialProgressDataChanged(previous);
}

bool TutorialProgressData::IsTutorialCompleteByName(const std::string& name) const {
    return _tutorialsCompleted && ContainsName(*_tutorialsCompleted, name);
}

void TutorialProgressData::MarkTutorialAsComplete(const std::string& name) {
    std::vector<std::string>& names = tutorialsCompleted();
    if (!ContainsName(names, name)) names.push_back(name);
}

void TutorialProgressData::DoOnTutorialProgressDataChanged(TutorialCompleteFlags previousFlags) {
    const PlayerDataStore* active = ActiveSave();
    // Compares addresses, not contents: changing a copy of the active record raises nothing.
    if (!active || &active->tutorialProgress != this) return;
    OnTutorialProgressDataChanged.Invoke(*this, previousFlags);
}

void TutorialProgressData::NotifyDataChanged(TutorialCompleteFlags oldFlags) {
    if (OnTutorialProgressDataChanged.HasSubscribers()) OnTutorialProgressDataChanged.Invoke(*this, oldFlags);
}

void TutorialProgressData::Merge(const TutorialProgressData& local, const TutorialProgressData& server) {
    // Replaces this record's flags, while the names below are appended to those already here, so
    // the record should start empty.
    tutorialFlags = local.tutorialFlags | server.tutorialFlags;
    // Two saves that never completed a tutorial keep the list absent (null), as each of them had it.
    if (!local._tutorialsCompleted && !server._tutorialsCompleted) return;
    std::vector<std::string>& names = tutorialsCompleted();
    // Local [A, B] and server [B, C] give [A, B, C]. The check also drops repeats within one side.
    for (const TutorialProgressData* side : {&local, &server}) {
        if (!side->_tutorialsCompleted) continue;
        for (const std::string& name : *side->_tutorialsCompleted)
            if (!ContainsName(names, name)) names.push_back(name);
    }
}

void TutorialProgressData::VerifyAllCompletedTutorials() {
    // Until a catalogue is installed the std::function is empty, and calling it would throw.
    if (!Catalogue()) return;
    for (const CompletionFlags& tutorial : Catalogue()()) {
        // Skips tutorials that are not listed and those whose flags are all set; completion flags
        // of NONE count as all set.
        if (!IsTutorialCompleteByName(tutorial.name) || VerifyFlags(tutorial.flags)) continue;
        engine::Log::Warning("Tutorial '{0}' was completed but did not have flags set!", tutorial.name);
        // Taken anew for each tutorial, so each repair raises its own event with the flags just
        // before it.
        const TutorialCompleteFlags previous = tutorialFlags;
        tutorialFlags |= tutorial.flags;
        DoOnTutorialProgressDataChanged(previous);
    }
}

void TutorialProgressData::SetTutorialCatalogue(TutorialCatalogue catalogue) {
    Catalogue() = std::move(catalogue);
}

std::string TutorialProgressData::ToString() const {
    std::string names;
    if (_tutorialsCompleted) {
        for (const std::string& name : *_tutorialsCompleted) {
            if (!names.empty()) names += ", ";
            names += name;
        }
    }
    return "[TutorialProgressData:[" + names + "]]";
}

}  // namespace sy
