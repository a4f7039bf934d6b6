#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/runtime/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "level/screens/gameplay_screens_style.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/easing.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/state.h"
#include "ui/sembrolith/transition_data.h"

// Building blocks the in-level screen prefabs share: painted sprites,
// anchored rectangles, labels, pressable buttons and the fade in and out.
namespace level::screens::parts {

std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, float radius, engine::Color fill, float edge = 0,
                                              engine::Color edgeColor = engine::Color::Clear());
std::shared_ptr<engine::Sprite> CircleSprite(float diameter, engine::Color fill, float rim = 0,
                                             engine::Color rimColor = engine::Color::Clear());
std::shared_ptr<engine::Sprite> GradientSprite(engine::Color bottom, engine::Color top);

// A clip holding each property at one value.
std::shared_ptr<engine::AnimationClip> Pose(const std::string& name,
                                            const std::vector<std::pair<std::string, float>>& values);
// The colour of the graphic at `path`, as pose values.
std::vector<std::pair<std::string, float>> ColourPose(const std::string& path, engine::Color color);
CalMorren::Sembrolith::State PoseState(std::string id, std::shared_ptr<engine::AnimationClip> clip);
std::shared_ptr<const CalMorren::Sembrolith::TransitionData> Fade(std::string id, float seconds,
                                                                  CalMorren::Sembrolith::EaseType ease);

engine::RectTransform& Child(const std::string& name, engine::Transform& parent);
// A child placed by anchors and edge offsets (canvas units).
engine::RectTransform& Anchored(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax);
// A child of fixed size at `position` from the parent's anchor point.
engine::RectTransform& Sized(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position);

void Paint(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
           engine::Color tint = engine::Color::White());
engine::TextLabel& AddLabel(engine::RectTransform& rect, std::string text, float size, engine::Color color,
                            bool bold = true);

// A screen-space canvas on the reference resolution that takes taps through
// a filtered raycaster, so a tutorial step can hold them back.
engine::GameObject* CreateScreenRoot(const std::string& name, engine::Transform* parent);
// A screen root drawn in front of the level's camera and behind the board
// (the bottles' sorting layers come later); lower orders lie further back.
engine::GameObject* CreateScreenRootBehindBoard(const std::string& name, engine::Transform* parent, int sortingOrder);

// A dim over the whole screen that takes the taps meant for the level below,
// and a rounded surface panel of `size` at the centre; with a safe area the
// panel sits in a full-screen "SafeArea" child that the inset moves down.
struct Popup {
  engine::RectTransform& dim;
  engine::RectTransform& panel;
};
Popup PopupPanel(engine::GameObject& root, engine::Vector2 size, const GameplayScreensStyle& style,
                 bool withSafeArea = false);

struct ButtonLook {
  engine::Vector2 size;
  engine::Color face, edge;
  std::string label;
  float labelSize = 0;
};
// A button that sinks on press and greys out when not interactive.
CalMorren::Sembrolith::UI::Components::Button& BuildButton(const std::string& name, engine::Transform& parent,
                                                           const ButtonLook& look, const GameplayScreensStyle& style);

// A button placed at `position` from the parent's anchor point `anchor`.
CalMorren::Sembrolith::UI::Components::Button& PlaceButton(const std::string& name, engine::Transform& parent,
                                                           const ButtonLook& look, const GameplayScreensStyle& style,
                                                           engine::Vector2 anchor, engine::Vector2 position);

// Raises `event` on each click of `button`; inert without a button.
[[nodiscard]] engine::Subscription RelayClicks(CalMorren::Sembrolith::UI::Components::Button* button,
                                               engine::Event<>& event);

// Lets the screen initialise, tick and switch a control with itself.
void Adopt(CalMorren::Sembrolith::UI::Components::Screen& screen,
           CalMorren::Sembrolith::UI::Components::VisualComponent& control);

// The screen fades in (and the object at the `slide` path, e.g. "A/B",
// moves in by `slideBy`) on
// opening and back out on closing; the root needs a canvas group. Call last:
// it adds the updater that wakes the screen.
void FinishScreen(engine::GameObject& root, CalMorren::Sembrolith::UI::Components::Screen& screen,
                  const GameplayScreensStyle& style, const std::string& slide = {}, engine::Vector2 slideBy = {});
// A popup's opening: the panel at the `panel` path grows from 0.8 with a
// slight overshoot while the screen fades in; closing shrinks and fades it
// back. Call last, as above.
void FinishPopup(engine::GameObject& root, CalMorren::Sembrolith::UI::Components::Screen& screen,
                 const GameplayScreensStyle& style, const std::string& panel);

}  // namespace level::screens::parts
