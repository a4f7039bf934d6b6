#pragma once

namespace sandbox {

// A test popup for the value displays: a circle progress ring at
// `progress` (0..1) and a coin total that counts up, with the gain popping
// up beside it, from the first frame.
// False when its style cannot be read.
bool OpenCounterDemoScreen(float progress);

}  // namespace sandbox
