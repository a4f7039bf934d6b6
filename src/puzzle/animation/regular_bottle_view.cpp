/*
 * Turns JSON settings into complete bottle views: object trees with sprites, liquid mesh, stream,
 * particles, timelines and the animation components that drive them. The Read helpers fill a
 * BottleViewsSettings, which Shipped caches for the whole program, and BuildRegularBottleView
 * copies its values into the components of one bottle. Parts are created before the components
 * that point to them, and the finished set is published on the RegularBottleView at the root.
 * RegisterBottleViewPrefabs makes the same builder available by prefab name, one name for each
 * view id.
 */
#include "puzzle/animation/regular_bottle_view.h"

#include <stdexcept>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tween.h"
#include "puzzle/view/config_asset.h"
#include "puzzle/view/config_json.h"
#include "puzzle/view/pour_stream_shader.h"
#include "puzzle/view/prefab_parts.h"
#include "puzzle/view/sprite_alpha.h"
#include "puzzle/view/water_shader.h"

namespace puzzle {
namespace {

using Json = nlohmann::ordered_json;
namespace cj = config_json;
using prefab_parts::AddSprite;
using prefab_parts::Child;

// Draw order inside a bottle's sorting group.
enum Order {
  kGlowOrder = 0,
  kWaterOrder = 1,
  kGlassOrder = 2,
  kMarkOrder = 3,
  kStreamOrder = 4,
  kVfxOrder = 5,
  kCoverOrder = 6,
};

// The shuffle's spin swings back and forth this many times.
constexpr int kShuffleSwings = 4;
// The shuffle timeline's marker that starts the spin.
constexpr const char* kShuffleSpinEvent = "ShuffleSpinEvent";

// Wobble tuning of the water shader: surface tilt at the rim, sways a second.
constexpr float kWobbleTilt = 0.12f;
constexpr float kWobbleSway = 1.6f;

// Emission starts switched off, so a system built here stays blank until something enables it. The
// done glow and bubbles are enabled by the kHapticCapEvent handler below; the drops and ripples
// are handed to the fill animation.
engine::ParticleSystem& AddParticles(engine::GameObject& object, engine::Color color, float size, float speed,
                                     float rate, bool loop) {
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.set_texture(bottle_art::Dot());
  system.set_startColor(color);
  system.set_startSize(size);
  system.set_startSpeed(speed);
  // One lifetime serves every effect, so the rate alone sets how many particles live at once: 30 a
  // second for 0.5 seconds is about 15 drops.
  system.set_startLifetime(0.5f);
  system.set_emissionRate(rate);
  system.set_loop(loop);
  system.set_emissionEnabled(false);
  system.set_sortingOrder(kVfxOrder);
  return system;
}

// The defaults of SelectionFadeSettings double as the fallbacks, so a missing key keeps its
// default. The fade keys sit directly in the Select and Deselect objects, beside the move keys,
// which is why both pass their whole object here.
SelectionFadeSettings ReadFade(const Json& json) {
  SelectionFadeSettings fade;
  fade.fadeDuration = cj::Optional<float>(json, "fadeDuration", fade.fadeDuration);
  if (json.contains("fadeEase")) fade.fadeEase = ReadEase(json.at("fadeEase"));
  fade.fadeDelay = cj::Optional<float>(json, "fadeDelay", fade.fadeDelay);
  fade.waterShakeDelay = cj::Optional<float>(json, "waterShakeDelay", fade.waterShakeDelay);
  return fade;
}

// Every dimension is optional: an entry with only neckWidth changes the neck and keeps the other
// default measures, and an empty object gives the default bottle.
BottleShape ReadShape(const Json& json) {
  BottleShape shape;
  shape.bodyWidth = cj::Optional<float>(json, "bodyWidth", shape.bodyWidth);
  shape.bodyHeight = cj::Optional<float>(json, "bodyHeight", shape.bodyHeight);
  shape.neckWidth = cj::Optional<float>(json, "neckWidth", shape.neckWidth);
  shape.neckHeight = cj::Optional<float>(json, "neckHeight", shape.neckHeight);
  shape.bottomRadius = cj::Optional<float>(json, "bottomRadius", shape.bottomRadius);
  return shape;
}

}  // namespace

// The static is initialised on the first call, which registers the shader before the material that
// names it is made. Later calls return the same material, so a change to it shows in every
// bottle's liquid.
const std::shared_ptr<engine::Material>& SharedWaterMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    RegisterWaterShader();
    return std::make_shared<engine::Material>(std::string(kWaterShader));
  }();
  return material;
}

