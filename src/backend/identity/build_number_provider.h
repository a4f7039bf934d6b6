#pragma once

#include <memory>
#include <string>

namespace Calmorren::AppInfo {

class IBuildNumberProvider {
 public:
  virtual ~IBuildNumberProvider() = default;
  [[nodiscard]] virtual std::string BuildNumber() const = 0;
};

// The Android package's version code as decimal text, read anew on every
// call; errors of the Android calls reach the caller.
class AndroidBuildNumberProvider final : public IBuildNumberProvider {
 public:
  [[nodiscard]] std::string BuildNumber() const override;
};

class DummyBuildNumberProvider final : public IBuildNumberProvider {
 public:
  [[nodiscard]] std::string BuildNumber() const override { return ""; }
};

struct BuildNumberProvider {
  static std::shared_ptr<IBuildNumberProvider> Create() { return std::make_shared<AndroidBuildNumberProvider>(); }
};

}  // namespace Calmorren::AppInfo
