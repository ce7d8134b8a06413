/*
 * Picks the back-end configuration of the active build, and answers with the invalid one when the
 * build data is neither initialised nor present as a resource.
 */
#include "backend/back_end_log.h"

#include "engine/assets/resources.h"

namespace sy {

std::shared_ptr<BackEndConfiguration> BackEndLog::Configuration() {
    if (!BuildVersionsData::IsInitialised() && !engine::Resources::Exists(BuildVersionsData::kResourceName))
        return BackEndConfiguration::Get(BackEndConfiguration::Configs::Invalid);
    const BuildVersionsData* data = BuildVersionsData::instance();
    return data ? data->ActiveConfig().backEndConfig()
                : BackEndConfiguration::Get(BackEndConfiguration::Configs::Invalid);
}

}  // namespace sy
