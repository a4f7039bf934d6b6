#pragma once

#include "meta/widgets/coins_widget.h"
#include "meta/widgets/level_chest_widget.h"
#include "meta/widgets/lives_widget.h"
#include "meta/widgets/lobby_style.h"

namespace meta::widgets {

// The widgets as a screen builds them into `parent`. Fly-out emitters go
// under `flyLayer` (a layer drawn over the whole screen) and land on the
// widget's icon.
CoinsWidget& BuildCoinsWidget(engine::Transform& parent, engine::Transform& flyLayer, const LobbyStyle& style);
LivesWidget& BuildLivesWidget(engine::Transform& parent, engine::Transform& flyLayer, const LobbyStyle& style);
LevelChestWidget& BuildLevelChestWidget(engine::Transform& parent, const LobbyStyle& style);

// The pill the coin and lives widgets sit in.
inline constexpr engine::Vector2 kWidgetPill{300, 104};

}  // namespace meta::widgets
