#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/task.h"
#include "engine/runtime/math.h"
#include "engine/runtime/transform.h"
#include "puzzle/mechanics/presenters/order_layout_view.h"
#include "puzzle/mechanics/presenters/order_view.h"

namespace puzzle {

// The authored look and timing of the order views and their layout.
struct OrderViewsSettings {
  float placeDuration = 0.4f;
  float doneDuration = 0.5f;
  float adHideDuration = 0.3f;
  engine::Vector2 plateSize{1.5f, 1.3f};
  engine::Color plateColor = engine::Color::White();
  engine::Color lockedColor = engine::Color::White();
  engine::Color badgeColor = engine::Color::White();
  engine::Color emptyColor = engine::Color::White();
  float iconRadius = 0.38f;
  float slotSpacing = 1.8f;
  std::vector<engine::Color> colors;  // by colour id, from the colour plate

  // From "Puzzle/OrderViews" and the colour plate, read once; a broken one
  // is reported and its built-in copy used.
  static const OrderViewsSettings& Shipped();
  static OrderViewsSettings FromJson(const nlohmann::ordered_json& json, std::vector<engine::Color> colors);
};

// The prefab keys of the order views.
struct OrderPrefabHandles {
  // By colour id.
  std::vector<std::string> OrdersView;
  std::string OrdersLayoutView;
  // A slot still locked behind a rewarded video.
  std::string OrderAdsView;
  // When a colour's own view cannot be made.
  std::string DebugOrderView;
  // An open slot without an order.
  std::string EmptyOrderView;

  // The shipped views, registered as prefabs on first use.
  static OrderPrefabHandles Shipped();
};

// A new instance of the order view prefab `key` under `parent`; throws
// std::out_of_range for a key no prefab has or whose root is no order view.
engine::Task<OrderView*> InstantiateOrderView(const std::string& key, engine::Transform* parent);
engine::Task<OrderLayoutView*> InstantiateOrderLayoutView(const std::string& key, engine::Transform* parent);
void DestroyOrderViewInstance(OrderView* view);

}  // namespace puzzle
