/*
 * Turns a std::type_info into readable text with the C++ ABI demangler, the short form being cut
 * from the full one.
 */
#include "foundation/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Calmorren {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler mallocs its buffer, hence std::free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = DemangledTypeName(type);
  // The last "::" outside template brackets starts the short name.
  int depth = 0;
  // For "a::B<c::D>" start becomes 3; the inner "::" sits at depth 1 and is skipped, giving
  // "B<c::D>".
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<')
      ++depth;
    else if (full[i] == '>')
      --depth;
    else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':')
      start = i + 2;
  }
  return full.substr(start);
}

}  // namespace Calmorren
