#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/i_resource_locator.h"

namespace ui::helpers {

// Names shared with the skin authoring tools.
struct ReskinnerConstants {
  static constexpr std::string_view ReskinnerName = "Reskinner";
  static constexpr std::string_view DefaultSkinName = "Classic";
  static constexpr std::string_view SkinSeparator = "_Skin_";
  static constexpr std::string_view SkinIdPath = "{SkinId}";
  static constexpr std::string_view Resources = "Resources";
  static constexpr std::string_view RootFolder = "Reskinner";
  static constexpr std::string_view ReskinnerConfigFileName = "ReskinnerConfig.asset";
  static constexpr std::string_view ReskinnerWindowMenuItemPath = "Tools/Calmorren/Reskinner";
  static constexpr std::string_view ModifyConfigsWindowName = "Modify Configs";

  [[nodiscard]] static std::string RootPath() { return (std::filesystem::path("Assets") / RootFolder).string(); }
  [[nodiscard]] static std::string ConfigPathFolder() {
    return (std::filesystem::path(RootPath()) / Resources).string();
  }
  [[nodiscard]] static std::string ReskinnerConfigPath() {
    return (std::filesystem::path(ConfigPathFolder()) / ReskinnerConfigFileName).string();
  }
  [[nodiscard]] static std::string GetSkinConfigPath(std::string_view skinId) {
    return RootPath() + "/" + std::string(skinId);
  }
};

struct Misc {
  // True when any of them is absent or empty.
  [[nodiscard]] static bool IsAnyNullOrEmpty(const std::vector<std::optional<std::string>>& strings);
};

// The active skin, a built-in resource named "ReskinnerConfig":
// {"activeSkinId": "..."}.
struct ReskinnerConfig {
  static constexpr std::string_view kResourceName = "ReskinnerConfig";
  std::optional<std::string> ActiveSkinId;
};

class IReskinnerConfigProvider {
 public:
  virtual ~IReskinnerConfigProvider() = default;
  // Absent when there is no configuration.
  [[nodiscard]] virtual std::optional<ReskinnerConfig> GetReskinnerConfig() const = 0;
};

// Reads the built-in resource on every call.
class ReskinnerConfigProvider final : public IReskinnerConfigProvider {
 public:
  [[nodiscard]] std::optional<ReskinnerConfig> GetReskinnerConfig() const override;
};

// Redirects string keys holding "{SkinId}" to the same key with the active
// skin id, asking the addressables' locators for that key. The skin id is
// read once, at construction.
class SkinResourceLocator final : public engine::IResourceLocator {
 public:
  SkinResourceLocator(const engine::Addressables& addressables, const IReskinnerConfigProvider& configs);

  [[nodiscard]] const std::string& LocatorId() const override { return id_; }
  [[nodiscard]] std::vector<std::string> Keys() const override { return {}; }
  bool Locate(const std::any& key, std::string_view type,
              std::vector<engine::ResourceLocation>& locations) const override;

 private:
  bool LookupWithModifiedAddress(std::string_view type, std::vector<engine::ResourceLocation>& locations,
                                 const std::string& modifiedSkinKey) const;

  const engine::Addressables& addressables_;
  std::optional<std::string> activeSkinId_;
  std::string id_;
};

struct SkinResourceLocatorInitializer {
  // Adds a skin locator over the built-in configuration; the composition
  // root calls it once at start-up.
  static void AddSkinResourceLocator(engine::Addressables& addressables);
};

}  // namespace ui::helpers
