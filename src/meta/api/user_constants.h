#pragma once

#include <stdexcept>
#include <string>

#include "meta/api/power_up_type.h"

namespace meta {

// Names of the player's inventory items.
struct UserConstants {
  struct PowerUps {
    // The type's name in lower case: "undo", "shuffle", "extraflasks".
    static std::string TypeName(PowerUpType type) {
      switch (type) {
        case PowerUpType::Undo:
          return "undo";
        case PowerUpType::Shuffle:
          return "shuffle";
        case PowerUpType::ExtraFlasks:
          return "extraflasks";
      }
      throw std::out_of_range("powerUpType");
    }
    // The stock of that power-up.
    static std::string ItemId(PowerUpType type) { return "power_up_" + TypeName(type); }
  };
};

}  // namespace meta
