#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/particle_system.h"
#include "engine/animation/timeline_player.h"
#include "engine/render/material.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/animation/bottle_ads_animation.h"
#include "puzzle/animation/bottle_animation_configs.h"
#include "puzzle/animation/bottle_deselect_animation.h"
#include "puzzle/animation/bottle_done_animation.h"
#include "puzzle/animation/bottle_fly_to_order_animation.h"
#include "puzzle/animation/bottle_select_animation.h"
#include "puzzle/animation/bottle_show_animation.h"
#include "puzzle/animation/bottle_shuffle_animation.h"
#include "puzzle/animation/bottle_water_fill_animation.h"
#include "puzzle/animation/bottle_water_pour_animation.h"
#include "puzzle/animation/bottle_water_shake_animation.h"
#include "puzzle/mechanics/view/mechanic_covers.h"
#include "puzzle/view/bottle_art.h"
#include "puzzle/view/bottle_view.h"
#include "puzzle/view/hidden_colors_view.h"
#include "puzzle/view/layer_handler.h"
#include "puzzle/view/pivot_handler.h"
#include "puzzle/view/pour_line_view.h"
#include "puzzle/view/water_view.h"

namespace puzzle {

// The parts of one bottle view, on its root object.
class RegularBottleView : public engine::ComponentBase<RegularBottleView> {
 public:
  // The child that receives taps (the presenter adds its click handler).
  engine::ObjectRef<engine::GameObject> ClickHandler;
  engine::ObjectRef<puzzle::BottleView> BottleView;
  engine::ObjectRef<puzzle::WaterView> WaterView;
  engine::ObjectRef<puzzle::HiddenColorsView> HiddenColorsView;
  engine::ObjectRef<puzzle::PacketView> PacketView;
  engine::ObjectRef<puzzle::FrozenView> FrozenView;
  engine::ObjectRef<puzzle::PivotHandler> PivotHandler;
  engine::ObjectRef<puzzle::LayerHandler> LayerHandler;
  engine::ObjectRef<puzzle::AdsView> AdsView;
  engine::ObjectRef<puzzle::PourLineView> PourLineView;
  engine::ObjectRef<puzzle::BottleDoneAnimation> DoneAnimation;
  engine::ObjectRef<puzzle::BottleSelectAnimation> SelectAnimation;
  engine::ObjectRef<puzzle::BottleDeselectAnimation> DeselectAnimation;
  engine::ObjectRef<puzzle::BottleWaterShakeAnimation> WaterShakeAnimation;
  engine::ObjectRef<puzzle::BottleWaterFillAnimation> WaterFillAnimation;
  engine::ObjectRef<puzzle::BottleWaterPourAnimation> WaterPourAnimation;
  engine::ObjectRef<puzzle::BottleAdsAnimation> AdsAnimation;
  engine::ObjectRef<puzzle::BottleShowAnimation> ShowAnimation;
  engine::ObjectRef<puzzle::BottleFlyToOrderAnimation> FlyToOrderAnimation;
  engine::ObjectRef<puzzle::BottleShuffleAnimation> BottleShuffleAnimation;
  engine::ObjectRef<engine::SortingGroup> SortingGroup;
};

// The authored settings of the bottle views: the shape of each view id
// and the animation settings they share.
struct BottleViewsSettings {
  struct SelectSettings {
    float moveDuration = 0.2f;
    engine::tween::Ease moveEase = engine::tween::Ease::OutQuad;
    float moveDistanceY = 0.5f;
    SelectionFadeSettings fade;
    float fadeLoopDuration = 0.6f;
    engine::tween::Ease fadeLoopEase = engine::tween::Ease::InOutSine;
  };
  struct DeselectSettings {
    float moveDuration = 0.2f;
    engine::tween::Ease moveEase = engine::tween::Ease::OutQuad;
    SelectionFadeSettings fade;
  };
  struct ShowSettings {
    Vector3TweenConfig showScale;
    TweenConfig move;
    Vector3TweenConfig inScale;
    Vector3TweenConfig outScale;
  };
  struct PourSettings {
    float fullPourAngle = 100;
    float emptyPourAngle = 60;
    float fillDuration = 0.5f;
  };
  struct DoneTimeline {
    float length = 1.2f;
    float hapticCapTime = 0.1f;
    float hapticCompleteTime = 0.6f;
  };

  std::vector<BottleShape> views;         // by view id
  std::vector<engine::Vector3> pourLine;  // the stream's template, for a pour to the left
  float streamWidth = 0.12f;
  SelectSettings select;
  DeselectSettings deselect;
  ShowSettings show;
  PourSettings pour;
  DoneTimeline doneTimeline;
  BottleWaterPourAnimationConfig pourConfig;
  BottleDoneAnimationConfig doneConfig;
  BottleWaterShakeAnimationConfig shakeConfig;
  PourLineViewConfig pourLineConfig;
  BottleFlyToOrderAnimationConfig flyToOrderConfig;
  MechanicCoverSettings covers;

  // From the "Puzzle/..." configuration assets, read once; a broken one is
  // reported and its built-in copy used.
  static const BottleViewsSettings& Shipped();
  static BottleViewsSettings FromJson(const nlohmann::ordered_json& views, const nlohmann::ordered_json& pour_config,
                                      const nlohmann::ordered_json& done_config,
                                      const nlohmann::ordered_json& shake_config,
                                      const nlohmann::ordered_json& pour_line_config);
};

// The timeline signals of the done celebration, bound by the presenter.
inline constexpr const char* kHapticCapEvent = "HapticCapEvent";
inline constexpr const char* kHapticCompleteEvent = "HapticCompleteEvent";
// Where the unlocking timeline takes the ad cover off.
inline constexpr const char* kAdCoverOffEvent = "AdCoverOffEvent";

// The water material every bottle shares (the colour map binds to it).
const std::shared_ptr<engine::Material>& SharedWaterMaterial();

// Builds the bottle view of `view_id` under `parent` and returns its root
// (a RegularBottleView on it). Throws std::out_of_range for an unknown id.
engine::GameObject* BuildRegularBottleView(engine::Transform* parent, int view_id,
                                           const BottleViewsSettings& settings = BottleViewsSettings::Shipped());
// Registers the prefabs "RegularBottleView/0", "/1", ... for every shipped view.
void RegisterBottleViewPrefabs();

}  // namespace puzzle
