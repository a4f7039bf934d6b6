#pragma once

namespace ads {

// The two full-screen formats, which units, slots and provider callbacks
// come in.
enum class AdFormat { Interstitial, Rewarded };

}  // namespace ads