namespace {

// "Puzzle/BottleViews": the shapes and the settings of the views' own steps.
BottleViewsSettings ReadViews(const Json& views) {
  // Starts from the struct's defaults, which stay in force for an absent StreamWidth. The sections
  // themselves are fetched with at, which throws when one is missing.
  BottleViewsSettings s;
  // The position in the list becomes the view id, so reordering or removing entries changes which
  // shape an existing id gives.
  for (const auto& view : views.at("Views")) s.views.push_back(ReadShape(view));
  for (const auto& point : views.at("PourLine")) s.pourLine.push_back(cj::ReadVector3(point));
  s.streamWidth = cj::Optional<float>(views, "StreamWidth", s.streamWidth);
  const Json& select = views.at("Select");
  s.select.moveDuration = cj::Required<float>(select, "moveDuration");
  s.select.moveEase = ReadEase(select.at("moveEase"));
  s.select.moveDistanceY = cj::Required<float>(select, "moveDistanceY");
  s.select.fade = ReadFade(select);
  s.select.fadeLoopDuration = cj::Required<float>(select, "fadeLoopDuration");
  s.select.fadeLoopEase = ReadEase(select.at("fadeLoopEase"));
  const Json& deselect = views.at("Deselect");
  s.deselect.moveDuration = cj::Required<float>(deselect, "moveDuration");
  s.deselect.moveEase = ReadEase(deselect.at("moveEase"));
  s.deselect.fade = ReadFade(deselect);
  const Json& show = views.at("Show");
  s.show.showScale = ReadVector3TweenConfig(show.at("showScale"));
  s.show.move = ReadTweenConfig(show.at("move"));
  s.show.inScale = ReadVector3TweenConfig(show.at("inScale"));
  s.show.outScale = ReadVector3TweenConfig(show.at("outScale"));
  const Json& pour = views.at("Pour");
  s.pour.fullPourAngle = cj::Required<float>(pour, "fullPourAngle");
  s.pour.emptyPourAngle = cj::Required<float>(pour, "emptyPourAngle");
  s.pour.fillDuration = cj::Required<float>(pour, "fillDuration");
  const Json& timeline = views.at("DoneTimeline");
  s.doneTimeline.length = cj::Required<float>(timeline, "length");
  // The JSON keys are the signal names themselves, so renaming one of these constants also changes
  // the key expected in the file.
  s.doneTimeline.hapticCapTime = cj::Required<float>(timeline, kHapticCapEvent);
  s.doneTimeline.hapticCompleteTime = cj::Required<float>(timeline, kHapticCompleteEvent);
  // Without a single shape no view id would be valid, so an empty list is refused with an
  // exception, just as a missing section is.
  if (s.views.empty()) throw std::out_of_range("no bottle views in \"Views\"");
  return s;
}

// The animation config files wrap their values in a Data object, which this reader and the ones
// after it unwrap before parsing.
BottleWaterPourAnimationConfig ReadPour(const Json& json) {
  return BottleWaterPourAnimationConfig::FromJson(json.at("Data"));
}
BottleDoneAnimationConfig ReadDone(const Json& json) { return BottleDoneAnimationConfig::FromJson(json.at("Data")); }
BottleWaterShakeAnimationConfig ReadShake(const Json& json) {
  return BottleWaterShakeAnimationConfig::FromJson(json.at("Data"));
}
PourLineViewConfig ReadPourLine(const Json& json) {
  const Json& line = json.at("Data");
  // The values are matched to the fields of PourLineViewConfig by position, so their order must
  // follow the struct. The last three come from the same reader, and swapping them would still
  // compile.
  return {cj::Required<float>(line, "StartPourOffset"), cj::Required<float>(line, "EndPourOffset"),
          cj::ReadVector2(line.at("StartCapStretch")), cj::ReadVector2(line.at("EndCapStretch")),
          cj::ReadVector2(line.at("Slice3"))};
}
BottleFlyToOrderAnimationConfig ReadFlyToOrder(const Json& json) {
  return BottleFlyToOrderAnimationConfig::FromJson(json.at("Data"));
}

}  // namespace

