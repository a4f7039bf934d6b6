#include "engine/prefs/player_prefs.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/file_saver.h"
#include "engine/prefs/file_system.h"
#include "engine/prefs/json_limits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Store {
  std::filesystem::path path;
  Json values = Json::object();
  bool loaded = false;
  bool dirty = false;
  // The file on disk could not be read: it is kept aside before any save.
  bool unreadable = false;
};

Store& State() {
  static Store store;
  return store;
}

// The values of a file's text; throws when it holds no JSON object.
Json Parse(const std::string& text) {
  CheckJsonNesting(text);
  Json parsed = Json::parse(text);
  if (!parsed.is_object()) throw std::runtime_error("it does not hold a JSON object");
  return parsed;
}

// A file that cannot be used is restored from its previous generation; with
// none, it is reported and left on disk untouched, the preferences start
// empty and the first Save keeps the file aside.
Json ReadFile(Store& store) {
  const std::filesystem::path& path = store.path;
  if (const auto pending = Saver().Pending(path)) return *pending ? Parse(**pending) : Json::object();
  std::string why = "it is missing";
  if (Files().Exists(path)) {
    try {
      return Parse(ReadWholeFile(path));
    } catch (const std::exception& error) {
      why = error.what();
    }
  }
  Json restored;
  const auto usable = [&restored](const std::string& text) {
    try {
      restored = Parse(text);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  if (RestorePreviousGeneration(path, why, usable)) return restored;
  if (!Files().Exists(path)) return Json::object();
  Log::Error("PlayerPrefs file [" + path.string() + "] cannot be loaded: " + why + "; starting empty");
  store.unreadable = true;
  return Json::object();
}

Store& Loaded() {
  Store& store = State();
  const std::filesystem::path path = PlayerPrefs::FilePath();
  if (!store.loaded || store.path != path) {
    store.path = path;
    store.unreadable = false;
    store.values = ReadFile(store);
    store.loaded = true;
    store.dirty = false;
  }
  return store;
}

const Json* Find(std::string_view key) {
  const Json& values = Loaded().values;
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
  Store& store = Loaded();
  store.values[std::string(key)] = std::move(value);
  store.dirty = true;
}

}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return Application::PersistentDataPath() / kFileName; }

int PlayerPrefs::GetInt(std::string_view key, int default_value) {
  const Json* value = Find(key);
  return value && value->is_number_integer() ? value->get<int>() : default_value;
}

float PlayerPrefs::GetFloat(std::string_view key, float default_value) {
  const Json* value = Find(key);
  return value && value->is_number_float() ? value->get<float>() : default_value;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(default_value);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
// Stored as a double so a whole value still reads back as a float.
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& store = Loaded();
  if (store.values.erase(std::string(key)) > 0) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& store = Loaded();
  store.values = Json::object();
  store.dirty = true;
}

void PlayerPrefs::Save() {
  Store& store = Loaded();
  if (!store.dirty) return;
  try {
    if (store.unreadable) {
      const std::filesystem::path aside = KeepAside(store.path);
      store.unreadable = false;
      Log::Error("PlayerPrefs file [" + store.path.string() + "] could not be read; kept as [" + aside.string() + "]");
    }
    // Invalid UTF-8 in a value is written as U+FFFD rather than failing the save.
    Saver().Save(store.path, store.values.dump(2, ' ', false, Json::error_handler_t::replace),
                 Replaced::KeptAsPrevious);
    store.dirty = false;
  } catch (const std::exception& error) {
    Log::Error("PlayerPrefs file [" + store.path.string() + "] cannot be saved: " + error.what());
  }
}

}  // namespace engine
