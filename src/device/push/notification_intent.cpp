/*
 * Turns the native layer's JSON text into NotificationData, reading id, category and payload in
 * that order. A failure is logged and ends the reading, but the fields read before it are kept.
 */
#include "device/push/notification_intent.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/prefs/json_limits.h"
#include "engine/runtime/log.h"

namespace Calmorren::PushNotifications {

ParsedNotification ConvertFrom(const std::string& json) {
  ParsedNotification parsed;
  std::int64_t id = -1;
  try {
    engine::CheckJsonNesting(json);
    const auto text = nlohmann::json::parse(json);
    const auto& number = text.at("notification_id");
    // A float would convert with undefined behaviour when out of range.
    if (!number.is_number_integer()) throw std::invalid_argument("notification_id is not an integer");
    id = number.get<std::int64_t>();
    // Set as soon as it is known, so later trouble cannot lose it: {"notification_id": 7, "data":
    // {"a": 5}} gives id 7 with an empty Payload.
    parsed.id = id;
    // text is const, and its operator[] must not be given a missing key, hence contains first.
    if (text.contains("channel_id") && text["channel_id"].is_string())
      parsed.data.CategoryId = text["channel_id"].get<std::string>();
    if (text.contains("data") && text["data"].contains("a")) parsed.data.Payload = PayloadFrom(text["data"]["a"]);
  } catch (const std::exception& failure) {
    engine::Log::Exception(failure);
    engine::Log::Error(
        "Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: " + json);
  }
  // Without a readable id the text is "-1" while parsed.id stays empty, so test the optional and
  // not the text.
  parsed.data.NotificationId = std::to_string(id);
  return parsed;
}

std::map<std::string, std::string> PayloadFrom(const nlohmann::json& object) {
  if (!object.is_object()) throw std::invalid_argument("the notification payload is not a JSON object");
  std::map<std::string, std::string> payload;
  // dump() would keep a string's quotes, so strings are taken as they are: "x" becomes x, while
  // null becomes the word null.
  for (const auto& [key, value] : object.items())
    payload[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return payload;
}

}  // namespace Calmorren::PushNotifications
