#pragma once

#include "engine/di/container_builder.h"

namespace meta {

// Registers the lobby's settings and profile presenters (scoped, as
// app::ISettingsMetaScreenPresenter and app::IProfileSettingsScreenPresenter)
// and their screens' prefabs, with screen handles of their own keyed to
// kSettingsMetaScreenPrefab and kProfileSettingsScreenPrefab.
//
// Needs these registered by the caller: app::GameCamera,
// app::UiSafeAreaService, Calmorren::AppInfo::IAppInfoProvider,
// devtools::IDebugService, app::IZendeskService, meta::AudioService,
// device::IHapticService and IDataSource<app::PortraitSprites>.
void RegisterSettingsScreens(engine::di::ContainerBuilder& builder);

// The prefabs alone (tests and captures).
void RegisterSettingsScreenPrefabs();

}  // namespace meta
