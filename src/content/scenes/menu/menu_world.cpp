// The living scene behind the menu: a country station, the trains that stand at it and pass it, and the camera's views.
#include "content/models/people/platform_people.h"
#include "content/models/trains/train_model.h"
#include "content/models/trains/wagon_model.h"
#include "content/scenery/scenery.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/scenes/menu/menu_station.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/sky.h"
#include "game/frontend/garage/alpine_train_selection_transition.h"
#include "kits/spline/spline.h"

namespace lumbreck::menu_scene {
namespace {

// The scenery's tracks and the showcase's spline share these ends, so a distance along either is z
// + 260, and the line is 560 long.
constexpr float kLineFromZ = -260;
constexpr float kLineToZ = 300;
constexpr float kTunnelToZ = 290;
/// Far enough for a train to be in the tunnel, or past the camera.
constexpr float kClearance = 152;

struct View {
  Vec3 eye;
  Vec3 target;
  float fieldOfView = 0;
};

constexpr View kStationView{{15.5f, 6.2f, -25}, {-1.5f, 3.6f, 8}, 38};
constexpr View kGarageView{{8.4f, 2.5f, -17}, {-0.4f, 1.5f, -0.5f}, 40};

/// Drifts gently, and glides to the garage's view while that panel is open.
class MenuCamera final : public Component {
 public:
  explicit MenuCamera(Ref<SceneObject> garage) : garage_(garage) {}

  void onAfterFrame() override {
    constexpr float kGlideSeconds = 1.4f;
    constexpr float kDriftPerSecond = 0.17f;
    constexpr Vec3 kDrift{0.5f, 0.15f, 0.9f};
    // Runs from 0 at the station to 1 at the garage, in real time, so a changed game speed does
    // not affect the glide. Closing the garage halfway, at 0.5, turns back from there and takes
    // 0.7 seconds.
    nearness_ = moveTowards(nearness_, garage_->isActive() ? 1.f : 0.f, Time::realDelta() / kGlideSeconds);
    // One full swing takes about 37 seconds, 2π divided by 0.17; wrapping keeps the phase small
    // without a jump in the sine.
    phase_ = wrap(phase_ + Time::realDelta() * kDriftPerSecond, kTau);
    const float blend = smoothStep(nearness_);
    // The drift moves only the eye while the target stays put, so the view turns slightly around
    // what it shows.
    object().setPosition(lerp(kStationView.eye, kGarageView.eye, blend) + kDrift * std::sin(phase_));
    object().lookAt(lerp(kStationView.target, kGarageView.target, blend));
    frame(lerp(kStationView.fieldOfView, kGarageView.fieldOfView, blend));
  }

 private:
  /// A screen narrower than 16:9 sees more above and below, not less at the sides.
  void frame(float fieldOfView) const {
    // The camera must be on the same object. At 4:3 the growth is 1.33, which widens the station's
    // 38 degrees to about 49; from 16:9 upwards it is 1, and 1.4 caps it on very narrow screens.
    Camera& camera = *object().get<Camera>();
    const float growth = glm::clamp(16.f / 9 / camera.aspect(), 1.f, 1.4f);
    camera.fieldOfView = 2 * toDegrees(std::atan(std::tan(toRadians(fieldOfView / 2)) * growth));
  }

  Ref<SceneObject> garage_;
  float nearness_ = 0;
  float phase_ = 0;
};

/// Sends its children out of the tunnel and past the camera, one after the other.
class PassingTrains final : public Component {
 public:
  // Runs each time the traffic is shown again. A pass cut short may have left its train on, so all
  // are hidden before the timetable restarts, and `next_` carries on with the following train.
  void onEnable() override {
    for (SceneObject* train : object().children()) train->setActive(false);
    startSequence(runTimetable());
  }

 private:
  Sequence runTimetable() {
    constexpr float kSpeed = 21;
    constexpr float kGapSeconds = 5;
    for (;;) {
      SceneObject& train = object().child(next_++ % object().childCount());
      train.setActive(true);
      // The train starts inside the tunnel, which covers 138 to 290, and runs 304 units at 21 a
      // second, about 14.5 seconds. Its position is set before the first wait, so it does not show
      // where the last pass left it.
      for (float z = kClearance; z > -kClearance; z -= kSpeed * Time::delta()) {
        train.setLocalPosition({kThroughRoadX, 0, z});
        co_await nextFrame();
      }
      train.setActive(false);
      co_await seconds(kGapSeconds);
    }
  }

