/*
 * Layers two particle systems into one explosion: slow, dark smoke on the object itself and quick,
 * glowing flames on a child. The child is active under an inactive parent, so activating the
 * returned object starts both together. Speeds and particle sizes scale with `size` but lifetimes
 * do not, so particles of a large blast live as long as those of a small one.
 */
#include "content/models/effects/fireball.h"

#include "engine/render/renderers/particle_system.h"

namespace lumbreck {

SceneObject& addFireball(SceneObject& parent, Vec3 position, float size) {
  SceneObject& explosion = parent.addInactiveChild("Explosion", position);
  explosion.add<ParticleSystem>(ParticleSettings{.rate = 10,
                                                 .burst = 10,
                                                 .spreadDegrees = 45,
                                                 .speed = {0.3f * size, 0.6f * size},
                                                 .lifetime = {1.5f, 2.5f},
                                                 .size = {0.3f * size, 0.5f * size},
                                                 .growth = 2.2f,
                                                 .startColor = rgb(0x2a2827, 0.8f),
                                                 .endColor = rgb(0x77746f, 0.5f)});
  // Flames live 0.4 to 0.9 s against the smoke's 1.5 to 2.5 s, so the first smoke outlasts them.
  // At a size of 10 they start at speeds of 3 to 10.
  auto& flames = explosion.addChild("Flames").add<ParticleSystem>(ParticleSettings{.rate = 25,
                                                                                   .burst = 30,
                                                                                   .spreadDegrees = 85,
                                                                                   .speed = {0.3f * size, size},
                                                                                   .lifetime = {0.4f, 0.9f},
                                                                                   .drag = 1.5f,
                                                                                   .size = {0.3f * size, 0.5f * size},
                                                                                   .growth = 0.5f,
                                                                                   .startColor = rgb(0xffc04a),
                                                                                   .endColor = rgb(0xe0400e),
                                                                                   .glows = true});
  // Draws the flames over the smoke that fills the same space.
  flames.sortingOrder = 1;
  return explosion;
}

}  // namespace lumbreck
