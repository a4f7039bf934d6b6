/*
 * Checks the components that fit one object's size to another's, on a real player loop that the
 * tests step by hand. The text fitter works once, in the frame after it is enabled, and then
 * leaves its background alone until it is enabled again. The two rectangle providers copy their
 * layout size in the stepped frames, to a collider or a sprite they looked up when enabled. A
 * change therefore has to be followed by a frame before it can be checked.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "foundation/fitting/mesh_auto_scale_to_text.h"
#include "foundation/fitting/provide_rect_transform.h"

namespace foundation {
namespace {

using engine::Vector2;
using engine::Vector3;

class FittingTest : public ::testing::Test {
 protected:
  // Brings up the world service before a derived fixture or a test body creates its first object.
  FittingTest() { loop_.Service<engine::World>(); }
  void Frame() { loop_.StepFrame(1.0 / 60); }
  // A rect of `size` on its own object.
  static engine::RectTransform& Rect(const char* name, Vector2 size) {
    auto& rect = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    rect.set_sizeDelta(size);
    return rect;
  }

  engine::PlayerLoop loop_;
};

// A label in a world-space canvas, with a background beside it.
class MeshAutoScaleToTextTest : public FittingTest {
 protected:
  MeshAutoScaleToTextTest() {
    engine::RectTransform& canvas = Rect("Sign", {400, 100});
    canvas.gameObject().AddComponent<engine::Canvas>().set_renderMode(engine::Canvas::RenderMode::WorldSpace);
    engine::RectTransform& text = Rect("Text", {400, 100});
    text.SetParent(&canvas, false);
    label_ = &text.gameObject().AddComponent<engine::TextLabel>();
    label_->set_text("Level 12");
    label_->set_fontSize(36);
    background_ = &engine::GameObject::Create("Background", &canvas)->transform();
  }
  // What the background should be for the text as it is now.
  void ExpectFitted(Vector2 padding) const {
    // Rebuilds the mesh first, so the bounds belong to the current text and not to an earlier one.
    label_->ForceMeshUpdate();
    const engine::Bounds text = label_->textBounds();
    // With empty bounds the scale would be the padding alone, and the checks below would prove
    // little.
    ASSERT_GT(text.extents.x, 0);
    // Extents are half sizes, hence the doubling: extents of 1.5 by 0.2 with a padding of 0.1 give
    // a scale of 3.1 by 0.5. The depth scale stays 1.
    EXPECT_EQ(background_->localScale(), (Vector3{2 * text.extents.x + padding.x, 2 * text.extents.y + padding.y, 1}));
    EXPECT_EQ(background_->localPosition(), (Vector3{text.center.x, text.center.y, text.center.z + 0.01f}));
  }

  engine::TextLabel* label_ = nullptr;
  engine::Transform* background_ = nullptr;
};

TEST_F(MeshAutoScaleToTextTest, AFrameAfterEachEnableTheBackgroundFitsTheTextWithItsPadding) {
  engine::GameObject* fitter = engine::GameObject::Create("Fitter");
  // Kept inactive while the references are set, so that the component is first enabled with both
  // in place.
  fitter->SetActive(false);
  auto& scaler = fitter->AddComponent<MeshAutoScaleToText>();
  scaler.textMesh = label_;
  scaler.background = background_;
  fitter->SetActive(true);
  EXPECT_EQ(background_->localScale(), Vector3::One()) << "not before a frame";
  Frame();
  ExpectFitted({0.1f, 0.1f});

  // Changed while enabled: nothing until the next enable.
  label_->set_text("Level 12 of 150");
  scaler.padding = {2, 4};
  // The old fit, which must survive a frame although both text and padding have changed.
  const Vector3 before = background_->localScale();
  Frame();
  EXPECT_EQ(background_->localScale(), before);
  // Switching off and on again is what asks for a new fit; the frame after it applies the changes.
  scaler.set_enabled(false);
  scaler.set_enabled(true);
  Frame();
  ExpectFitted({2, 4});
}

TEST_F(MeshAutoScaleToTextTest, WithoutTheTextOrTheBackgroundNothingHappens) {
  // The first pass sets only the background and the second only the text, so each missing
  // reference is tried alone.
  for (const bool withText : {false, true}) {
    engine::GameObject* fitter = engine::GameObject::Create("Fitter");
    fitter->SetActive(false);
    auto& scaler = fitter->AddComponent<MeshAutoScaleToText>();
    if (withText) scaler.textMesh = label_;
    if (!withText) scaler.background = background_;
    fitter->SetActive(true);
    Frame();
    EXPECT_EQ(background_->localScale(), Vector3::One()) << withText;
    EXPECT_EQ(background_->localPosition(), Vector3{}) << withText;
  }
}

TEST_F(FittingTest, TheColliderAndTheSpriteFollowTheirLayoutRectangleEveryFrame) {
  engine::RectTransform& button = Rect("Button", {3, 2});
  auto& collider = button.gameObject().AddComponent<engine::BoxCollider2D>();
  // Added after the collider, because the provider looks for its target when it is enabled.
  button.gameObject().AddComponent<ProvideRectTransformToBoxCollider>();
  engine::RectTransform& panel = Rect("Panel", {5, 1});
  auto& sprite = panel.gameObject().AddComponent<engine::SpriteRenderer>();
  sprite.set_sprite(engine::Sprite::Create(engine::Texture2D::Create(16, 16), 16, {4, 4, 4, 4}));
  sprite.set_drawMode(engine::SpriteRenderer::DrawMode::Sliced);
  panel.gameObject().AddComponent<ProvideRectTransformToSprite>();
  Frame();
  // Neither size is the 1 by 1 of an untouched collider or sprite, so both must have come from the
  // rectangles.
  EXPECT_EQ(collider.size(), (Vector2{3, 2}));
  EXPECT_EQ(sprite.size(), (Vector2{5, 1}));

  // Resized without enabling anything again: unlike the text fitter, these follow in the next
  // frame.
  button.set_sizeDelta({6, 1.5f});
  panel.set_sizeDelta({2, 2});
  Frame();
  EXPECT_EQ(collider.size(), (Vector2{6, 1.5f}));
  EXPECT_EQ(sprite.size(), (Vector2{2, 2}));
}

TEST_F(FittingTest, WithoutTheirTargetOrARectangleTheyChangeNothing) {
  // The target is fetched when enabled: one added later is not seen.
  engine::RectTransform& late = Rect("Late", {3, 2});
  late.gameObject().AddComponent<ProvideRectTransformToBoxCollider>();
  auto& lateCollider = late.gameObject().AddComponent<engine::BoxCollider2D>();
  // No rectangle: the collider keeps its size.
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  // Here the collider comes first and is found, which leaves the missing rectangle as the only
  // reason for no change.
  auto& plainCollider = plain->AddComponent<engine::BoxCollider2D>();
  plain->AddComponent<ProvideRectTransformToBoxCollider>();
  auto& plainSprite = plain->AddComponent<engine::SpriteRenderer>();
  plainSprite.set_drawMode(engine::SpriteRenderer::DrawMode::Sliced);
  plain->AddComponent<ProvideRectTransformToSprite>();
  // Has a rectangle but no sprite, so there is no size to check; the frame just has to run
  // through.
  Rect("NoSprite", {4, 4}).gameObject().AddComponent<ProvideRectTransformToSprite>();
  Frame();
  // Still the initial size, although the rectangle beside it is 3 by 2.
  EXPECT_EQ(lateCollider.size(), (Vector2{1, 1}));
  EXPECT_EQ(plainCollider.size(), (Vector2{1, 1}));
  EXPECT_EQ(plainSprite.size(), (Vector2{1, 1}));
}

}  // namespace
}  // namespace foundation
