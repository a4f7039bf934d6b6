/*
 * Turns configuration text into typed records by walking the registry's definitions and looking up
 * each one's key path in the parsed tree. A text that nests too deep or doesn't parse is refused
 * at once, while the problems of single definitions are collected so that one pass reports them
 * all. Results go into one of two maps, direct records or pointers to external files, and a single
 * error discards both.
 */
#include "backend/remoteconfig/remote_config_processor.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/prefs/json_limits.h"
#include "foundation/validation_result.h"

namespace Calmorren::RemoteConfig {
namespace {

using Serialization::Json;

// The node at the "."-separated key path; the whole tree for "".
const Json* SelectNode(const Json& tree, std::string_view key) {
  if (key.empty()) return &tree;
  // With key "a.b" the first round finds "a" and moves start to 2; the second finds no further
  // dot, looks up "b" and returns it. A missing member or a non-object on the way gives null, but
  // a JSON null at the end is still a node.
  const Json* node = &tree;
  for (std::size_t start = 0;;) {
    const std::size_t dot = key.find('.', start);
    const std::string member(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (!node->is_object()) return nullptr;
    const auto it = node->find(member);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node;
    start = dot + 1;
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

bool RemoteConfigProcessor::IsExternalShape(const Json& node) {
  if (!node.is_object() || !node.contains("url")) return false;
  // The count rules out extra members: an object with a "url" and a "title" is an ordinary record.
  return node.size() == 1 || (node.size() == 2 && node.contains("manifest_url"));
}

RemoteConfigResult<ProcessedConfigs> RemoteConfigProcessor::ProcessConfigs(std::string_view configJson,
                                                                           bool validate) const {
  std::vector<std::string> errors;
  // Walking or writing a value recurses once per level: a deeper document is
  // malformed text here, as it is to every other reader of outside JSON.
  if (const int depth = engine::JsonNestingDepth(configJson); depth > engine::kMaxJsonNesting)
    return RemoteConfigResult<ProcessedConfigs>::Error(
        "JToken deserialization failed: the document nests deeper than " + std::to_string(engine::kMaxJsonNesting) +
        " levels");
  Json tree;
  try {
    // The last two arguments make errors throw and let comments in the text be skipped.
    tree = Json::parse(configJson, nullptr, true, true);
  } catch (const Json::exception& error) {
    // Malformed text, and numbers too large for any type.
    errors.push_back(std::string("JToken deserialization failed: ") + error.what());
    return RemoteConfigResult<ProcessedConfigs>::Error(Joined(errors));
  }

  ProcessedConfigs processed;
  for (const RemoteConfigDefinition& definition : registry_->ConfigDefinitions()) {
    const ConfigType& type = definition.ConfigType();
    const Json* node = SelectNode(tree, definition.Key());
    if (!node) {
      if (definition.IsRequired()) {
        errors.push_back(type.ShortName() + " validation failed: " + type.ShortName() + " is null (must be not null).");
      } else {
        // The explicit null entry tells an absent optional record from a type that has no entry at
        // all.
        processed.Configs.Set(type, nullptr);
      }
      continue;
    }
    try {
      // A type whose traits mark it as a ConfigInfo is read as a record even in this shape.
      if (!definition.Traits().IsConfigInfo && IsExternalShape(*node)) {
        ConfigInfo info;
        Serialization::FromJson(*node, info);
        processed.ConfigInfos.Set(type, std::move(info));
        continue;
      }
      ConfigRecord record = definition.Traits().FromJson(*node);
      // A null record is no error here; the type ends up in neither map.
      if (!record) continue;
      if (validate) {
        const auto validation = definition.Traits().Validate(record.get());
        if (validation && validation->IsError()) {
          errors.push_back(Validation::ValidationFailureText(type.ShortName(), *validation));
          continue;
        }
      }
      processed.Configs.Set(type, std::move(record));
    } catch (const std::exception& error) {
      errors.push_back(type.FullName() + " deserialization failed: " + error.what());
    }
  }
  if (!errors.empty()) return RemoteConfigResult<ProcessedConfigs>::Error(Joined(errors));
  return RemoteConfigResult<ProcessedConfigs>::Success(std::move(processed));
}

}  // namespace Calmorren::RemoteConfig
