#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "engine/di/type_name.h"
#include "engine/runtime/game_object.h"

namespace CalMorren::UI {

class UIScreenWithoutIntent;

// A screen class asked for by type, kept as data so the template lookup
// and the factory can sit behind virtual interfaces.
struct ScreenType {
  std::type_index id = typeid(void);
  std::string fullName;
  // True when the component is of the asked type (or derived from it).
  std::function<bool(const UIScreenWithoutIntent&)> matches;

  [[nodiscard]] std::string ShortName() const {
    const auto colons = fullName.rfind("::");
    return colons == std::string::npos ? fullName : fullName.substr(colons + 2);
  }
  // The first component of the asked type on the object, or null.
  [[nodiscard]] UIScreenWithoutIntent* On(const engine::GameObject& object) const;

  template <class TScreen>
  static ScreenType Of() {
    return {typeid(TScreen), engine::di::TypeName<TScreen>(),
            [](const UIScreenWithoutIntent& screen) { return dynamic_cast<const TScreen*>(&screen) != nullptr; }};
  }
};

}  // namespace CalMorren::UI
