/*
 * Links tiles through the triggers at their edges, and animates them at the start and after the
 * goal. When a neighbour's point enters or leaves, ConnectionPoint updates connectedTile first and
 * then has the GameManager check the path, so the check meets the new state. IsConnected and
 * tileAfter read those links. Once the goal is achieved, onFrame throws off tiles that are neither
 * connected nor a start or goal.
 */
#include "game/modes/tiles/tile.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/modes/tiles/ball.h"
#include "game/modes/tiles/game_manager.h"
#include "kits/tween/tween.h"

namespace lumbreck::tiles {
namespace {

constexpr float kPopInScale = 0.1f;
constexpr float kPopInScalePerSecond = 3;
constexpr float kFacingDelaySeconds = 0.4f;
constexpr int kFlyingSortingOrder = 20;
constexpr float kLowestFall = -20;

Ref<SceneObject> across(Ref<ConnectionPoint> point) { return point ? point->connectedTile : nullptr; }

Ref<ConnectionPoint> pointNamed(const SceneObject& tile, std::string_view name) {
  const Ref<SceneObject> child = tile.findChild(name);
  return child ? child->get<ConnectionPoint>() : nullptr;
}

}  // namespace

void ConnectionPoint::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kConnectionTag)) return;
  connectedTile = other.object().parent();
  GameManager::instance->CheckPathCompleted();
}

void ConnectionPoint::onTriggerExit(Collider& other) {
  // If neighbour B is already linked, a late exit of the former neighbour A must not clear the
  // link to B.
  if (!other.object().hasTag(kConnectionTag) || other.object().parent() != connectedTile) return;
  connectedTile = nullptr;
  GameManager::instance->CheckPathCompleted();
}

bool Tile::IsConnected() const { return across(connectionPoint1) && (!connectionPoint2 || across(connectionPoint2)); }

Ref<SceneObject> Tile::tileAfter(const SceneObject& previous) const {
  // A `previous` that is not across point 1 is taken to be across point 2 without a check, so
  // callers must pass a real neighbour. The result is null where nothing is linked.
  return across(connectionPoint1).get() == &previous ? across(connectionPoint2) : across(connectionPoint1);
}

void Tile::onWake() {
  Time::setScale(1);
  rb = object().get<RigidBody>();
  if (!isSolid) connectionPoint1 = pointNamed(object(), "connection_point_1");
  if (!isSolid && !isTerminus()) connectionPoint2 = pointNamed(object(), "connection_point_2");
  if (!isTerminus()) startSequence(popIn());
}

void Tile::onEnable() {
  if (!type.empty()) startSequence(faceBall());
}

void Tile::show(bool shown) {
  for (const auto& picture : object().findAllInTree<SpriteRenderer>()) picture->color = shown ? kWhite : kClear;
}

Sequence Tile::popIn() {
  show(false);
  object().setLocalScale(kPopInScale);
  co_await seconds(Random::shared().range(0.2f, 0.6f));
  show(true);
  // Growing from 0.1 to full size at 3 per second takes (1 - 0.1) / 3 = 0.3 seconds.
  co_await tween({(1 - kPopInScale) / kPopInScalePerSecond},
                 [this](float grown) { object().setLocalScale(lerp(kPopInScale, 1.f, grown)); });
}

Sequence Tile::faceBall() {
  co_await seconds(kFacingDelaySeconds);
  const Ref<Ball> ball = Scenes::find<Ball>();
  if (!ball) co_return;
  if (type == "S2" || type == "S4") ball->StartCounter = type == "S2" ? 1 : 2;
  if (type == "G2" || type == "G4") ball->StopCounter = type == "G2" ? 1 : 2;
}

void Tile::onFrame() {
  if (!rb || !GameManager::instance->goalAchieved || connected || isTerminus()) return;
  // isKinematic doubles as the mark of a tile not yet thrown: flyAway clears it, so the push is
  // given once.
  if (rb->isKinematic) flyAway();
  const Vec3 position = object().position();
  if (position.y < kLowestFall) {
    object().setPosition({position.x, kLowestFall, position.z});
    rb->destroy();
  }
}

void Tile::flyAway() {
  object().get<Collider>()->setTrigger(true);
  rb->isKinematic = false;
  const float sideways = Random::shared().range(2, 6);
  const float upward = Random::shared().range(4, 8);
  // The push leads across the middle: a tile at x = 2 goes left, one at x = -2 or 0 goes right.
  rb->addForce({object().position().x > 0 ? -sideways : sideways, upward, 0}, Push::Impulse);
  rb->addTorque(kForward * toRadians(360), Push::SpeedChange);
  for (const auto& picture : object().findAllInTree<SpriteRenderer>()) picture->sortingOrder += kFlyingSortingOrder;
}

}  // namespace lumbreck::tiles
