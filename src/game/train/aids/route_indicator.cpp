/*
 * Looks ahead along the track from the front car, rates the nearest required junction it finds
 * there, and paints the route as a coloured strip that fades in and out. The mission manager's
 * junction list is first matched with tagged triggers, which gives a junction its index and side.
 * buildRoute then walks the route, and the walk calls back into decisionAt at switches to learn
 * whether the train turns off. The decision drives the mesh, the colour and the notice; a frame
 * without one fades the old strip out and removes the notice.
 */
#include "game/train/aids/route_indicator.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/train/aids/wrong_track_notice.h"
#include "game/train/front_car.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_move.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr const char* kShader = "RouteIndicator";
constexpr const char* kStripName = "RouteIndicator Main";
constexpr float kFarthestTrigger = 150;
constexpr float kFadeSeconds = 0.25f;
constexpr float kFadeInLength = 4;
constexpr float kFadeOutLength = 20;
constexpr float kPulseRate = 6;

struct JunctionTrigger {
  Vec3 position;
  JunctionSide side;
};

std::vector<JunctionTrigger> findJunctionTriggers() {
  std::vector<JunctionTrigger> triggers;
  for (const JunctionSide side : {JunctionSide::Right, JunctionSide::Left}) {
    const char* tag = side == JunctionSide::Right ? "TrackChangeRight" : "TrackChangeLeft";
    for (const Ref<SceneObject>& found : Scenes::findAllWithTag(tag)) triggers.push_back({found->position(), side});
  }
  return triggers;
}

// MissedForNow leaves the switch and swings between 0.6 and 1.0. The pulse follows real time, so
// it goes on while the game runs slowly.
float opacityOf(JunctionForecast forecast) {
  switch (forecast) {
    case JunctionForecast::Taken: return 0.95f;
    case JunctionForecast::MissedForGood: return 0.9f;
    case JunctionForecast::MissedForNow: break;
  }
  return 0.8f + 0.2f * std::sin(kPulseRate * static_cast<float>(Time::realNow()));
}

}  // namespace

void RouteIndicator::Attach(Ref<TrainMove> move) {
  if (!move || move->object().findInTree<RouteIndicator>(Include::Inactive)) return;
  move->object().addChild("RouteIndicator").add<RouteIndicator>(move);
}

void RouteIndicator::onWake() {
  if (!shaderExists(kShader)) {
    Log::warning("RouteIndicator shader missing (Resources/RouteIndicator).");
    setEnabled(false);
    return;
  }
  renderer_ = object().add<MeshRenderer>(std::make_shared<Mesh>(), Material::make(kShader, Blend::Alpha));
  renderer_->mesh->name = renderer_->material->name = kStripName;
  renderer_->material->setFloat("_FadeIn", kFadeInLength);
  renderer_->material->setFloat("_FadeOut", kFadeOutLength);
  renderer_->castsShadows = renderer_->receivesShadows = false;
  renderer_->setEnabled(false);
  object().setLayer(0);
}

void RouteIndicator::onDisable() {
  if (renderer_) renderer_->setEnabled(false);
  // Clears msgCp as well, so the same junction is announced anew once the indicator is enabled
  // again.
  UpdateMessage(std::nullopt);
}

void RouteIndicator::onAfterFrame() {
  if (!movement) return object().destroy();
  // isGameplayActive has to come first: it makes sure that the mission manager exists, which
  // mapJunctions and decisionAt rely on.
  const std::optional<Decision> decision = Enabled && isGameplayActive() ? buildRoute() : std::nullopt;
  if (decision) lastForecast_ = decision->forecast;
  // A full fade takes 0.25 real seconds: a frame of 0.05 s moves visibility by 0.2. While it
  // falls, the mesh and length of the last route are drawn again.
  visibility = moveTowards(visibility, decision ? 1.f : 0.f, Time::realDelta() / kFadeSeconds);
  renderer_->setEnabled(visibility > 0);
  if (visibility > 0) draw();
  UpdateMessage(decision);
}

bool RouteIndicator::isGameplayActive() const {
  if (StationOpeningCutscene::isAnyPlaying()) return false;
  const Ref<GameMaster> master = GameMaster::_instance;
  if (!master || master->TrackChangeObject.empty() || !movement->isRunning()) return false;
  const Ref<TrainCollisionScript> rules = master->GetActiveTrainCollisionScript();
  return !rules || !(rules->hasFailed() || rules->MissionCompleteBool);
}

