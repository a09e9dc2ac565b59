/*
 * Instantiates one precipitation template, trims its particle systems to the quality tier and then
 * drives their emission rates by a weight. The constructor takes over each system's own rate as a
 * base rate and leaves the system at zero, so nothing is emitted until a weight is applied. `fade`
 * only sets the target; `advance` has to be called each frame to move the weight there, while
 * `settle` jumps to it. The systems and their base rates are parallel lists and must keep the same
 * order and length.
 */
#include "game/presentation/weather/weather_effect.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"

namespace lumbreck {
namespace {

/// Rain that nothing stops ends this far under the camera.
constexpr float kRainBelowCamera = 6;
/// Where in its range of speeds a slowish drop is.
constexpr float kSlowDropShare = 0.35f;
constexpr float kSlowestFall = 0.5f;

// On the low tier collision is removed altogether, so rain gets a shorter life instead. With
// speeds of 10 to 20 and an emitter 18 above the camera, the slowish drop falls at 13.5 and no
// drop outlives 24 / 13.5, about 1.8 seconds.
void fitCollision(ParticleSystem& system, bool isRain, QualityTier tier, float emitHeight) {
  if (tier != QualityTier::Low) {
    system.collision.raysPerFrame = budgetOf(tier).collisionRays;
    system.collision.layers = RayFilter{}.layers;
    return;
  }
  system.collision = {};
  if (!isRain) return;
  const float speed = lerp(system.speed.min, system.speed.max, kSlowDropShare);
  const float longest = (emitHeight + kRainBelowCamera) / std::max(speed, 1.f);
  system.lifetime = {std::min(system.lifetime.min, longest), std::min(system.lifetime.max, longest)};
}

/// Returns its base rate.
float prepare(ParticleSystem& system, bool isRain, QualityTier tier, float emitHeight) {
  const TierBudget budget = budgetOf(tier);
  system.worldSpace = true;
  system.playOnEnable = false;
  system.maxParticles = std::min(system.maxParticles, budget.maxParticles);
  const float baseRate = std::exchange(system.rate, 0.f) * budget.emissionScale;
  // The low tier goes without fog layers, which are recognised by their object's name. The base
  // rate of 0 keeps them silent in later weight changes.
  if (tier == QualityTier::Low && lowerCase(system.object().name()).find("fog") != std::string::npos) {
    system.object().setActive(false);
    return 0;
  }
  if (system.collision.enabled) fitCollision(system, isRain, tier, emitHeight);
  return baseRate;
}

}  // namespace

WeatherEffect::WeatherEffect(const Template& prefab, SceneObject& root, bool isRain, QualityTier tier,
                             const EffectPlacement& placement)
    : go(prefab()) {
  go->setParent(root, Keep::Local);
  go->setLocalPosition({});
  systems = go->findAllInTree<ParticleSystem>(Include::Inactive);
  for (const Ref<ParticleSystem>& system : systems) {
    baseRates.push_back(prepare(*system, isRain, tier, placement.emitHeight));
  }
  measureFallTime(placement);
  go->setActive(false);
}

// Goes by the system with the highest base rate, the first one on a tie. Holders that are switched
// off are passed over, except the effect's own root. With no system to go by, the default fall
// time stays.
void WeatherEffect::measureFallTime(const EffectPlacement& placement) {
  Ref<ParticleSystem> densest;
  float highestRate = -1;
  for (std::size_t index = 0; index < systems.size(); ++index) {
    const SceneObject& holder = systems[index]->object();
    if ((go != &systems[index]->object() && !holder.isActiveSelf()) || baseRates[index] <= highestRate) continue;
    densest = systems[index];
    highestRate = baseRates[index];
  }
  if (!densest) return;

  const float speed = std::max((densest->speed.min + densest->speed.max) / 2, kSlowestFall);
  const float emitterHeight = go->toLocal(densest->object().toWorld(densest->shapeCenter)).y;
  const float height = std::max(placement.emitHeight + emitterHeight, 1.f);
  // With an emitter 18 up, rain at 12 takes 1.5 seconds and stays put. Snow at 1 would take 18, so
  // its time is cut to 2.5 and the effect is lowered by 15.5.
  fallTime = std::min(height / speed, placement.maxFallTime);
  // Slow flakes start lower, so that they reach the camera in time.
  go->setLocalPosition({0, std::min(speed * placement.maxFallTime - height, 0.f), 0});
}

void WeatherEffect::fade(bool in) {
  target = in ? 1 : 0;
  // Fading out leaves the object active, since drops in the air still have to land; `advance`
  // switches it off later.
  if (!in || go->isActiveSelf()) return;
  go->setActive(true);
  for (const Ref<ParticleSystem>& system : systems) system->play();
}

void WeatherEffect::applyWeight(float newWeight, float rateBoost) {
  weight = newWeight;
  for (std::size_t index = 0; index < systems.size(); ++index)
    systems[index]->rate = baseRates[index] * weight * rateBoost;
}

void WeatherEffect::advance(float step, float rateBoost, bool boostChanged) {
  if (!go->isActiveSelf()) return;
  // A changed boost needs the rates written again even when the weight is already at its target.
  if (weight != target || (boostChanged && weight > 0)) applyWeight(moveTowards(weight, target, step), rateBoost);
  const auto isEmpty = [](const Ref<ParticleSystem>& system) { return system->liveCount() == 0; };
  if (weight <= 0 && target <= 0 && std::ranges::all_of(systems, isEmpty)) go->setActive(false);
}

}  // namespace lumbreck
