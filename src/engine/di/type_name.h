#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// The readable (demangled) name of a type, for error messages.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace engine::di