// Parses JSON already in memory, and an exception from any reader passes on to the caller. No
// argument covers flyToOrderConfig or covers, so both keep their default values.
BottleViewsSettings BottleViewsSettings::FromJson(const Json& views, const Json& pour_config, const Json& done_config,
                                                  const Json& shake_config, const Json& pour_line_config) {
  BottleViewsSettings s = ReadViews(views);
  s.pourConfig = ReadPour(pour_config);
  s.doneConfig = ReadDone(done_config);
  s.shakeConfig = ReadShake(shake_config);
  s.pourLineConfig = ReadPourLine(pour_line_config);
  return s;
}

const BottleViewsSettings& BottleViewsSettings::Shipped() {
  // Each file is read once; a broken one falls back to its built-in copy.
  static const BottleViewsSettings settings = [] {
    // Must come first: ReadViews returns a whole settings object, and assigning it later would
    // overwrite the configs loaded below. Since each asset is read by its own call, a broken one
    // does not cost the others their values.
    BottleViewsSettings s = ReadConfigAsset("Puzzle/BottleViews", ReadViews);
    s.pourConfig = ReadConfigAsset("Puzzle/BottleWaterPourAnimationConfig", ReadPour);
    s.doneConfig = ReadConfigAsset("Puzzle/BottleDoneAnimationConfig", ReadDone);
    s.shakeConfig = ReadConfigAsset("Puzzle/BottleWaterShakeAnimationConfig", ReadShake);
    s.pourLineConfig = ReadConfigAsset("Puzzle/PourLineViewConfig", ReadPourLine);
    s.flyToOrderConfig = ReadConfigAsset("Puzzle/BottleFlyToOrderAnimationConfig", ReadFlyToOrder);
    s.covers = MechanicCoverSettings::Shipped();
    return s;
  }();
  return settings;
}

