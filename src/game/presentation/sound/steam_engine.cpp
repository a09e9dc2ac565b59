/*
 * Times a chuff from the front car's speed, and twice a second matches the rods' animation to the
 * lever. Both read the train through TrainMoveScript: onFrame sounds the chuffs, while the
 * repeating checkrepeat, begun in onStart once the animator is known, drives the animator.
 */
#include "game/presentation/sound/steam_engine.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "game/presentation/sound/train_audio.h"
#include "game/train/train_move.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kChuffFromSpeed = 0.3f;  // units a second
constexpr float kUnitsPerChuff = 2.4f;
constexpr float kShortestChuffSeconds = 0.09f;
constexpr float kLongestChuffSeconds = 0.7f;

// The upper edges must rise, because checkrepeat takes the first band that reaches the lever.
struct LeverBand {
  /// A double, so that a lever on the float nearest to it, which lies just above, is in the next band.
  double upTo;
  float animationSpeed;
};
constexpr LeverBand kLeverBands[] = {{0.2, 1}, {0.4, 1.4f}, {0.6, 2}, {0.8, 2.5f}, {1, 3}};

}  // namespace

void SteamEngine::onStart() {
  anim = object().get<Animator>();
  invokeRepeating(kFirstPollSeconds, kPollSeconds, &SteamEngine::checkrepeat);
}

void SteamEngine::onFrame() {
  if (!TrainMoveScript || !TrainMoveScript->SteamEngineGoBool) return;
  const Ref<SplineController> front = firstRunningCar(TrainMoveScript->splineController);
  // The speed floor also keeps the division below away from zero.
  if (!front || front->speed() < kChuffFromSpeed) return;
  chuffTimer -= Time::delta();
  if (chuffTimer > 0) return;
  playVaried("steam_chuff", lerp(0.35f, 0.6f, front->speed() / TrainAudio::RefSpeed), 0.08f);
  // At 6 units a second the gap is 2.4 / 6 = 0.4 seconds. Below about 3.4 it is held at 0.7, and
  // above about 26.7 at 0.09.
  chuffTimer = std::clamp(kUnitsPerChuff / front->speed(), kShortestChuffSeconds, kLongestChuffSeconds);
}

void SteamEngine::checkrepeat() {
  const bool isRunning = TrainMoveScript->SteamEngineGoBool;
  anim->setInt("EngineGo", isRunning ? 1 : 0);
  if (!isRunning) return;
  const double lever = ScrollbarSize->value();
  const auto* band = std::ranges::find_if(kLeverBands, [lever](const LeverBand& next) { return lever <= next.upTo; });
  // A lever at 0.5 passes 0.2 and 0.4 and stops at 0.6, which gives speed 2. Beyond 1 no band fits
  // and the last speed stays.
  if (band != std::end(kLeverBands)) anim->speed = band->animationSpeed;
}

}  // namespace lumbreck
