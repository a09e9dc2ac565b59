/*
 * Gates and crossroads lights meet in the manager's Trafficjam flag: a gate writes it on each
 * change, and the light cycle reads it as a phase begins.
 */
#include "game/modes/traffic/road_signals.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/modes/traffic/traffic_manager.h"

namespace lumbreck::traffic {
namespace {

struct Phase {
  float seconds;
  bool blocksUp;
  bool blocksRight;
  bool blocksLeft;
};

// Each phase leaves one lane open: up for 7 seconds, left for 7, right for 5, a round of 19.
constexpr Phase kPhases[] = {{7, false, true, true}, {7, true, true, false}, {5, true, false, true}};

}  // namespace

void trafficLight::setOpen(bool open) {
  StopBool = open;
  trafficlightCol->setEnabled(!open);
  TrafficGate->setBool("OpenGate", open);
  TrafficManager::_instance->Trafficjam = !open;
}

Sequence AiTrafficManager::cycle() const {
  for (;;) {
    for (const Phase& phase : kPhases) {
      const bool isJammed = TrafficManager::_instance->Trafficjam;
      StopTraffic->setActive(isJammed);
      LightCubeUp->setActive(!isJammed && phase.blocksUp);
      LightCubeRight->setActive(!isJammed && phase.blocksRight);
      LightCubeLeft->setActive(!isJammed && phase.blocksLeft);
      co_await seconds(phase.seconds);
    }
  }
}

}  // namespace lumbreck::traffic
