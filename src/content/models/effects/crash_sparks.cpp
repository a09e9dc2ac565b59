/*
 * Sets up one short burst of glowing streaks on an object that is created inactive, so nothing
 * flies until it is activated.
 */
#include "content/models/effects/crash_sparks.h"

#include "engine/render/renderers/particle_system.h"

namespace lumbreck {

SceneObject& makeCrashSparks() {
  SceneObject& sparks = SceneObject::createInactive("CrashSparks");
  // With a rate of 0, the 120 sparks of the burst are the whole effect. The longest-lived last
  // 0.45 s, in which the downward acceleration adds 12 * 0.45 = 5.4 to their speed.
  sparks.add<ParticleSystem>(ParticleSettings{.rate = 0,
                                              .burst = 120,
                                              .shapeSize = {2.4f, 1.5f, 0.5f},
                                              .spreadDegrees = 85,
                                              .speed = {8, 22},
                                              .lifetime = {0.25f, 0.45f},
                                              .acceleration = {0, -12, 0},
                                              .size = {0.08f, 0.16f},
                                              .streakSeconds = 0.05f,
                                              .startColor = rgb(0xfff0b0),
                                              .endColor = rgb(0xff7a1e),
                                              .fadeIn = 0,
                                              .glows = true});
  return sparks;
}

}  // namespace lumbreck
