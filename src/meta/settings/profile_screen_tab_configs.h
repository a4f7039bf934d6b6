#pragma once

#include "meta/lobby/bottom_bar_menu_screen.h"

namespace meta {

struct ProfileScreenTabs {
  static constexpr const char* Avatar = "Avatar";
  static constexpr const char* Frame = "Frame";
  static constexpr const char* Effect = "Effect";
};

// One entry per tab of the profile screen, in the tabs' order; only the
// tab ids are read.
struct ProfileScreenTabConfigs : BaseTabConfigs {};

// Avatar, Frame and Effect, Avatar selected.
ProfileScreenTabConfigs DefaultProfileScreenTabConfigs();

}  // namespace meta
