#pragma once
// TutorialsDatabase: the list of every tutorial of the game (data/tutorials/TutorialsDatabase.json), loaded
// once at boot before the save. The save's repair at load checks each listed, completed tutorial's flags
// against it, and the rest of the game finds tutorials by name through it.
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_scriptable_object.h"
#include "tutorials/data/tutorial_data.h"

namespace sy {

class TutorialsDatabase : public SingletonScriptableObject<TutorialsDatabase> {
  public:
    static constexpr const char* kResourceName = "tutorials/TutorialsDatabase";

    std::vector<std::shared_ptr<TutorialData>> tutorialDatas;

    /// The tutorial whose name is `name`; null when none is.
    std::shared_ptr<TutorialData> FindByName(const std::string& name) const;
    /// Makes these tutorials the ones the save's repair at load checks.
    void InstallAsCatalogue() const;

    /// {"tutorialDatas": ["tutorials/Tute_MonsIntro1_ConnectOnly", ...]}.
    void Read(const engine::FieldReader& r) override;

  protected:
    void OnInit() override { InstallAsCatalogue(); }
};

}  // namespace sy
