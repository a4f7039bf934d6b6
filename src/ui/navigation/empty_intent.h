#pragma once

namespace CalMorren::UI {

// The intent of screens that need none; they receive a null one.
class EmptyIntent {};

}  // namespace CalMorren::UI
