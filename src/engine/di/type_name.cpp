/*
 * Turns the ABI's mangled type names into readable ones, falling back to the raw name when
 * demangling fails.
 */
#include "engine/di/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::di {

namespace {
std::string Demangled(const char* name) {
  int status = 0;
  // __cxa_demangle allocates the result with malloc, so std::free must be the deleter.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}
}  // namespace

std::string TypeName(const std::type_info& type) { return Demangled(type.name()); }
std::string TypeName(std::type_index type) { return Demangled(type.name()); }

}  // namespace engine::di