void RouteIndicator::mapJunctions() {
  // Remembering the list lets buildRoute see when the mission changes it. The index stays the
  // place in that list even when entries are skipped, because forecastFor compares it with the
  // number of triggers passed.
  junctionsFor = GameMaster::_instance->TrackChangeObject;
  junctions.clear();
  const std::vector<JunctionTrigger> triggers = findJunctionTriggers();
  for (int index = 0; index < std::ssize(junctionsFor) && !triggers.empty(); ++index) {
    const Ref<ControlPoint> point = junctionsFor[index] ? junctionsFor[index]->get<ControlPoint>() : nullptr;
    if (!point) continue;
    const auto gapTo = [&](const JunctionTrigger& trigger) { return distance(trigger.position, point->position()); };
    const JunctionTrigger nearest = std::ranges::min(triggers, {}, gapTo);
    if (gapTo(nearest) < kFarthestTrigger) junctions.push_back({point, {index, nearest.side}});
  }
}

std::optional<RouteIndicator::Decision> RouteIndicator::buildRoute() {
  if (!frontCtrl || !frontCtrl->isRunning()) frontCtrl = frontControllerOf(*movement);
  if (!frontCtrl || !frontCtrl->spline()) return std::nullopt;
  if (!strip_) strip_.emplace(*frontCtrl->spline());
  if (junctionsFor != GameMaster::_instance->TrackChangeObject) mapJunctions();

  // The walk reaches switches in running order, so the first decision belongs to the nearest
  // required junction. Other switches are followed as they are set, and a required junction that
  // will be missed is run past without turning off.
  std::optional<Decision> first;
  const auto takes = [&](ControlPoint& point, float routeDistance) {
    const std::optional<Decision> decision = decisionAt(point, routeDistance);
    if (!first) first = decision;
    return decision ? decision->forecast == JunctionForecast::Taken : point.object().get<JunctionSwitch>()->useJunction;
  };
  const auto route = walkRoute(RoutePlace::of(*frontCtrl), ShowDistance + BeyondJunction + StartAhead, takes);
  // The walk covers 100 + 60 + 1 = 161 m, so it can meet a junction that is still too far off to
  // show.
  if (!first || first->distance > ShowDistance) return std::nullopt;

  // The length counts from the end of the skipped first metre: a junction 80 m ahead gives 80 + 60
  // - 1 = 139.
  drawLength = std::max(first->distance + BeyondJunction - StartAhead, MinDrawLength);
  renderer_->mesh->replace(strip_->along(route, StartAhead, drawLength));
  return first;
}

std::optional<RouteIndicator::Decision> RouteIndicator::decisionAt(ControlPoint& point, float routeDistance) const {
  const auto junction = std::ranges::find(junctions, Ref(&point), &JunctionInfo::point);
  if (junction == junctions.end()) return std::nullopt;
  const GameMaster& master = *GameMaster::_instance;
  const Ref<TrainCollisionScript> rules = master.GetActiveTrainCollisionScript();
  // Without rules nothing counts as passed and the window is closed. For a junction at index 1
  // with its switch off, two triggers passed and an open window mean that it can still be mended;
  // three passed mean that it is lost for good.
  const JunctionState state{.switchIsOn = point.object().get<JunctionSwitch>()->useJunction,
                            .triggersPassed = rules ? rules->i : 0,
                            .chosenSide = master.chosenSide(),
                            .windowIsOpen = rules && rules->junctionPending(junction->required.side)};
  return Decision{*junction, forecastFor(junction->required, state), routeDistance};
}

void RouteIndicator::draw() {
  // The mesh is in world space, wherever the train's root is.
  object().setPose({});
  Material& material = *renderer_->material;
  material.setColor("_Color", lastForecast_ == JunctionForecast::Taken ? Go : Stop);
  material.setFloat("_Opacity", visibility * opacityOf(lastForecast_));
  material.setFloat("_Length", drawLength);
}

/// The notice names a button to press, so it shows only while that still helps.
void RouteIndicator::UpdateMessage(const std::optional<Decision>& decision) {
  const bool red = decision && decision->forecast == JunctionForecast::MissedForNow;
  const Ref<ControlPoint> redJunction = red ? decision->junction.point : nullptr;
  // An unchanged junction keeps its notice from frame to frame instead of getting a new one.
  if (redJunction == msgCp) return;
  msgCp = redJunction;
  if (notice_) notice_->object().destroy();
  if (red) notice_ = WrongTrackNotice::announce(decision->junction.required.side);
}

}  // namespace lumbreck
