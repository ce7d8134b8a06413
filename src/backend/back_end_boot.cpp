// The back end joins the boot after the save owner: the persistent-objects resource starts it by name
// ("coreSingletons"), with the address and title from the command line or the stored settings.
#include "backend/back_end.h"
#include "core/boot_core_singletons.h"
#include "engine/app/application.h"

namespace sy {

SY_REGISTER_CORE_SINGLETON("BackEnd", [] {
    if (BackEnd::instance()) return;
    const engine::CommandLine& cl = engine::Application::commandLine();
    BackEnd::Init(BackEnd::ResolveOptions({cl.backendUrl, cl.backendTitleId, cl.backendAccount}));
});

}  // namespace sy