  int next_ = 0;
};

SceneObject& addPassingTrain(SceneObject& parent, TrainLook look, int cars) {
  SceneObject& train = addStandingTrain(parent, look, cars);
  train.setLocalRotation(euler(0, 180, 0));
  AudioSource& engine = sounds::addSource(train, sounds::kTrainEngines[static_cast<int>(look.kind)].running, 0.5f);
  // The timetable switches a train on for its pass, and that starts its engine sound.
  engine.playOnEnable = true;
  engine.spatialBlend = 1;
  engine.maxDistance = 120;
  return train;
}

void addPassingTrains(SceneObject& world, const Menu& menu) {
  // Inactive while it is being filled, so `PassingTrains` is not enabled before its four trains
  // exist.
  SceneObject& traffic = world.addInactiveChild("Passing Trains");
  addPassingTrain(traffic, {TrainKind::Steam, 0}, 4);
  addPassingTrain(traffic, {TrainKind::Bullet, 0}, 5);
  SceneObject& goods = addPassingTrain(traffic, {TrainKind::Freight, 0}, 1);
  for (const WagonKind kind : {WagonKind::Timber, WagonKind::Tank, WagonKind::Container, WagonKind::Box}) {
    // The count before the wagon is added is its place, so each one goes a `kCarPitch` behind the
    // one before it.
    const int place = goods.childCount();
    addWagon(goods.addChild("Car", kForward * (-kCarPitch * static_cast<float>(place))), kind, place);
  }
  addPassingTrain(traffic, {TrainKind::Express, 1}, 5);
  traffic.add<PassingTrains>();
  // They would hide the train on show in the garage.
  world.add<Followers>().add(menu.MenuPanel, traffic);
}

SceneryPlan stationPlan() {
  const auto road = [](float x) { return TrackPlan{{{x, 0, kLineFromZ}, {x, 0, kLineToZ}}, true, true}; };
  // Stretches are measured along track 0 from its start, not in z: the platform from −15 to 75
  // becomes 245 to 335.
  const auto stretch = [](float fromZ, float toZ) { return Stretch{0, fromZ - kLineFromZ, toZ - kLineFromZ}; };
  return {.landscape = Landscape::Farmland,
          .seed = 10,
          .tracks = {road(0), road(kThroughRoadX)},
          .stations = {{"Lumbreck", stretch(kPlatformFromZ, kPlatformToZ), TrackSide::Left}},
          .tunnels = {stretch(kTunnelFromZ, kTunnelToZ)},
          .clearAreas = {{.pose = {{18, -kGroundBelowRail, -10}}, .size = {20, 60}}}};
}

void addDaylight(SceneObject& world) {
  RenderSettings& air = RenderSettings::current();
  air.sun = world.addChild("Sun", {}, euler(33, -42, 0)).add<Light>(LightType::Directional, rgb(0xffe9c8), 1.2f);
  air.skybox = makeSky("Day Sky");
  air.fogColor = rgb(0xbfd5eb);
  air.fogDensity = 0.0007f;
}

AlpineTrainSelectionTransition::Train parkTrain(SceneObject& parent, TrainKind kind, const Spline& road) {
  SceneObject& root = addStandingTrain(parent, {kind}, kShowcaseCars);
  // Must precede the loop, which reads the cars' world positions. A car at z = 0 is 260 along the
  // road.
  root.setLocalRotation(euler(0, 180, 0));
  AlpineTrainSelectionTransition::Train train{.root = root, .trainAudio = root.add<AudioSource>()};
  for (SceneObject* car : root.children()) {
    train.carriages.push_back({.transform = car,
                               .parkedPercent = road.parameterAt(car->position().z - kLineFromZ),
                               .parkedLocalPosition = car->localPosition()});
  }
  return train;
}

}  // namespace

AlpineTrainSelectionTransition& addShowcase(Menu& menu) {
  SceneObject& showcase = SceneObject::create("Showcase");
  auto& transition = showcase.add<AlpineTrainSelectionTransition>();
  transition.spline =
      Spline::through(showcase.addChild("Road"), std::array{kForward * kLineFromZ, kForward * kLineToZ});
  transition.clearanceDistance = kClearance;
  transition.departureSeconds = 1.6f;
  transition.arrivalSeconds = 2.4f;
  transition.departureSound = sounds::clip(sounds::kTrainDeparture);
  transition.arrivalSound = sounds::clip(sounds::kTrainArrival);
  // The spline has to be set by now, since parking reads it. Both lists are filled in the same
  // order, so one index means the same train in each.
  for (const TrainKind kind : kTrainKinds) {
    transition.trains.push_back(parkTrain(showcase, kind, *transition.spline));
    menu.Trains.push_back(transition.trains.back().root);
    menu.Trains.back()->setActive(false);
  }
  return transition;
}

void addWorld(Menu& menu) {
  SceneObject& world = SceneObject::create("World");
  // The constructor does the building; the object is not needed afterwards.
  const Scenery scenery(world, stationPlan());
  addDaylight(world);
  addWaitingCrowd(world, {.middle = {{0, 0, 42}}, .side = -1, .length = 50, .seed = 4}, 14);
  addPassingTrains(world, menu);
  // Goes on the controller's object because `MenuCamera` moves that object and needs its `Camera`.
  menu.object().add<MenuCamera>(menu.TrainSelectionPanel);
}

}  // namespace lumbreck::menu_scene
