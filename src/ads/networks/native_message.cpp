/*
 * Turns a plug-in's JSON text into typed records in two stages. ParseNativeMessage checks the
 * shape without throwing on bad input, then the Read functions pull members out, throwing for a
 * missing required one and falling back for an optional one.
 */
#include "ads/networks/native_message.h"

#include <stdexcept>

#include "foundation/logger_factory.h"

namespace ads {

using Calmorren::Serialization::Json;

std::optional<std::pair<std::string, Json>> ParseNativeMessage(std::string_view text, std::string_view logPrefix) {
  // With exceptions off, bad JSON comes back as a discarded value; valid JSON such as [1] or
  // {"action":5} is dropped as well.
  Json message = Json::parse(text, nullptr, false);
  const bool object = !message.is_discarded() && message.is_object();
  const auto action = object ? message.find("action") : message.end();
  if (!object || action == message.end() || !action->is_string()) {
    Calmorren::Logging::Log::Error(std::string(logPrefix) + "A message without an action was dropped");
    return std::nullopt;
  }
  // Copied out first, since action points into message, which is moved next.
  std::string name = action->get<std::string>();
  return std::pair{std::move(name), std::move(message)};
}

// The returned reference points into message and lasts no longer than it.
const std::string& RequiredString(const Json& message, const char* key) {
  const auto it = message.find(key);
  if (it == message.end() || !it->is_string()) throw std::invalid_argument(std::string("missing \"") + key + "\"");
  return it->get_ref<const std::string&>();
}

AdInfo ReadAdInfo(const Json& message) {
  AdInfo info;
  info.AdUnitId = RequiredString(message, "adunit_id");
  info.NetworkName = RequiredString(message, "network_name");
  const auto creative = message.find("creative_id");
  info.CreativeId = creative == message.end() ? "null" : creative->is_string() ? creative->get<std::string>() : "";
  const auto revenue = message.find("revenue");
  // A revenue sent as text, such as "1.5", also reads -1.
  info.Revenue = revenue != message.end() && revenue->is_number() ? revenue->get<double>() : -1;
  return info;
}

ErrorInfo ReadErrorInfo(const Json& message) {
  ErrorInfo error;
  error.AdUnit = RequiredString(message, "adunit_id");
  const auto text = message.find("error_message");
  if (text != message.end() && text->is_string()) error.Message = text->get<std::string>();
  return error;
}

}  // namespace ads
