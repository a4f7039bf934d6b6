/*
 * Stores and finds property values by a linear search over the entries, keeping one entry per id.
 */
#include "engine/render/shader_property_set.h"

#include <algorithm>

namespace engine {

// Overwriting may change the kind held: after a float replaces a colour, FindColor gives nullopt.
void ShaderPropertySet::Set(int id, Value value) {
  const auto it = std::find_if(values_.begin(), values_.end(), [id](const Entry& e) { return e.id == id; });
  if (it != values_.end())
    it->value = std::move(value);
  else
    values_.push_back(Entry{id, std::move(value)});
}

const ShaderPropertySet::Value* ShaderPropertySet::Lookup(int id) const {
  const auto it = std::find_if(values_.begin(), values_.end(), [id](const Entry& e) { return e.id == id; });
  return it == values_.end() ? nullptr : &it->value;
}

}  // namespace engine
