#pragma once

#include "level/api/gameplay_screen_presenters.h"

namespace level::screens {

using level::IGameplayScreenPresenter;

}  // namespace level::screens
