/*
 * Sets a level's trains on their splines and gives each its rules, its driver and a badge on the
 * canvas. Freight trains can be stopped by a tap and are driven by the control that takes the tap;
 * the others get a driver on the train's root. The badge is placed anew after each frame from the
 * engine's position, so it needs no word from the train. The splines, and the rerouted line if
 * there is one, must be there before the trains are added.
 */
#include <fmt/core.h>

#include "content/scenes/manager/manager_parts.h"
#include "engine/core/game_time.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/paint/painter.h"
#include "game/modes/manager/junctions.h"
#include "game/modes/manager/signals.h"
#include "game/modes/manager/train_controls.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "kits/spline/spline.h"

namespace lumbreck::manager {
namespace {

constexpr float kBadgeSize = 48;
/// A train's badge shows over its tunnel from this far out.
constexpr float kAnnouncedMetres = 55;
constexpr float kBadgeInsideEdge = 9;
constexpr float kBadgeHeight = 6;
constexpr float kGoodsTapRadius = 12;
constexpr float kExplosionSize = 24;

/// White, to be tinted. With a beak, it points to the right.
ui::SpritePtr badgeSprite(bool hasBeak) {
  // Cached by name, so the name must tell the two shapes apart.
  return Resources::cached<Sprite>(fmt::format("Manager/Badge{}", hasBeak), [&] {
    const ui::Shape disc = ui::Shape::circle({50, 50}, 33);
    // The disc ends at x = 83 and the beak begins at 68, so they overlap and merge into one
    // outline with its tip at 97.
    const ui::Shape shape = hasBeak ? disc | ui::Shape::polygon({{68, 24}, {97, 50}, {68, 76}}) : disc;
    return ui::Painter({100, 100}, 1.5f).shadow(shape, kBlack.withAlpha(0.5f), 3).fill(shape, kWhite).sprite();
  });
}

/// Rides on the engine, pointing the way it goes. While the train is still to come, it throbs over its tunnel.
class TrainBadge final : public Component {
 public:
  void onAfterFrame() override {
    const Vec3 place = engine->position() / kBoard.scale;
    const float beyond = kBoard.metresBeyondEdge(place) + kBadgeInsideEdge;
    // The board's middle is the origin, so a train heads inwards while its heading and its place
    // point opposite ways.
    const bool isComing = dot(engine->forward(), place) < 0;
    // A coming train shows from 55 outside the edge. One that is leaving loses its badge while
    // still 18 inside, since `beyond` must stay under -9.
    badge->setActive(engine->isActive() &&
                     beyond < (isComing ? kAnnouncedMetres + kBadgeInsideEdge : -kBadgeInsideEdge));
    const Ref<Camera> camera = Camera::main();
    if (!badge->isActiveSelf() || !camera) return;

    // Moves the badge ahead by `beyond`, so that a train 20 outside, coming straight in, has it 9
    // inside the edge, where it can be seen.
    const Vec3 shown = (place + engine->forward() * std::max(beyond, 0.f) + kUp * kBadgeHeight) * kBoard.scale;
    const Vec2 onScreen(camera->worldToScreen(shown));
    // Taken from two points on the screen, so that the beak agrees with the camera's perspective
    // and not with the heading on the ground.
    const Vec2 heading = Vec2(camera->worldToScreen(shown + engine->forward())) - onScreen;
    ui::Box::of(*badge).setScreenPosition(onScreen);
    // Swings between 1 and 1.3 while the train is out. It runs on real time, apart from the speed
    // of the game.
    badge->setLocalScale(beyond > 0 ? 1.15f + 0.15f * static_cast<float>(std::sin(Time::realNow() * 9)) : 1);
    beak->setLocalRotation(euler(0, 0, toDegrees(std::atan2(heading.y, heading.x))));
    if (goods) holdSign->sprite = theme::icon(goods->InputEventBool ? theme::Icon::Play : theme::Icon::Pause);
  }

