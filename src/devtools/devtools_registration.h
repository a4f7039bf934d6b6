#pragma once

#include "engine/di/container_builder.h"

namespace devtools {

// Registers the developer tools in the application's scope: DebugService
// (as itself, IDebugService and IDisposable), CommonDebugCommands and
// DebugToolsContext (the tools window; both entry points), and puts the debug sheet and the in-game console into the
// run when they are not there yet.
// Needs registered: IRemoteConfigProvider, IAppInfoProvider, IPlayerPrefs,
// IUserProgression, IChapterService, IUserCoinsService, IUserLivesService,
// IUserInfiniteLivesService, IUnityEventsService, IInventory and
// IHapticService.
// A build without the developer tools (GLIMO_DEVTOOLS off) registers only
// an IDebugService that never opens anything, and needs nothing.
void RegisterDevtools(engine::di::IContainerBuilder& builder);

}  // namespace devtools
