#pragma once

#include <memory>
#include <string>

namespace Calmorren::AppInfo {

class IOperatingSystemProvider {
 public:
  virtual ~IOperatingSystemProvider() = default;
  [[nodiscard]] virtual std::string OperatingSystem() const = 0;
};

// The engine's description of the operating system.
class OperatingSystemProvider final : public IOperatingSystemProvider {
 public:
  static std::shared_ptr<IOperatingSystemProvider> Create() { return std::make_shared<OperatingSystemProvider>(); }
  [[nodiscard]] std::string OperatingSystem() const override;
};

class AmazonOperatingSystemProvider final : public IOperatingSystemProvider {
 public:
  [[nodiscard]] std::string OperatingSystem() const override;
};

class EditorOperatingSystemProvider final : public IOperatingSystemProvider {
 public:
  static constexpr const char* AndroidEditor = "Editor Android OS 6";
  static constexpr const char* IosEditor = "Editor iOS 10.0.0";
  [[nodiscard]] std::string OperatingSystem() const override { return AndroidEditor; }
  [[nodiscard]] static std::string OtherEditor();
};

}  // namespace Calmorren::AppInfo
