/*
 * Renders mechanic levels with the software backend and compares single pixels with the colours
 * that the settings and the colour plate give. SetUp attaches a 270 by 480 backend before a test
 * opens its level; the test then steps frames, saves a picture and samples points worked out from
 * the views' transforms. World positions go through the main camera to reach pixels, so samples
 * follow the layout instead of fixed coordinates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "mechanics_level_fixture.h"
#include "puzzle/mechanics/order_presenter_dictionary.h"
#include "puzzle/mechanics/presenters/order_presenter.h"
#include "puzzle/mechanics/view/mechanic_cover_settings.h"

namespace puzzle {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

// Headless renders of mechanic levels, checked by pixel samples and written
// to the test's temporary folder to be looked at.
class MechanicsCaptureTest : public testing::MechanicsLevelFixture {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(270, 480);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // backend without checking it again. TearDown still runs.
    ASSERT_NE(backend_, nullptr);
    render_.set_screen_size(backend_->size());
    render_.set_backend(backend_.get());
    engine::Camera::main()->set_backgroundColor(kBackground);
  }
  // The backend goes before the level does.
  void TearDown() override { render_.set_backend(nullptr); }
  // Projects a world point and cuts the result to whole pixels. Sample points should lie well
  // inside an area of one colour, not on its edge.
  Color32 PixelAt(Vector3 world) const {
    const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return backend_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void Save(const char* name) const {
    EXPECT_TRUE(backend_->SavePng(std::filesystem::path(::testing::TempDir()) / name));
  }
  // Compares red, green and blue on the 0 to 255 scale, each within the tolerance on its own;
  // alpha is ignored.
  static void ExpectNear(Color32 actual, Color expected, int tolerance, const char* what) {
    const Color32 e = Color32::From(expected);
    EXPECT_NEAR(actual.r, e.r, tolerance) << what;
    EXPECT_NEAR(actual.g, e.g, tolerance) << what;
    EXPECT_NEAR(actual.b, e.b, tolerance) << what;
  }
  Color PlateColor(int id) const { return ColorsPlate()->Load().Result->GetColorConfig(id).Color; }

  static constexpr Color kBackground{0.05f, 0.1f, 0.2f, 1};
  engine::RenderSystem& render_ = loop_.Service<engine::RenderSystem>();
  // The fixture owns the backend and the render system gets only a raw pointer. This member is
  // destroyed before the base fixture's loop, which is why TearDown has to detach it first.
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

TEST_F(MechanicsCaptureTest, FrozenAndPacketBottlesShowTheirCovers) {
  // Bottle 0 becomes frozen, bottle 1 a packet and bottle 3 the need-fill goal. Bottle 2 gets no
  // mechanic and serves as the plain one for the last checks.
  auto record = Record({{-2.4f, {2, 3}}, {-0.8f, {3, 2}}, {0.8f, {}}, {2.4f, {}, 8}});
  record["Bottles"][3]["ViewId"] = 1;
  record["BottlesNeedFill"].push_back({{"EntityIndex", 3}});
  record["BottlesFrozen"] = {{{"EntityIndex", 0}, {"AmountToUnlock", 2}, {"ColorId", 1}}};
  record["BottlesPacket"] = {{{"EntityIndex", 1}, {"AmountToUnlock", 3}}};
  Open(record);
  Step(2);
  Save("frozen_and_packet.png");
  const auto& settings = MechanicCoverSettings::Shipped();
  const FrozenView& frozen = *presenters_->TryGetValue(0)->View()->FrozenView;
  const PacketView& packet = *presenters_->TryGetValue(1)->View()->PacketView;
  // Beside the count, inside the badge: the frozen colour.
  const auto& badge = frozen.colorCounterSpriteRenderer.front()->transform();
  // Three quarters of the radius lies to the side of the digits but still inside the rim. The
  // scale turns the local radius into world units.
  const float badge_offset = settings.frozen.badgeRadius * 0.75f * badge.lossyScale().x;
  ExpectNear(PixelAt(badge.position() + Vector3{badge_offset, 0, 0}), PlateColor(1), 6, "frozen badge");
  // Low on the body, below the badge: the cover over the liquid.
  const Vector3 frozen_low = frozen.transform().position() + Vector3{0, 0.3f * badge.lossyScale().y, 0};
  const Color32 frost = PixelAt(frozen_low);
  EXPECT_GT(frost.b, 180) << "a light frost over the dark liquid";
  const Vector3 packet_low = packet.transform().position() + Vector3{0, 0.3f * badge.lossyScale().y, 0};
  // The tolerance is wider than the 6 allowed for the badge, so the wrapping may differ more from
  // its set colour.
  ExpectNear(PixelAt(packet_low), settings.packet.coverColor, 24, "packet wrapping");
  // No cover on a plain bottle: none is even built.
  const auto* plain = presenters_->TryGetValue(2)->View();
  EXPECT_FALSE(plain->FrozenView);
  EXPECT_FALSE(plain->PacketView);
  EXPECT_FALSE(plain->AdsView);
}

TEST_F(MechanicsCaptureTest, AnOrderLevelMidFlight) {
  auto record = Record({{-1.2f, {4, 4, 4}}, {1.2f, {4}}});
  // The two open slots take 4 and 2. No bottle of colour 2 exists, so the second slot keeps
  // waiting and its icon can be sampled at the end.
  record["Orders"]["ColorOrders"] = {4, 2};
  Open(record);
  // The order presenters are not assumed to be there right after Open; the test steps until all
  // four are registered.
  StepUntil([this] { return levelScope_->Resolve<OrderPresenterDictionary>()->size() == 4; });
  Step(40);
  // Picks up bottle 1 and pours it into bottle 0, which then holds four layers of colour 4 and
  // matches the first slot's order.
  Tap(1);
  Tap(0);
  auto flying = presenters_->TryGetValue(0);
  StepUntil([this] { return audio_->Count("BottleFlyToOrder") == 1; });
  Step(12);
  // A delivered bottle stays in the dictionary during its flight, so this shows that the picture
  // is taken before the flight is over.
  ASSERT_TRUE(bottles_->ContainsKey(0)) << "still in flight";
  Save("order_mid_flight.png");
  const auto* view = flying->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LayerHandler->SortingLayerName(), "Selection");
  const engine::Bounds glass = view->BottleView->Bounds();
  const Vector3 rest = board_->Parent().TransformPoint(Vector3{-1.2f, 0, 0});
  // Compares with the resting place in world space: the centre must have risen by more than half
  // the height of the glass.
  EXPECT_GT(glass.center.y, rest.y + glass.extents.y) << "lifted off its place";
  ExpectNear(PixelAt(glass.center + Vector3{glass.extents.x * 0.3f, 0, 0}), PlateColor(4), 30, "the liquid in flight");
  // The second slot waits for colour 2 with its own colour on its plate.
  const auto* second = dynamic_cast<OrderPresenter*>(levelScope_->Resolve<OrderPresenterDictionary>()->Find(1));
  ASSERT_NE(second, nullptr);
  const auto sprites = second->View()->gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
  ASSERT_EQ(sprites.size(), 2u) << "the plate and the order's icon";
  // Relies on the order in which the components are found, with the plate first and the icon
  // second.
  const engine::Transform* icon = &sprites[1]->transform();
  ExpectNear(PixelAt(icon->position() + Vector3{0.15f * icon->lossyScale().x, 0, 0}), PlateColor(2), 6, "slot icon");
}

}  // namespace
}  // namespace puzzle
