#pragma once

namespace ads {

// The ads SDK's version: logged when the facade starts and shown by the
// ads debug screen.
struct PackageVersion {
  static constexpr const char* Version = "5.6.2";
};

}  // namespace ads

namespace Calmorren::Kestrum {

// The version of the ad stack the SDK ships with; the ads debug screen
// shows it after the SDK's own.
struct PackageVersion {
  static constexpr const char* Version = "19.4.0";
};

}  // namespace Calmorren::Kestrum