  Ref<SceneObject> engine;
  Ref<SceneObject> badge;
  Ref<SceneObject> beak;
  /// For a train that a tap stops: its control, and the sign of what a tap would do.
  Ref<GetTrainInfo> goods;
  Ref<ui::Image> holdSign;
};

void addTrainBadge(Workshop& level, SceneObject& engine, const Team& team, Ref<GetTrainInfo> goods) {
  const ui::Node badge = level.canvas.child("TrainBadge").size(Vec2(kBadgeSize));
  // Lives on the canvas and not on the badge, because it switches the badge off and must keep
  // running to switch it on again.
  auto& follower = level.canvas.object().add<TrainBadge>();
  follower.engine = engine;
  follower.badge = badge;
  // Added before the disc, face and letter, so that they lie on top of it.
  follower.beak = badge.image("Beak", badgeSprite(true)).size(Vec2(kBadgeSize * 1.5f));
  follower.goods = goods;
  addBadge(badge, team);
  if (!goods) return;
  const ui::Node sign = badge.image("Hold", theme::discSprite()).at({-26, 40}, Vec2(48));
  follower.holdSign = sign.icon("Sign", theme::icon(theme::Icon::Pause)).inset(Vec2(12));
}

// Each car gets an area, so that the train can be tapped anywhere along its length. The first area
// holds the control and the others pass on to it. The train must have at least one car.
GetTrainInfo& makeTappable(const Consist& consist, int number) {
  Ref<GetTrainInfo> control;
  for (const Ref<SplineController>& car : consist.bodies) {
    SceneObject& area = car->object().addChild(fmt::format("Goods {}", number), kUp * (3 * kBoard.scale));
    area.setTag(std::string(kTrainTapTag));
    area.setLayer(kTapLayer);
    area.add<SphereCollider>(kGoodsTapRadius * kBoard.scale, Vec3(), Solidity::Trigger);
    if (control) {
      area.add<buggytrain>().GetTrainInfoscript = control;
    } else {
      control = area.add<GetTrainInfo>();
    }
  }
  return *control;
}

AiTrainCollision& addRules(const tabletop::BoardTrain& train, const LevelPlan::Train& plan) {
  SceneObject& engine = train.consist.body(0);
  auto& rules = engine.add<AiTrainCollision>();
  rules.trainAIMangr = train.root;
  rules.trainum = plan.team;
  // Portals count from 1, so 0 stands for a train that starts from none.
  rules.startNum = plan.portal ? *plan.portal + 1 : 0;
  rules.Explosion = tabletop::addExplosion(engine, kExplosionSize);
  // Half a car's length ahead of the engine's middle, at its nose.
  rules.Explosion->setLocalPosition(Vec3(0, 3, kCarLength / 2) * kBoard.scale);
  rules.Explosion->add<CrashHalt>();
  // Sits on the last car, which reaches the points after the rest of the train has gone over them.
  train.consist.bodies.back()->object().add<PathDeciderTrue>().NotChange = plan.keepsPoints;
  return rules;
}

TrainStart startOf(const Workshop& level, const LevelPlan::Train& train) {
  const std::optional<LevelPlan::Reroute>& reroute = level.plan.reroute;
  // Compares addresses, so `train` must be the plan's own element; a copy would never be found to
  // be the rerouted one.
  if (level.reroutedLine && reroute && &train == &level.plan.trains[reroute->train]) {
    return {level.reroutedLine, level.reroutedLine->nearestDistance(train.nose.position * kBoard.scale),
            Direction::Forward};
  }
  const Ref<Spline> track = level.splines[train.track];
  const float along = track->nearestDistance(train.nose.position * kBoard.scale);
  // A track may be drawn against the train's heading. The train then runs backward along the
  // spline, though its nose still leads.
  const bool runsAlong = dot(track->poseAt(along).forward(), train.nose.forward()) > 0;
  return {track, along, runsAlong ? Direction::Forward : Direction::Backward};
}

}  // namespace

void addBadge(ui::Node parent, const Team& team) {
  const float size = parent.box().size.x;
  // The disc fills 66 of the sprite's 100, so at 1.5 times the size it is about as wide as the
  // parent. The face, at 0.86, leaves a white rim.
  parent.image("Rim", badgeSprite(false)).size(Vec2(size * 1.5f));
  parent.panel("Face", team.color, size * 0.43f).size(Vec2(size * 0.86f));
  parent.text("Letter", team.letter, size * 0.62f, team.color.luminance() > 0.6f ? theme::kDarkText : kWhite).bold();
}

std::vector<Ref<SceneObject>> addTrains(Workshop& level) {
  auto& secondFinger = level.board.root.add<TrainBtnControler>();
  std::vector<Ref<SceneObject>> trains;
  for (const LevelPlan::Train& plan : level.plan.trains) {
    const tabletop::BoardTrain train = addTrain(level.board, startOf(level, plan), plan.make, Solidity::Trigger);
    Ref<GetTrainInfo> goods;
    if (plan.make.kind == TrainKind::Freight) {
      // Numbers the freight trains alone, from 1, by how many are in the list already, so this
      // must come before the new one is added.
      goods = makeTappable(train.consist, static_cast<int>(secondFinger.buttons_triggers.size()) + 1);
      secondFinger.buttons_triggers.emplace_back(goods->object());
    }
    // The cast gives both branches one type; the two drivers are different classes with
    // `DrivenTrain` as their common base.
    DrivenTrain& driver = goods ? static_cast<DrivenTrain&>(*goods) : train.root.add<trainstopstartmanager>();
    driver.trainmanagerscript = train.consist.manager;
    driver.Aitraincollisionscript = addRules(train, plan);
    addTrainBadge(level, train.consist.body(0), kTeams[plan.team], goods);
    trains.emplace_back(train.root);
  }
  return trains;
}

}  // namespace lumbreck::manager
