/*
 * Sets up and ends a run of the engine and fixes the order of work within a frame. A frame takes
 * in time, input and posted work and starts new components before the physics steps. Frame hooks,
 * timers and sequences follow, then animation and the after-frame work that can build on it.
 * Doomed objects are destroyed only after all those hooks have run.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/jobs.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/timers.h"
#include "engine/storage/prefs.h"
#include "engine/ui/input_dispatcher.h"

namespace lumbreck {
namespace {

bool engineExists = false;

}  // namespace

Engine::Engine(std::uint64_t seed) {
  if (engineExists) throw std::logic_error("An engine is already running");
  engineExists = true;
  Dispatcher::dropPosted();
  PerRunBase::resetAll();
  // This must follow the reset, which would put the shared generator back to its default seed.
  Random::shared() = Random(seed);
  Scenes::begin();
}

Engine::~Engine() {
  Jobs::finishAll();
  // Scenes end before the reset below, so components being destroyed still find their per-run
  // state.
  Scenes::end();
  Prefs::flush();
  Dispatcher::dropPosted();
  PerRunBase::resetAll();
  engineExists = false;
}

void Engine::runFrame(float realSeconds) {
  FrameClock::beginFrame(realSeconds);
  InputFeed::beginFrame();
  Dispatcher::runPosted();
  Scenes::advanceOperations();
  Lifecycle::startNewComponents();

  runPhysicsSteps();

  ui::InputDispatcher::dispatch();
  Lifecycle::run(Hook::Frame);
  Timers::runDue();
  SequenceRunner::resume(ResumePoint::Frame);

  Animator::advanceAll();
  Lifecycle::run(Hook::AfterFrame);
  SequenceRunner::resume(ResumePoint::EndOfFrame);

  Lifecycle::destroyDoomed();
  Audio::advance(realSeconds);
  Prefs::flushIfDue();
}

void Engine::runPhysicsSteps() {
  PhysicsLoop::beginFrame();
  // The clock decides how many steps fit, so Step hooks may run several times in a frame or not at
  // all.
  while (FrameClock::nextStep()) {
    Lifecycle::run(Hook::Step);
    PhysicsLoop::step(Time::delta());
    SequenceRunner::resume(ResumePoint::Step);
  }
  PhysicsLoop::endFrame();
}

void Engine::setInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  Lifecycle::tellApplicationListeners([inBackground](Component& listener) { listener.onBackground(inBackground); });
  Audio::setInBackground(inBackground);
  if (inBackground) {
    // The cancel is queued, so keys and touches are let go when the next frame begins.
    InputFeed::cancelAll();
    Prefs::flush();
  }
}

void Engine::announceQuit() {
  Lifecycle::tellApplicationListeners([](Component& listener) { listener.onQuit(); });
}

}  // namespace lumbreck
