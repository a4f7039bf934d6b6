#pragma once

#include "engine/di/container_builder.h"

namespace device::audio {

// Registers the game's audio service with its synthesised sounds, one for
// the application (AudioService, also as meta::AudioService).
//
// Needs these registered by the caller: IDataSource<app::AppSettingsData>
// (the sound and music switches) and
// Calmorren::RemoteConfig::IRemoteConfigProvider.
void RegisterAudio(engine::di::ContainerBuilder& builder);

}  // namespace device::audio
