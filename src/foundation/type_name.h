#pragma once

#include <string>
#include <typeinfo>

namespace Calmorren {

// The readable name of a type ("Calmorren::Http::Connection").
std::string DemangledTypeName(const std::type_info& type);
// Without namespaces or enclosing classes ("Connection"); template
// arguments are kept.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Calmorren
