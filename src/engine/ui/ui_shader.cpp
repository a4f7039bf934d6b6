/*
 * Keeps one process-wide map from shader name to function, which Register fills and Find searches.
 */
#include "engine/ui/ui_shader.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so registering during static initialisation finds it ready.
std::map<std::string, UIShaderFunction, std::less<>>& Registry() {
  static std::map<std::string, UIShaderFunction, std::less<>> shaders;
  return shaders;
}

}  // namespace

void UIShader::Register(std::string name, UIShaderFunction shader) { Registry()[std::move(name)] = std::move(shader); }

const UIShaderFunction* UIShader::Find(std::string_view name) {
  const auto it = Registry().find(name);
  // The pointer survives later registrations, as map nodes do not move.
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace engine
