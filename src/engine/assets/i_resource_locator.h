#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resource_location.h"

namespace engine {

// A locator added to the addressables beside the catalogs: it answers keys
// of any kind (a string address, an asset reference), usually by
// redirecting them to other keys.
class IResourceLocator {
 public:
  virtual ~IResourceLocator() = default;
  [[nodiscard]] virtual const std::string& LocatorId() const = 0;
  // The keys it lists itself.
  [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
  // True with the locations of `key` (and `type`, unless empty); false
  // with `locations` left empty when it knows nothing of the key.
  virtual bool Locate(const std::any& key, std::string_view type, std::vector<ResourceLocation>& locations) const = 0;
};

}  // namespace engine
