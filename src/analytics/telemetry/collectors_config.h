/*
 * Gathers the collectors' compile-time limits in one namespace per collector, so names such as
 * ReportsToBeSent can repeat without clashing.
 */
#pragma once

namespace Calmorren::Telemetry::CollectorsConfig {

namespace Battery {
inline constexpr int ReportsToBeSent = 6;
// Together with the six reports above, this ends battery collection after about 1800 s of counted
// frame time.
inline constexpr float ReportingIntervalInSeconds = 300;
// Marks a level that could not be read. BatteryCollector compares against it with a small
// tolerance, so it must stay outside the range of real levels.
inline constexpr float UnknownBatteryLevel = -1.0f;
}  // namespace Battery

namespace FPS {
inline constexpr int ReportsToBeSent = 6;
inline constexpr float ReportingIntervalInSeconds = 60;
inline constexpr int DefaultFPSThreshold = 45;
inline constexpr float FrameSampleIntervalInSeconds = 0.1f;
}  // namespace FPS

namespace RuntimeMemory {
inline constexpr int ReportsToBeSent = 6;
inline constexpr float ReportingIntervalInSeconds = 60;
}  // namespace RuntimeMemory

namespace ThermalState {
inline constexpr float CheckIntervalInSeconds = 10.0f;
}  // namespace ThermalState

namespace ResumeTime {
inline constexpr int ReportsToBeSent = 5;
inline constexpr double MaxPauseUnfocusEventGapInSeconds = 1.0;
}  // namespace ResumeTime

namespace DataDownloadVolume {
inline constexpr float ReportingIntervalInSeconds = 60;
}  // namespace DataDownloadVolume

}  // namespace Calmorren::Telemetry::CollectorsConfig
