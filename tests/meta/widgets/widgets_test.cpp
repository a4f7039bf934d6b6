/*
 * Drives the lobby's coin, life and chest widgets in a running lobby and reads back what their
 * labels show. The fixture builds and enters the lobby, after which a test either sets a widget
 * directly or starts a flight and steps frames until its task completes. Flight tests sample the
 * label at the moment a particle lands, so they check the intermediate counts as well as the final
 * one. The chest tests put their own presenter on the lobby's widget, and the last tests run the
 * particle attractor and renderer in a bare loop without a lobby.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "meta/lobby/lobby_fixture.h"
#include "meta/widgets/flying_particles.h"
#include "meta/widgets/lives_widget.h"
#include "meta/widgets/widget_presenters.h"

namespace meta::testing {
namespace {

using widgets::FormatSeconds;

TEST(FormatSeconds, MinutesAndSecondsUnderAnHourThenHours) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Hours appear from 3600 on and are not padded: 3700 is 1 hour, 1 minute and 40 seconds, giving
  // 1:01:40. A negative time reads as zero.
  for (const Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{1800, "30:00"}, Case{3599, "59:59"},
                       Case{3600, "1:00:00"}, Case{3700, "1:01:40"}, Case{7200, "2:00:00"}, Case{-5, "00:00"}})
    EXPECT_EQ(FormatSeconds(c.seconds), c.text) << c.seconds;
}

class WidgetsTest : public LobbyTest {
 protected:
  void SetUp() override {
    Build();
    EnterLobby();
  }
  // Both accessors look the widget up on the current screen and dereference it unchecked, so they
  // are for use while the lobby is entered.
  widgets::CoinsWidget& Coins() const { return *Screen().CoinsWidget(); }
  widgets::LivesWidget& Lives() const { return *Screen().LivesWidget(); }
};

TEST_F(WidgetsTest, LabelsCapTheirNumbers) {
  struct Case {
    int value;
    const char* coins;
    const char* lives;
  };
  // The values sit on both sides of the two caps: lives change to 99+ at 100, coins to 99.9k+ at
  // 100000.
  for (const Case c : {Case{0, "0", "0"}, Case{99, "99", "99"}, Case{100, "100", "99+"}, Case{99999, "99999", "99+"},
                       Case{100000, "99.9k+", "99+"}}) {
    Coins().SetCoins(c.value);
    Lives().SetLiveNumber(c.value);
    EXPECT_EQ(Coins().LabelText(), c.coins) << c.value;
    EXPECT_EQ(Lives().CounterText(), c.lives) << c.value;
  }
}

// A long balance shrinks inside its rect, clear of the buy button; a short
// one keeps the prefab's size.
TEST_F(WidgetsTest, TheBalanceFitsBesideTheBuyButton) {
  engine::TextLabel& label = *Coins().coinsCountLabel;
  // Read before any long number is set, so it is the size that short balances must return to.
  const float prefabSize = Coins().coinsCountFontSize;
  ASSERT_GT(prefabSize, 0);
  const float room = label.rectTransform()->rect().width;
  for (const int value : {7, 260, 6000, 99999, 100000}) {
    Coins().SetCoins(value);
    // The half unit allows for rounding in the measured text width.
    EXPECT_LE(label.LayoutWidth().preferred, room + 0.5f) << value;
    EXPECT_LE(label.fontSize(), prefabSize) << value;
    if (value < 1000) EXPECT_EQ(label.fontSize(), prefabSize) << value;
  }
  // The previous value was 100000, the longest range tested, so a fit that could only shrink the
  // font would fail here.
  Coins().SetCoins(42);
  EXPECT_EQ(label.fontSize(), prefabSize) << "grows back";
}

TEST_F(WidgetsTest, LivesShowFullOrTheCountdownAndTheRefillButtonOnlyWhenAllowed) {
  struct Case {
    bool infinite;
    int lives, nextLife, infiniteLeft;
    bool allowed;
    const char* number;
    const char* text;
    bool refill, numberShown;
  };
  // Five or more lives read Full and hide the refill button even when it is allowed. Below that
  // the label counts down to the next life, 95 seconds being 01:35. Infinite lives count down
  // their own time instead, 7200 seconds being 2:00:00, and swap the counter for the icon.
  for (const Case c :
       {Case{false, 5, 0, 0, true, "5", "Full", false, true}, Case{false, 6, 0, 0, true, "6", "Full", false, true},
        Case{false, 4, 95, 0, false, "4", "01:35", false, true}, Case{false, 4, 95, 0, true, "4", "01:35", true, true},
        Case{false, 0, 1799, 0, true, "0", "29:59", true, true},
        Case{true, 2, 0, 7200, true, "2", "2:00:00", true, false}}) {
    // The permission is set first because the refresh decides whether the button shows.
    Lives().SetVisibleAddButton(c.allowed);
    Lives().RefreshLives(c.infinite, c.lives, c.nextLife, c.infiniteLeft);
    // With infinite lives the counter is hidden, so its text is not part of the contract.
    if (c.numberShown) EXPECT_EQ(Lives().CounterText(), c.number) << c.lives;
    EXPECT_EQ(Lives().livesLabel->text(), c.text) << c.lives;
    EXPECT_EQ(Lives().livesCounter->gameObject().activeSelf(), c.numberShown);
    EXPECT_EQ(Lives().infiniteLivesIcon->activeSelf(), c.infinite);
    EXPECT_EQ(Lives().refillButtonRoot->activeSelf(), c.refill) << c.lives << " lives";
  }
}

TEST_F(WidgetsTest, BalanceChangesReachTheLabelWhileEntered) {
  // Changes the balance rather than the widget, so the text arrives only through the entered
  // lobby.
  coins.SetCoins(77);
  EXPECT_EQ(Coins().LabelText(), "77");
}

// The labels seen as each particle lands.
class FlyOutTest : public WidgetsTest {
 protected:
  std::vector<std::string> Landings(widgets::BaseFlyingParticles& particles, const std::function<std::string()>& label,
                                    const engine::Task<>& flyout) {
    std::vector<std::string> seen;
    // The flight has already been started by the caller, but no frame has run since, so
    // subscribing here still catches the first landing. The label is read inside the handler,
    // which shows what the player sees at that moment.
    const auto landed = particles.ParticleAttracted.Subscribe([&](int) { seen.push_back(label()); });
    // The limit of 600 ends the wait if the flight hangs, and the expectation below then reports
    // it.
    loop.StepUntil([&] { return flyout.IsCompleted(); }, 600);
    EXPECT_TRUE(flyout.IsCompleted());
    return seen;
  }
};

TEST_F(FlyOutTest, TwentyFiveCoinsFlyTenParticlesAndCountWithHalvesToEven) {
  coins.SetCoins(0);
  const auto flyout = lobby->AnimateFlyingCoins(25);
  const auto seen = Landings(
      *Coins().burstParticles, [this] { return Coins().LabelText(); }, flyout);
  // Ten particles share 25 coins, 2.5 apiece. The running totals 2.5, 7.5, 12.5, 17.5 and 22.5
  // round to the even neighbour, giving 2, 8, 12, 18 and 22.
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "5", "8", "10", "12", "15", "18", "20", "22", "25"}));
  EXPECT_EQ(Coins().burstParticles->AttractedCount(), 10);
  // Haptics and the collect sound follow the landings, ten of each, while the fly-out sound plays
  // once for the flight.
  EXPECT_EQ(haptics.Count(device::GlimoHapticType::LobbyRewardCollected), 10);
  EXPECT_EQ(audio.Count("CoinCollected"), 10);
  EXPECT_EQ(audio.Count("CoinFlyout"), 1);
}

TEST_F(FlyOutTest, FewCoinsFlyOneParticleEach) {
  coins.SetCoins(40);
  const auto flyout = lobby->AnimateFlyingCoins(3);
  const auto seen = Landings(
      *Coins().burstParticles, [this] { return Coins().LabelText(); }, flyout);
  // Three coins need no more than three particles, so the count rises by one from 40 at each
  // landing.
  EXPECT_EQ(seen, (std::vector<std::string>{"41", "42", "43"}));
}

TEST_F(FlyOutTest, CappedBalanceIsNeverRewritten) {
  coins.SetCoins(150000);
  const auto flyout = lobby->AnimateFlyingCoins(50);
  const auto seen = Landings(
      *Coins().burstParticles, [this] { return Coins().LabelText(); }, flyout);
  // Ten landings are expected here too, and the capped text must read the same at each of them.
  EXPECT_EQ(seen, std::vector<std::string>(10, "99.9k+"));
  EXPECT_EQ(Coins().LabelText(), "99.9k+");
}

TEST_F(FlyOutTest, LivesCountOnePerArrival) {
  SetAvailable(2);
  const auto flyout = lobby->AnimateFlyingLives(4);
  const auto seen = Landings(
      *Lives().flyingParticles, [this] { return Lives().CounterText(); }, flyout);
  // Lives are not shared out among particles: four lives mean four landings, counting up from 2
  // and past 5 without stopping.
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "4", "5", "6"}));
}

TEST_F(FlyOutTest, AFlyOutWhoseParticlesNeverLandEndsOnItsTimeOutWithTheFinalValue) {
  coins.SetCoins(10);
  // With no particle systems to pull, the attractor reports no landing, and the flight can end
  // only by its time-out.
  Coins().burstParticles->attractor->particleSystems.clear();
  const auto flyout = lobby->AnimateFlyingCoins(20);
  loop.StepFrames(60, 1.0 / 60);
  EXPECT_FALSE(flyout.IsCompleted()) << "still waiting within the grace time";
  loop.StepUntil([&] { return flyout.IsCompleted(); }, 600, 1.0 / 60);
  EXPECT_TRUE(flyout.IsCompleted());
  // No landing has counted anything up, so the time-out itself must write the total of 10 and 20.
  EXPECT_EQ(Coins().LabelText(), "30");
}

TEST_F(FlyOutTest, AFlyOutIntoADestroyedWidgetCompletesAtOnce) {
  Await(lobby->Exit());
  // The widgets are gone after the exit. No frame is stepped before the checks, so the tasks must
  // already be complete when they are returned.
  const auto flyout = lobby->AnimateFlyingCoins(5);
  EXPECT_TRUE(flyout.IsCompleted());
  EXPECT_TRUE(lobby->AnimateFlyingLives(2).IsCompleted());
}

}  // namespace
}  // namespace meta::testing

namespace meta::testing {
namespace {

class ChestWidgetTest : public WidgetsTest {
 protected:
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>> config_ = [] {
    app::LevelChestsConfig c;
    c.enable = true;
    c.chests = {{{5, 10, 20}, {}}};
    c.chestForAllNextLevels.levelsIterations = 15;
    return std::make_shared<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>>(c);
  }();
  // Members are initialised in declaration order: the service needs the configuration and the
  // presenter needs the service, so these three must keep their order.
  services::LevelChestService chests_{config_, {}};
  widgets::LevelChestWidgetPresenter presenter_{chests_};
  widgets::LevelChestWidget& Widget() const { return *lobby->GetLevelChestWidget(); }
};

TEST_F(ChestWidgetTest, ShowsProgressThroughTheRange) {
  presenter_.Enter(&Widget());
  struct Case {
    int level;
    const char* counter;
    float fill;
  };
  // A level counts as finished once the next one is current, and chests stand at 5, 10 and 20,
  // then 15 levels apart. At level 25, 24 are finished: 4 past the chest at 20, out of the 15 up
  // to 35.
  for (const Case c : {Case{1, "0/5", 0}, Case{3, "2/5", 0.4f}, Case{7, "1/5", 0.2f}, Case{25, "4/15", 4 / 15.0f}}) {
    presenter_.UpdateVisuals(c.level);
    EXPECT_EQ(Widget().sliderNumberLabel->text(), c.counter) << c.level;
    EXPECT_EQ(Widget().buttonLevelLabel->text(), "Level " + std::to_string(c.level));
    EXPECT_NEAR(Widget().levelSlider->fillAmount(), c.fill, 1e-5f);
  }
}

TEST_F(ChestWidgetTest, ProgressMovesOneLevelOnEvenWhenTheRangeCompletes) {
  presenter_.Enter(&Widget());
  struct Case {
    int currentLevel;
    const char* counter;
    const char* label;
    float slider;
  };
  // The argument is the level now current, so the bar ends on the one just finished. For 6 that is
  // level 5, which fills the range at 5/5 instead of starting the next one at 0.
  for (const Case c : {Case{4, "3/5", "Level 3", 3}, Case{6, "5/5", "Level 5", 5}}) {
    const auto animation = presenter_.AnimateProgress(c.currentLevel);
    EXPECT_FALSE(animation.IsCompleted()) << "the bar takes 0.2 s";
    Await(animation, 30);
    EXPECT_EQ(Widget().sliderNumberLabel->text(), c.counter);
    EXPECT_EQ(Widget().buttonLevelLabel->text(), c.label);
    EXPECT_FLOAT_EQ(Widget().SliderValue(), c.slider);
  }
}

}  // namespace
}  // namespace meta::testing

namespace meta::testing {
namespace {

TEST_F(FlyOutTest, TrailEmitsOneParticleAtATimeAndReportsEachBirth) {
  coins.SetCoins(0);
  int born = 0;
  // Subscribed before the flight starts, so that a particle born at once would be counted too.
  const auto births =
      lobby->GetCoinWidgetPresenter().TrailParticleBorn.Subscribe([&](const engine::Particle&) { ++born; });
  const auto flyout = lobby->GetCoinWidgetPresenter().AnimateFlyingCoins(4, {0, 0, 0}, 0.4f, true);
  const auto seen = Landings(
      *Coins().trailParticles, [this] { return Coins().LabelText(); }, flyout);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(born, 4);
}

TEST_F(FlyOutTest, AParticleInsideTheRadiusIsRetiredAndCountedEvenDuringItsDelay) {
  widgets::BaseFlyingParticles& burst = *Coins().burstParticles;
  widgets::CustomParticleAttractor& attractor = *burst.attractor;
  attractor.delayRate = 1;  // never steered
  int arrivals = 0;
  const auto landed = attractor.OnAttracted.Subscribe([&] { ++arrivals; });
  burst.uiParticle->transform().set_position(attractor.transform().position());
  // Emitted on the attractor's own position without speed, the two particles are inside the radius
  // from birth and need no steering to arrive.
  burst.uiParticle->set_startSpeed(0);
  burst.uiParticle->Emit(2);
  loop.StepFrame(1.0 / 60);
  // Arrival is reported in the first frame, one event per particle; the removal is checked a frame
  // later.
  EXPECT_EQ(arrivals, 2);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(burst.uiParticle->particleCount(), 0) << "retired at the next step";
}

TEST(CustomParticleAttractor, StepsTowardTheTarget) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  // No frame runs during the checks below, so this one supplies the frame time that the speed is
  // scaled by.
  loop.StepFrame(1.0 / 60);
  auto& attractor = engine::GameObject::Create("Attractor")->AddComponent<widgets::CustomParticleAttractor>();
  attractor.maxSpeed = 2;  // 2 units a frame at 60 frames a second
  struct Case {
    widgets::CustomParticleAttractor::Movement movement;
    engine::Vector3 from, to;
    engine::Vector3 expected;
  };
  using M = widgets::CustomParticleAttractor::Movement;
  // The second case has 1 unit left and a step of 2, so it must stop on the target instead of
  // passing it. The third is almost there and lands exactly. In the last, the gap is 14.14 and a
  // step of 2 covers 0.14 of it; that share of 90 degrees is 12.7, which at length 10 gives
  // (9.754, 2.203).
  for (const Case c :
       {Case{M::Linear, {0, 0, 0}, {10, 0, 0}, {2, 0, 0}}, Case{M::Linear, {9, 0, 0}, {10, 0, 0}, {10, 0, 0}},
        Case{M::Sphere, {10, 0, 0}, {10, 0.0005f, 0}, {10, 0.0005f, 0}},
        Case{M::Sphere, {10, 0, 0}, {0, 10, 0}, {9.754f, 2.203f, 0}}}) {
    attractor.movement = c.movement;
    const engine::Vector3 at = attractor.GetAttractedPosition(c.from, c.to, 1, 0.5f);
    // The sphere turns the position 0.14 of the way round at its length.
    EXPECT_NEAR(at.x, c.expected.x, 0.01f);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f);
  }
}

TEST(UiParticleRenderer, DrawsTheParticlesWhereTheyAreEachFrame) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  loop.Service<engine::RenderSystem>().set_screen_size({100, 100});
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  engine::GameObject* emitter = engine::GameObject::Create("Particles", &root->transform());
  emitter->AddComponent<engine::RectTransform>();
  auto& system = emitter->AddComponent<widgets::UiParticleSystem>();
  system.set_startSpeed(40);
  system.set_startLifetime(5);
  // No automatic emission and a lifetime far beyond the 0.15 seconds stepped keep exactly one
  // particle alive throughout.
  system.set_emissionRate(0);
  emitter->AddComponent<widgets::UiParticleRenderer>();
  system.Play();
  system.Emit(1);
  std::vector<engine::Vector2> centres;
  for (int frame = 0; frame < 3; ++frame) {
    loop.StepFrame(0.05);
    const engine::DrawList& drawn = loop.Service<engine::RenderSystem>().BuildFrame();
    // One particle is one quad of four vertices. The assertion is fatal because the average below
    // weights each vertex by a quarter.
    ASSERT_EQ(drawn.vertices().size(), 4u);
    engine::Vector2 centre;
    for (const engine::DrawVertex& v : drawn.vertices()) centre = centre + v.position * 0.25f;
    // The overlay canvas's world is the screen, where the particles are.
    const engine::Vector3 particle = system.particles().at(0).position;
    EXPECT_NEAR(centre.x, particle.x, 1e-3);
    EXPECT_NEAR(centre.y, particle.y, 1e-3);
    centres.push_back(centre);
  }
  // The particle has a speed, so equal centres would mean that the renderer kept drawing its first
  // mesh.
  EXPECT_NE(centres.front(), centres.back());
}

}  // namespace
}  // namespace meta::testing
