#pragma once

#include <initializer_list>

#include "engine/async/task.h"
#include "ui/sembrolith/button.h"

namespace Game::Shop {

// What the views that wait for the player share: completes on the first
// click of any of the buttons given (absent ones are skipped), and listens
// to none of them after that.
engine::Task<> FirstClickOf(std::initializer_list<CalMorren::Sembrolith::UI::Components::Button*> buttons);

}  // namespace Game::Shop
