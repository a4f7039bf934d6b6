#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Calmorren::Zendesk {

// What the ticket fields read of the app, the device and the player; the
// composition root fills it from the app information, device information,
// advertising-id and localisation services.
struct ZendeskFieldSources {
  std::function<std::string()> externalId;
  std::function<std::string()> idfv;
  std::function<std::string()> deviceModel;
  std::function<std::string()> operatingSystem;
  std::function<std::string()> timeZone;
  std::function<std::string()> advertisingId;
  std::function<int()> screenWidth;
  std::function<int()> screenHeight;
  std::function<float()> dpi;
  std::function<std::string()> region;
  std::function<std::string()> appVersion;
  std::function<std::string()> buildNumber;
  std::function<std::string()> language;
};

// The invisible ticket fields by name, in a fixed order, then the custom
// fields in the order they were added.
class ZendeskFieldsProvider {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  explicit ZendeskFieldsProvider(ZendeskFieldSources sources) : sources_(std::move(sources)) {}

  // Throws std::invalid_argument for a name already in use (built-in or
  // added), which is a caller error.
  void AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter);
  [[nodiscard]] Fields GetFields() const;

  static const std::vector<std::string>& BuiltInFieldNames();

 private:
  ZendeskFieldSources sources_;
  std::vector<std::pair<std::string, std::function<std::string()>>> customFields_;
};

}  // namespace Calmorren::Zendesk
