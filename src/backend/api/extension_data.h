#pragma once

#include <map>
#include <string>
#include <tuple>

#include "foundation/json_codec.h"

namespace Calmorren::GameServer::Data {

// Keys of a reply that its record does not name, kept with their JSON
// values so a stored block is written back whole.
using ExtensionData = std::map<std::string, Serialization::Json>;

// The codec of a record whose ExtensionData member collects every key its
// JsonFields do not list: named members as for any record, written first,
// then the extension keys. Specialise JsonCodec<T> as deriving from it.
template <class T>
struct ExtensionDataCodec {
  static Serialization::Json Write(const T& record, Serialization::NullValueHandling nulls) {
    Serialization::Json object = Serialization::Json::object();
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                Serialization::Json element = Serialization::ToJson(field.of(record), nulls);
                if (!element.is_null() || nulls == Serialization::NullValueHandling::Include)
                  object[field.name()] = std::move(element);
              }(),
              ...);
        },
        T::JsonFields());
    for (const auto& [key, value] : record.ExtensionData)
      if (!Names(key)) object[key] = value;
    return object;
  }

  static void Read(const Serialization::Json& json, T& record) {
    if (!json.is_object()) Serialization::ThrowJsonTypeError("an object", json);
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                const auto it = json.find(field.name());
                if (it != json.end() && !it->is_null()) Serialization::FromJson(*it, field.of(record));
              }(),
              ...);
        },
        T::JsonFields());
    record.ExtensionData.clear();
    for (const auto& [key, value] : json.items())
      if (!Names(key)) record.ExtensionData[key] = value;
  }

 private:
  static bool Names(const std::string& key) {
    return std::apply([&](const auto&... field) { return ((field.name() == key) || ...); }, T::JsonFields());
  }
};

}  // namespace Calmorren::GameServer::Data

// Declares the extension-data codec of one record (at global scope).
#define GLIMO_JSON_EXTENSION_DATA_CODEC(Type) \
  template <>                                 \
  struct Calmorren::Serialization::JsonCodec<Type> : Calmorren::GameServer::Data::ExtensionDataCodec<Type> {}
