#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A file's contents: its bytes, and the same bytes read as UTF-8 text.
class TextAsset {
 public:
  TextAsset(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }
  [[nodiscard]] std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

  static std::shared_ptr<TextAsset> Decode(std::string name, std::vector<std::uint8_t> bytes) {
    return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
  }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
};

// A record-carrying asset: a JSON file parsed once, declaration order kept.
class JsonAsset {
 public:
  JsonAsset(std::string name, nlohmann::ordered_json value) : name_(std::move(name)), value_(std::move(value)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const nlohmann::ordered_json& value() const { return value_; }

  // Null (and a logged error) when the bytes are not JSON.
  static std::shared_ptr<JsonAsset> Decode(std::string name, std::vector<std::uint8_t> bytes);

 private:
  std::string name_;
  nlohmann::ordered_json value_;
};

}  // namespace engine
