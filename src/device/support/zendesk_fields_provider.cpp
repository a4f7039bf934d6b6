/*
 * Collects the name and value pairs sent with a support ticket. Values are read through getters at
 * each GetFields call, so they reflect that moment rather than start-up. Names are kept unique
 * when a custom field is added, because the CSV lookup matches fields by name.
 */
#include "device/support/zendesk_fields_provider.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/text_format.h"

namespace Calmorren::Zendesk {

const std::vector<std::string>& ZendeskFieldsProvider::BuiltInFieldNames() {
  // Must list the same names as GetFields below; a name missing here could be taken by a custom
  // field and then appear twice.
  static const std::vector<std::string> names{"User", "IDFV",   "Device", "OS",      "TimeZone",
                                              "IDFA", "Screen", "Region", "Version", "Language"};
  return names;
}

void ZendeskFieldsProvider::AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter) {
  const auto& builtIn = BuiltInFieldNames();
  const bool taken = std::find(builtIn.begin(), builtIn.end(), fieldName) != builtIn.end() ||
                     std::any_of(customFields_.begin(), customFields_.end(),
                                 [&](const auto& field) { return field.first == fieldName; });
  if (taken) throw std::invalid_argument("A support-desk field named '" + fieldName + "' already exists");
  customFields_.emplace_back(std::move(fieldName), std::move(fieldGetter));
}

// Runs all the getters, so an empty one throws std::bad_function_call. Version "1.4.0" with build
// "27" is written as "1.4.0 (27)".
ZendeskFieldsProvider::Fields ZendeskFieldsProvider::GetFields() const {
  const ZendeskFieldSources& s = sources_;
  Fields fields{
      {"User", s.externalId()},
      {"IDFV", s.idfv()},
      {"Device", s.deviceModel()},
      {"OS", s.operatingSystem()},
      {"TimeZone", s.timeZone()},
      {"IDFA", s.advertisingId()},
      {"Screen", Format("{0}x{1} {2} dpi", s.screenWidth(), s.screenHeight(), s.dpi())},
      {"Region", s.region()},
      {"Version", s.appVersion() + " (" + s.buildNumber() + ")"},
      {"Language", s.language()},
  };
  for (const auto& [name, getter] : customFields_) fields.emplace_back(name, getter());
  return fields;
}

}  // namespace Calmorren::Zendesk
