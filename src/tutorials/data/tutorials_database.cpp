/*
 * Loads the tutorial list, looks tutorials up by name and hands their names and completion flags
 * to the save's progress data.
 */
#include "tutorials/data/tutorials_database.h"

#include "core/boot/boot_core_singletons.h"
#include "engine/assets/type_registry.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "tutorials/data/tutorial_asset_reading.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialsDatabase);
SY_REGISTER_CORE_SINGLETON("TutorialsDatabase", [] { TutorialsDatabase::Init(); });

// A linear search in list order; if two tutorials share a name, the first one wins.
std::shared_ptr<TutorialData> TutorialsDatabase::FindByName(const std::string& name) const {
    for (const std::shared_ptr<TutorialData>& tutorial : tutorialDatas)
        if (tutorial->name() == name) return tutorial;
    return nullptr;
}

// The completion flags must be computed before this runs. Later changes to the list or to a
// tutorial's flags do not reach the catalogue until this is called again.
void TutorialsDatabase::InstallAsCatalogue() const {
    // The list is copied: the catalogue outlives any one database object.
    std::vector<TutorialProgressData::CompletionFlags> tutorials;
    for (const std::shared_ptr<TutorialData>& tutorial : tutorialDatas)
        tutorials.push_back({tutorial->name(), tutorial->flagsToBeSetOnCompletion});
    TutorialProgressData::SetTutorialCatalogue([tutorials] { return tutorials; });
}

void TutorialsDatabase::Read(const engine::FieldReader& r) {
    tutorialDatas = tutorial_reading::ReadSubAssets<TutorialData>(r, "tutorialDatas", "tutorial");
}

}  // namespace sy