// Nests Pivot, Visual and Picture under the root and puts most components on the root itself.
// Settings are copied into the components, so changing the settings object afterwards does not
// affect a bottle already built.
engine::GameObject* BuildRegularBottleView(engine::Transform* parent, int view_id, const BottleViewsSettings& s) {
  // The lookup comes before any object is created, so a bad id leaves nothing behind in the scene.
  // A negative id is caught too: -1 becomes a huge unsigned index, and at throws.
  const BottleShape& shape = s.views.at(static_cast<std::size_t>(view_id));
  // Needed before the stream's material is created further down, because that material refers to
  // the shader by name.
  RegisterPourStreamShader();
  engine::GameObject* root = engine::GameObject::Create("RegularBottleView", parent);
  auto& view = root->AddComponent<RegularBottleView>();
  auto& group = root->AddComponent<engine::SortingGroup>();
  group.set_sortingLayerName(LayerHandler::kBottleLayer);

  // Three nested transforms keep separate movements apart: PivotHandler is given Pivot,
  // LayerHandler is given Visual, and the show, ad punch and shuffle spin work on Picture. Merging
  // two of them would let one animation overwrite another's transform.
  engine::GameObject* pivot = Child("Pivot", root->transform());
  engine::GameObject* visual = Child("Visual", pivot->transform());
  engine::GameObject* picture = Child("Picture", visual->transform());
  engine::Transform& art = picture->transform();

  engine::GameObject* glow_object = Child("SelectionGlow", art);
  // Glow, liquid mesh and glass are all made from the same shape, so they line up without offsets
  // of their own.
  auto& glow = AddSprite(*glow_object, bottle_art::SelectionGlow(shape), engine::Color::White(), kGlowOrder);
  // Hidden twice over, by zero alpha and by being inactive; whatever shows the glow has to undo
  // both.
  SetAlpha(glow, 0);
  glow_object->SetActive(false);

  engine::GameObject* water_object = Child("Water", art);
  water_object->AddComponent<engine::MeshFilter>().set_sharedMesh(bottle_art::LiquidMesh(shape));
  auto& water_renderer = water_object->AddComponent<engine::MeshRenderer>();
  water_renderer.set_sharedMaterial(SharedWaterMaterial());
  water_renderer.set_sortingOrder(kWaterOrder);
  auto& water = water_object->AddComponent<WaterView>();
  water.meshRenderer = &water_renderer;
  water.colorsParameters = {0, 4, kWobbleTilt, kWobbleSway};
  water.SetFillAmount(0);

  engine::GameObject* glass_object = Child("Glass", art);
  auto& glass = AddSprite(*glass_object, bottle_art::Glass(shape), engine::Color::White(), kGlassOrder);

  engine::GameObject* hidden_object = Child("HiddenColors", art);
  auto& hidden = hidden_object->AddComponent<HiddenColorsView>();
  engine::GameObject* mark_object = Child("QuestionMark", hidden_object->transform());
  // The mark scales with the bottle: a body 1.2 wide gets a question mark of size 0.54.
  hidden.questionTemplate =
      &AddSprite(*mark_object, bottle_art::QuestionMark(shape.bodyWidth * 0.45f), engine::Color::White(), kMarkOrder);
  hidden.waterView = &water;
  // Stays inactive because it serves only as the template for HiddenColorsView.
  mark_object->SetActive(false);

  // The lip is the top of the neck. With a neck 0.5 wide the liquid pivots sit at x -0.25 and 0.25
  // at this height, on the two edges that the bottle can tilt about.
  const float lip_y = shape.totalHeight();
  engine::GameObject* left_lip = Child("LeftLiquidPivot", art, {-shape.neckWidth / 2, lip_y});
  engine::GameObject* right_lip = Child("RightLiquidPivot", art, {shape.neckWidth / 2, lip_y});
  engine::GameObject* bottom = Child("BottomScalePivot", art, {0, 0});
  engine::GameObject* neck = Child("NeckPivot", art, {0, lip_y});
  // Centred on the body alone, without the neck: a body 2 high puts it at y 1. The celebration's
  // particles hang from it as well.
  engine::GameObject* center = Child("DonePivot", art, {0, shape.bodyHeight / 2});
  auto& bottle = root->AddComponent<BottleView>();
  bottle.bottleSpriteRenderer = &glass;
  bottle.selectSpriteRenderer = &glow;
  bottle.leftLiquidPivot = &left_lip->transform();
  bottle.rightLiquidPivot = &right_lip->transform();
  bottle.bottonScalePivot = &bottom->transform();
  bottle.neckPivot = &neck->transform();

  // The stream starts at the left lip; mirrored for pours to the right.
  engine::GameObject* stream = Child("PourLine", art, {0, lip_y});
  auto& pour_line = stream->AddComponent<PourLineView>();
  engine::GameObject* line_object = Child("Line", stream->transform());
  auto& line = line_object->AddComponent<engine::LineRenderer>();
  // The template points are relative to the stream object, so the line moves, turns and mirrors
  // with it. In world space it would stay in one place while the bottle flies.
  line.set_useWorldSpace(false);
  line.SetPositions(s.pourLine);
  line.set_width(s.streamWidth);
  // Unlike the water's, this material is created anew for each bottle, so changing it for one
  // stream leaves the other bottles' streams alone.
  line.set_sharedMaterial(std::make_shared<engine::Material>(std::string(kPourStreamShader)));
  line.set_sortingOrder(kStreamOrder);
  line_object->SetActive(false);
  pour_line.lineRenderer = &line;
  pour_line.pourLineViewConfig = s.pourLineConfig;

  // The same object goes to the pour animation and to the view, so switching it off for a pour
  // also silences the click handler that the presenter adds.
  engine::GameObject* click = Child("Click", art);
  // Drops and ripples hang from the root, outside Pivot, so tilting the bottle or spinning the
  // picture does not turn them. The glow and bubbles below sit under DonePivot and follow the
  // picture.
  engine::GameObject* drops = Child("Drops", root->transform());
  auto& drops_vfx = AddParticles(*drops, engine::Color::White(), 0.08f, 1.2f, 30, true);
  engine::GameObject* ripples = Child("Ripples", root->transform());
  auto& ripples_vfx = AddParticles(*ripples, engine::Color{1, 1, 1, 0.6f}, 0.16f, 0.4f, 12, true);
  engine::GameObject* vfx_glow = Child("VfxGlow", center->transform());
  auto& glow_vfx = AddParticles(*vfx_glow, engine::Color::White(), 0.9f, 0.1f, 6, false);
  engine::GameObject* bubbles = Child("VfxBubbles", center->transform());
  auto& bubbles_vfx = AddParticles(*bubbles, engine::Color::White(), 0.1f, 0.8f, 20, false);

  auto& layer = root->AddComponent<LayerHandler>();
  layer.sortingGroup = &group;
  layer.root = &visual->transform();
  auto& pivot_handler = root->AddComponent<PivotHandler>();
  pivot_handler.pivot = &pivot->transform();

  // Select, deselect and fill share this one instance. A wobble played by one of them therefore
  // replaces a wobble still running from another, and the hold set for the next play is shared as
  // well.
  auto& shake = root->AddComponent<BottleWaterShakeAnimation>();
  shake.waterView = &water;
  shake.config = s.shakeConfig;

  auto& select = root->AddComponent<BottleSelectAnimation>();
  select.layerHandler = &layer;
  select.pivotHandler = &pivot_handler;
  select.moveDuration = s.select.moveDuration;
  select.moveEase = s.select.moveEase;
  select.moveDistanceY = s.select.moveDistanceY;
  select.selectionOutlineSpriteRenderer = &glow;
  select.fade = s.select.fade;
  select.fadeLoopDuration = s.select.fadeLoopDuration;
  select.fadeLoopEase = s.select.fadeLoopEase;
  select.waterShakeAnimation = &shake;

  // Works on the same glow, layer and pivot handlers as the select animation, so the two act on
  // shared state and not on copies.
  auto& deselect = root->AddComponent<BottleDeselectAnimation>();
  deselect.layerHandler = &layer;
  deselect.pivotHandler = &pivot_handler;
  deselect.moveDuration = s.deselect.moveDuration;
  deselect.moveEase = s.deselect.moveEase;
  deselect.selectionOutlineSpriteRenderer = &glow;
  deselect.fade = s.deselect.fade;
  deselect.waterShakeAnimation = &shake;

  auto& fill = root->AddComponent<BottleWaterFillAnimation>();
  fill.layerHandler = &layer;
  fill.bottleView = &bottle;
  fill.waterView = &water;
  fill.waterShakeAnimation = &shake;
  fill.ripplesParticleSystem = &ripples_vfx;
  fill.dropsParticleSystem = &drops_vfx;
  // The fill's duration is read from the Pour section, since filling is the other half of a pour.
  fill.duration = s.pour.fillDuration;

  auto& pour = root->AddComponent<BottleWaterPourAnimation>();
  pour.pivotHandler = &pivot_handler;
  pour.bottleView = &bottle;
  pour.waterView = &water;
  pour.hiddenColorsView = &hidden;
  pour.clickHandler = click;
  // This is the bottle's own fill animation; the destination's is supplied for each pour through
  // SetTargetWaterFillAnimation.
  pour.waterFillAnimation = &fill;
  pour.deselectAnimation = &deselect;
  pour.pourLineView = &pour_line;
  pour.layerHandler = &layer;
  pour.config = s.pourConfig;
  pour.fullPourAngle = s.pour.fullPourAngle;
  pour.emptyPourAngle = s.pour.emptyPourAngle;

  auto& show = root->AddComponent<BottleShowAnimation>();
  show.pivotHandler = &pivot_handler;
  show.bottleView = &bottle;
  show.root = &picture->transform();
  show.showScale = s.show.showScale;
  show.move = s.show.move;
  show.inScale = s.show.inScale;
  show.outScale = s.show.outScale;

  auto timeline = std::make_shared<engine::TimelineAsset>(s.doneTimeline.length);
  // Signal times are measured along the timeline. With the default settings the cap signal comes
  // at 0.1 and the complete signal at 0.6 of a length of 1.2.
  timeline->AddSignal(s.doneTimeline.hapticCapTime, kHapticCapEvent);
  timeline->AddSignal(s.doneTimeline.hapticCompleteTime, kHapticCompleteEvent);
  auto& director = root->AddComponent<engine::TimelinePlayer>();
  director.set_timeline(timeline);
  // The celebration's look: glow and bubbles start with the timeline.
  director.BindSignal(kHapticCapEvent, [glow_ref = engine::ObjectRef<engine::ParticleSystem>(&glow_vfx),
                                        bubbles_ref = engine::ObjectRef<engine::ParticleSystem>(&bubbles_vfx)] {
    // The references are tested one by one when the signal fires, so if one system is gone the
    // other still starts.
    for (engine::ParticleSystem* system : {glow_ref.get(), bubbles_ref.get()})
      if (system != nullptr) {
        // Play alone would show nothing, because AddParticles left emission off.
        system->set_emissionEnabled(true);
        system->Play();
      }
  });
  auto& done = root->AddComponent<BottleDoneAnimation>();
  done.pivotHandler = &pivot_handler;
  done.pivotTransform = &center->transform();
  done.playableDirector = &director;
  done.config = s.doneConfig;
  done.vfxGlow = &glow_vfx;
  done.vfxBubbles = &bubbles_vfx;

  // Built under Picture with the highest order in the group, so the covers move with the bottle
  // and lie over its liquid, glass and effects.
  const MechanicCovers covers = BuildMechanicCovers(art, shape, s.covers, kCoverOrder);

  // The unlocking timeline takes the ad cover off on its way.
  auto ads_timeline = std::make_shared<engine::TimelineAsset>(s.covers.ads.timelineLength);
  ads_timeline->AddSignal(s.covers.ads.coverOffTime, kAdCoverOffEvent);
  // The root already carries the player of the done timeline, so this one gets a child object of
  // its own, as the shuffle's does below.
  engine::GameObject* ads_timeline_object = Child("AdsTimeline", root->transform());
  auto& ads_director = ads_timeline_object->AddComponent<engine::TimelinePlayer>();
  ads_director.set_timeline(ads_timeline);
  ads_director.BindSignal(kAdCoverOffEvent, [cover = engine::ObjectRef<AdsView>(covers.ads),
                                             picture_ref = engine::ObjectRef<engine::Transform>(&art)] {
    // Cover and picture are tested separately: the punch still plays when the cover is gone. The
    // scale punch is linked to the picture's object.
    if (cover) cover->gameObject().SetActive(false);
    if (picture_ref)
      engine::tween::PunchScale(*picture_ref, {0.12f, 0.12f, 0}, 0.35f, 6).SetLink(picture_ref->gameObject());
  });
  auto& ads_animation = root->AddComponent<BottleAdsAnimation>();
  ads_animation.playableDirector = &ads_director;
  // A setting separate from timelineLength and coverOffTime, so changing it does not move the
  // moment at which the cover comes off.
  ads_animation.duration = s.covers.ads.duration;

  auto& fly = root->AddComponent<BottleFlyToOrderAnimation>();
  fly.bottleView = &bottle;
  fly.layerHandler = &layer;
  fly.config = s.flyToOrderConfig;

  // The shuffle timeline spins the picture about the view axis.
  auto shuffle_timeline = std::make_shared<engine::TimelineAsset>(s.covers.shuffle.timelineLength);
  // Placed at time 0 so that the spin begins together with the timeline.
  shuffle_timeline->AddSignal(0, kShuffleSpinEvent);
  engine::GameObject* shuffle_timeline_object = Child("ShuffleTimeline", root->transform());
  auto& shuffle_director = shuffle_timeline_object->AddComponent<engine::TimelinePlayer>();
  shuffle_director.set_timeline(shuffle_timeline);
  shuffle_director.BindSignal(kShuffleSpinEvent, [picture_ref = engine::ObjectRef<engine::Transform>(&art),
                                                  degrees = s.covers.shuffle.spinDegrees,
                                                  length = s.covers.shuffle.timelineLength] {
    if (!picture_ref) return;
    // Both tween callbacks need the same value after this handler has returned, so it lives in
    // shared storage. Each signal makes a new one, and every shuffle starts from 0.
    auto progress = std::make_shared<float>(0.0f);
    // The tween lasts as long as the timeline, and the linear ease makes t the elapsed fraction:
    // 0.2 seconds into a length of 0.8 gives 0.25. The swing's shape thus comes from PunchWave
    // alone.
    engine::tween::To(
        [progress] { return *progress; },
        [progress, picture_ref, degrees](float t) {
          *progress = t;
          // Sets the angle outright and does not add to the last one, so no error builds up: a
          // wave value of 0.5 with 30 spin degrees gives 15. The x and y angles are set to 0.
          if (picture_ref)
            picture_ref->set_localEulerAngles({0, 0, degrees * engine::tween::detail::PunchWave(t, kShuffleSwings, 1)});
        },
        1.0f, length)
        .SetEase(engine::tween::Ease::Linear)
        .SetLink(picture_ref->gameObject());
  });
  auto& shuffle_animation = root->AddComponent<BottleShuffleAnimation>();
  shuffle_animation.deselectAnimation = &deselect;
  shuffle_animation.layerHandler = &layer;
  shuffle_animation.playableDirector = &shuffle_director;

  // Filled in last, once every part exists. Callers reach the parts through these references, so a
  // new component meant for use outside has to be published here too.
  view.ClickHandler = click;
  view.BottleView = &bottle;
  view.WaterView = &water;
  view.HiddenColorsView = &hidden;
  view.PacketView = covers.packet;
  view.FrozenView = covers.frozen;
  view.PivotHandler = &pivot_handler;
  view.LayerHandler = &layer;
  view.AdsView = covers.ads;
  view.PourLineView = &pour_line;
  view.DoneAnimation = &done;
  view.SelectAnimation = &select;
  view.DeselectAnimation = &deselect;
  view.WaterShakeAnimation = &shake;
  view.WaterFillAnimation = &fill;
  view.WaterPourAnimation = &pour;
  view.AdsAnimation = &ads_animation;
  view.ShowAnimation = &show;
  view.FlyToOrderAnimation = &fly;
  view.BottleShuffleAnimation = &shuffle_animation;
  view.SortingGroup = &group;
  return root;
}

// Reads the shipped settings at once, if nothing has done so before, to learn how many views there
// are. Three shapes register the ids 0, 1 and 2; each builder captures its id by value, as the
// loop variable is gone by the time it runs.
void RegisterBottleViewPrefabs() {
  const auto& settings = BottleViewsSettings::Shipped();
  for (std::size_t id = 0; id < settings.views.size(); ++id)
    engine::PrefabRegistry::Register("RegularBottleView/" + std::to_string(id), [id](engine::Transform* parent) {
      return BuildRegularBottleView(parent, static_cast<int>(id));
    });
}

}  // namespace puzzle
