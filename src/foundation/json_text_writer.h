#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Calmorren::Serialization {

using Json = nlohmann::ordered_json;

// Writes JSON text token by token into a caller's buffer, formatted exactly
// as JsonSerializer::Dump formats the same value, so a record written again
// and again reuses one text instead of building a Json tree each time.
// Containers are opened and closed by the caller; each member starts with
// Key and each array element with Element.
class JsonTextWriter {
 public:
  // Formatted: two spaces per level, "name": value; else no white space.
  JsonTextWriter(std::string& out, bool formatted) : out_(out), formatted_(formatted) {}

  void Null() { out_ += "null"; }
  void Bool(bool value) { out_ += value ? "true" : "false"; }
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  // A finite number, in the shortest form that reads back as `value`.
  void Number(double value);
  void String(std::string_view text);
  // A value only a Json tree holds (what a record's own codec builds).
  void Value(const Json& json);

  void BeginObject() { Open('{'); }
  void Key(std::string_view name);
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void Element();
  void EndArray() { Close(']'); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  // The separator and line break before the next member or element.
  void NextItem();
  void Indent(int depth);

  std::string& out_;
  bool formatted_;
  int depth_ = 0;
  // The innermost open container has no member or element yet.
  bool empty_ = false;
};

}  // namespace Calmorren::Serialization
