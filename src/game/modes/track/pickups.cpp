/*
 * Moves pickups in stages, mostly started by flags that a later frame acts on. A trigger sets run
 * on the coin or the crate animation, whose sequence sends its pickups off at short intervals.
 * Destroyy takes a pickup off its spline, and onFrame then flies it to the counter and raises the
 * score.
 */
#include "game/modes/track/pickups.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/ui/text.h"
#include "game/modes/track/connect_tracks.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kBetweenPickupsSeconds = 0.1f;
constexpr float kGatherMetresAFrame = 0.7f;
constexpr float kFlightMetresAFrame = 4;
// Compared with squared lengths, so it means within 0.00001 of the target.
constexpr float kArrivedSquared = 1e-10f;
constexpr float kSpinDegreesASecond = 140;

void send(SplineController& controller, Ref<Spline> spline) {
  controller.setSpline(spline);
  controller.play();
}

}  // namespace

void MoveToSpline::onFrame() {
  if (!run) return;
  const Vec3 position = moveTowards(object().position(), target->position(), kGatherMetresAFrame);
  object().setPosition(position);
  if (lengthSquared(position - target->position()) >= kArrivedSquared) return;
  send(*object().get<SplineController>(), spline);
  run = false;
  setEnabled(false);
}

void CoinAnimation::onFrame() {
  // Clearing the flag as it is read starts one sequence per request rather than one per frame.
  if (std::exchange(run, false)) startSequence(release());
}

// Six coins go as 0 with 3, 1 with 4 and 2 with 5; three or fewer release none.
Sequence CoinAnimation::release() {
  for (int index = 0; index + kPartnerOffset < std::ssize(moveToSplines); ++index) {
    for (const Ref<MoveToSpline>& coin : {moveToSplines[index], moveToSplines[index + kPartnerOffset]}) {
      if (coin) coin->run = true;
    }
    co_await seconds(kBetweenPickupsSeconds);
  }
}

void cratesAnimation::onFrame() {
  if (std::exchange(run, false)) startSequence(scatter());
}

// Two crates take each spline in turn, and the sixth and seventh go early, with the first two.
Sequence cratesAnimation::scatter() {
  constexpr int kLastPath = 2;
  constexpr int kEarlyCrates = 2;
  constexpr int kFirstEarlyCrate = 5;
  // With seven crates the steps launch 5 and 0, 6 and 1, then 2, 3 and 4 alone. Crates 0 and 1
  // take spline 0, 2 and 3 take spline 1, and the rest spline 2.
  for (int index = 0; index + kEarlyCrates < std::ssize(splineController); ++index) {
    if (index < kEarlyCrates) launch(index + kFirstEarlyCrate, kLastPath);
    launch(index, std::min(index / 2, kLastPath));
    co_await seconds(kBetweenPickupsSeconds);
  }
}

void cratesAnimation::launch(int crate, int path) const {
  if (const Ref<SplineController> controller = splineController.at(crate)) send(*controller, splines[path]);
}

void AnimationTrigger::onPlayerTrain() { (coins ? coinAnimation->run : cratesAnimation->run) = true; }

void Destroy::onStart() { target = ConnectTracks::instance->animationTarget; }

void Destroy::Destroyy() {
  start = true;
  // Under the target, local position zero is where onFrame heads. The spline controller goes off
  // so that it doesn't move the object as well.
  object().setParent(target);
  object().get<SplineController>()->setEnabled(false);
  ConnectTracks::instance->PlayCoinSound(coin, play);
}

void Destroy::onFrame() {
  if (!start) return;
  object().setLocalPosition(moveTowards(object().localPosition(), Vec3(), kFlightMetresAFrame));
  if (lengthSquared(object().localPosition()) >= kArrivedSquared) return;
  Score::instance->scoreValueText->text = std::to_string(++Score::instance->scoreValue);
  object().destroy();
}

void CoinRotate::onFrame() {
  object().setLocalRotation(axisAngle(kUp, kSpinDegreesASecond * Time::delta()) * object().localRotation());
}

}  // namespace lumbreck::track_puzzle
