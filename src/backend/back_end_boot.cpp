// The back end joins the boot after the save owner: the persistent-objects resource starts it by name
// ("coreSingletons"), with the address and title from the command line or the stored settings.
#include "backend/back_end.h"
#include "backend/screens/cloud_status_overlay.h"
#include "core/boot/boot_core_singletons.h"
#include "engine/app/application.h"
#include "playerdata/device/build_versions_data.h"

namespace sy {

SY_REGISTER_CORE_SINGLETON("BackEnd", [] {
    if (BackEnd::instance()) return;
    const engine::CommandLine& cl = engine::Application::commandLine();
    BackEnd::Init(BackEnd::ResolveOptions({cl.backendUrl, cl.backendTitleId, cl.backendAccount}));
});

// The cloud status line shows only in builds that save to the cloud and switch its display on (in the
// code's features or the active build configuration's "experimentalFeatures").
SY_REGISTER_CORE_SINGLETON("CloudStatusCanvas", [] {
    const BuildVersionsData* data = BuildVersionsData::instance();
    const std::int32_t features =
        BuildVersionsData::ExperimentalFeatures | (data ? data->ActiveConfig().experimentalFeatures : 0);
    if (!CloudStatusOverlay::ShouldShow(BuildVersionsData::ENABLE_CLOUD_SAVING(), features)) return;
    CloudStatusOverlay::SafeInit();
});

}  // namespace sy
