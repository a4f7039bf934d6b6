// The support desk's CSV of ticket field titles and ids comes from the
// desk's console: any text must parse without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/support/custom_fields_csv.h"
#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::LogCapture silence;
  static Calmorren::Logging::LoggerFactory loggers;
  static const auto logger = loggers.GetLogger({"KVRSDK", "Zendesk"});
  static const Calmorren::Zendesk::ZendeskFieldsProvider::Fields fields{{"User", "u"}, {"Device", "d"}, {"OS", "o"}};
  const std::string csv(reinterpret_cast<const char*>(data), size);
  const auto ids = Calmorren::Zendesk::ParseCustomFields(fields, csv, *logger);
  // Only collected values are ever sent.
  for (const auto& [id, value] : ids) {
    bool known = false;
    for (const auto& field : fields) known = known || field.second == value;
    if (!known) __builtin_trap();
  }
  return 0;
}
