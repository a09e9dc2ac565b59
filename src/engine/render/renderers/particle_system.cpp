/*
 * Keeps each particle as the facts of its birth and works out its place, colour and copies from
 * its age when it is drawn. After each frame the clock moves on, the dead are dropped, new
 * particles are born and some look ahead for obstacles. Drawing then turns those that are left
 * into one mesh of rectangles, either in flight or as splashes. Birth times and ages are all
 * measured on `clock_`.
 */
#include "engine/render/renderers/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/noise.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/view/draw_list.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

constexpr float kSplashSeconds = 0.18f;
constexpr float kSplashRadius = 0.22f;
constexpr float kFlutterRadiansPerSecond = 2.3f;
/// Thinner particles are drawn this wide and fainter, so that they do not sparkle between the pixels.
constexpr float kThinnestPixels = 2.2f;

/// Each system has random numbers of its own, so that adding one never changes what the rules draw.
PerRun<std::uint64_t> systemsWoken;

// The height along the axis is drawn evenly, which spreads the directions evenly over that cap of
// the sphere; 180 degrees gives heights from −1 to 1, so every direction.
Vec3 withinCone(Vec3 axis, float degrees, Random& random) {
  const float height = random.range(cosDegrees(degrees), 1);
  const float turn = random.range(0, kTau);
  // Rounding may take the difference just below 0, whose root would be NaN.
  const float radius = std::sqrt(std::max(1 - square(height), 0.f));
  return rotationBetween(kUp, axis) * Vec3(radius * std::cos(turn), height, radius * std::sin(turn));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : ParticleSettings(std::move(settings)) {
  castsShadows = false;
  receivesShadows = false;
}

// The count goes up before it is used, so no two systems woken in a run share a seed.
void ParticleSystem::onWake() { random_ = Random(++*systemsWoken); }

void ParticleSystem::onEnable() {
  if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
  stop();
  clear();
}

// The duration counts from here, so playing again while it runs starts the time afresh and adds
// another burst.
void ParticleSystem::play() {
  playing_ = true;
  startedAt_ = clock_;
  emit(burst);
}

void ParticleSystem::emit(int count) {
  // The dead would otherwise still take up places under `maxParticles`.
  dropDead();
  for (int made = 0; made < count; ++made) spawn(clock_);
}

void ParticleSystem::onAfterFrame() {
  const float seconds = realTime ? Time::realDelta() : Time::delta();
  clock_ += seconds;
  // Stopping comes before the births below, so the frame that passes the duration adds none.
  if (clock_ - startedAt_ > duration) stop();
  dropDead();
  // The fraction left over is carried on: at 10 a second, a frame of 0.25 s owes 2.5, so two are
  // born, 0.15 s and 0.05 s ago, and 0.5 waits.
  if (playing_ && rate > 0) {
    // Births are spread over the frame, so that a stream does not come in puffs.
    for (owed_ += rate * seconds; owed_ >= 1; --owed_) spawn(clock_ - (owed_ - 1) / rate);
  }
  // Each frame, not only when drawn: after a cut, or between pictures taken now and then, the newborn would pile up
  // past the budget and fall through what should stop them.
  if (collision.enabled) lookAhead();
}

void ParticleSystem::spawn(double birth) {
  // A birth beyond the limit is dropped, not put off: the caller counts it as done.
  if (std::ssize(particles_) >= maxParticles) return;
  const Vec3 within{random_.unit(), random_.unit(), random_.unit()};
  Particle particle{.origin = shapeCenter + (within - 0.5f) * shapeSize, .birth = birth};
  particle.velocity = withinCone(direction, spreadDegrees, random_);
  particle.velocity *= random_.range(speed.min, speed.max);
  particle.lifetime = random_.range(lifetime.min, lifetime.max);
  particle.size = random_.range(size.min, size.max);
  // Fixes the palette colour, spin and scatter for life, so that they hold from frame to frame.
  particle.seed = random_.next();
  // The emitter's place and turn are fixed here at birth. Otherwise `positionAt` applies the
  // object's present transform each time, and the particle follows it.
  if (worldSpace) {
    particle.origin = object().toWorld(particle.origin);
    particle.velocity = object().rotation() * particle.velocity;
  }
  particles_.push_back(particle);
}

void ParticleSystem::dropDead() {
  std::erase_if(particles_, [this](const Particle& particle) { return clock_ - particle.birth >= particle.lifetime; });
}

int ParticleSystem::liveCount() const { return static_cast<int>(particles_.size()); }

// Solves the motion for any age at once, with drag slowing both the launch speed and the pull of
// the acceleration. With drag 2 at age 1, `flight` is 0.43 rather than 1 and `fall` 0.28 rather
// than 0.5.
Vec3 ParticleSystem::positionAt(const Particle& particle, float age) const {
  const float flight = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float fall = drag > 0 ? (age - flight) / drag : square(age) / 2;
  const Vec3 position = particle.origin + particle.velocity * flight;
  // The acceleration is added after the change to world space, so gravity points the same way
  // however the object is turned.
  return (worldSpace ? position : object().toWorld(position)) + acceleration * fall;
}

Color ParticleSystem::colorAt(const Particle& particle, float age) const {
  const float share = age / particle.lifetime;
  Color color = lerp(startColor, endColor.value_or(startColor), share);
  if (!palette.empty()) color = color * palette[particle.seed % palette.size()];
  // Both comparisons are strict, so a fade of 0 never divides by zero. With `fadeOut` 0.5, a
  // particle three quarters through its life has half its alpha.
  if (share < fadeIn) color.a *= share / fadeIn;
  if (1 - share < fadeOut) color.a *= (1 - share) / fadeOut;
  return color;
}

Bounds ParticleSystem::bounds() const {
  Bounds box;
  for (const Particle& particle : particles_) {
    box.include(positionAt(particle, static_cast<float>(clock_ - particle.birth)));
  }
  // The box so far holds only points on the paths; this allows for size, sway, scatter and streaks
  // around them.
  const float margin = size.max * std::max(growth, 1.f) + flutter + clusterRadius + speed.max * streakSeconds;
  return box.isEmpty() ? box : Bounds{box.min - margin, box.max + margin};
}

std::shared_ptr<Material> ParticleSystem::defaultMaterial() const {
  return Resources::cached<Material>(glows ? "Builtin/GlowingParticles" : "Builtin/Particles", [this] {
    auto particles = Material::make("Unlit", glows ? Blend::Additive : Blend::Alpha);
    particles->setKeyword("TAKES_SCENE_LIGHT", !glows);
    particles->setTexture("_MainTex", softDotTexture());
    particles->twoSided = true;
    return particles;
  });
}

// Tests the straight line from birth to the place at the end of life, not the curve between. A hit
// 3 along a way of 12 in a lifetime of 2 gives an impact age of 0.5.
void ParticleSystem::lookAhead() {
  int rays = collision.raysPerFrame;
  for (Particle& particle : particles_) {
    // Infinity counts as an answer too, so a particle that met nothing is not tried again.
    if (particle.impactAge) continue;
    if (rays-- <= 0) return;
    const Vec3 start = positionAt(particle, 0);
    const Vec3 way = positionAt(particle, particle.lifetime) - start;
    const std::optional<RayHit> hit =
        Physics::raycast({start, directionOf(way)}, length(way), {.layers = collision.layers, .hitsTriggers = false});
    particle.impactAge = hit ? particle.lifetime * hit->distance / length(way) : kInfinity;
  }
}

void ParticleSystem::findShelters(const Bounds& reach) {
  shelters_.clear();
  if (!collision.enabled || reach.isEmpty()) return;
  // Every copy of every particle is tried against each shelter, so only those that it could be in count.
  for (const Ref<ParticleShelter>& shelter : Scenes::findAll<ParticleShelter>()) {
    const Mat4& roomToWorld = shelter->object().worldMatrix();
    if (shelter->room.transformed(roomToWorld).overlaps(reach)) {
      // Inverting once here leaves a single transform for each point tested.
      shelters_.push_back({inverted(roomToWorld), shelter->room});
    }
  }
}

bool ParticleSystem::isSheltered(Vec3 point) const {
  return std::ranges::any_of(shelters_, [point](const Shelter& shelter) {
    return shelter.room.contains(transformPoint(shelter.worldToRoom, point));
  });
}

void ParticleSystem::appendSplash(MeshData& mesh, const Particle& particle, float impactAge,
                                  const DrawList& list) const {
  // The splash needs its particle: if the lifetime ends sooner, `dropDead` cuts it short.
  const float share = (static_cast<float>(clock_ - particle.birth) - impactAge) / kSplashSeconds;
  if (!collision.splashes || share >= 1) return;
  const Vec3 impact = positionAt(particle, impactAge);
  if (isSheltered(impact)) return;
  // After 0.045 s the share is 0.25, so the radius is 0.11 and three quarters of the alpha is
  // left.
  const float radius = kSplashRadius * std::sqrt(share);
  // Raising the centre by half the height rests the lower edge on the point of impact.
  const Vec3 halfUp = kUp * radius * 0.5f;
  appendRectangle(mesh, impact + halfUp, list.view().eye.right() * radius, halfUp,
                  pack(startColor.withAlpha(startColor.a * (1 - share))));
}

// Hashing copy, slot and seed finds the same offset each frame without storing it. Copy 0 stays on
// the path but for the flutter.
Vec3 ParticleSystem::offsetOfCopy(const Particle& particle, int copy, float age) const {
  const auto own = [&](int slot) { return hashUnit(copy, slot, particle.seed); };
  Vec3 offset = copy == 0 ? Vec3() : (Vec3(own(0), own(1), own(2)) * 2.f - 1.f) * clusterRadius;
  if (flutter > 0) {
    const float phase = own(3) * kTau + age * kFlutterRadiansPerSecond;
    offset += Vec3(std::sin(phase), 0, std::cos(phase * own(0))) * flutter;
  }
  return offset;
}

int ParticleSystem::copiesIn(const View& view) const {
  // A cluster of 5 at a share of 0.5 draws 3; at least one copy is left.
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(cluster) * view.clusterShare)));
}

void ParticleSystem::appendParticle(MeshData& mesh, const Particle& particle, const DrawList& list) const {
  const View& view = list.view();
  const auto age = static_cast<float>(clock_ - particle.birth);
  const Vec3 head = positionAt(particle, age);
  // Just after birth the earlier age is negative, and the formula runs the path backwards, so a
  // newborn streak already has its length.
  const Vec3 streak = streakSeconds > 0 ? head - positionAt(particle, age - streakSeconds) : Vec3();
  const float width = particle.size * lerp(1.f, growth, age / particle.lifetime);
  // A cluster that lies wholly out of sight is passed over with one test rather than one for each copy.
  const float spread = clusterRadius + flutter;
  const float widest =
      std::max(width, (distance(head, view.eye.position) + 2 * spread) * view.pixelSlope * kThinnestPixels);
  const Vec3 reach = spread + abs(streak) * 0.5f + 1.5f * widest;
  if (!view.frustum.touches({head - reach, head + reach})) return;
  const Color color = colorAt(particle, age);
  // One factor from −1 to 1 sets both the first angle and the speed: 0.5 with 90 degrees a second
  // at age 2 gives 270 degrees.
  const float spin = (hashUnit(0, 0, particle.seed) * 2 - 1) * (360 + spinDegreesPerSecond * age);
  const Pose facing{{}, view.eye.rotation * axisAngle(kForward, spin)};
  // Square to both the streak and the line of sight, so the strip shows its full width to the eye.
  const Vec3 right = streakSeconds > 0 ? directionOf(cross(streak, head - view.eye.position)) : facing.right();
  const Vec3 up = facing.up();

  const int copies = copiesIn(view);
  for (int copy = 0; copy < copies; ++copy) {
    const Vec3 center = head + offsetOfCopy(particle, copy, age);
    const float away = distance(center, view.eye.position);
    const float shown = std::max(width, away * view.pixelSlope * kThinnestPixels);
    // With `nearFade` 2, a copy is gone within 1 of the eye and whole from 2 on.
    const float nearness = nearFade > 0 ? smoothStep(nearFade / 2, nearFade, away) : 1;
    const Vec3 halfUp = (streakSeconds > 0 ? streak : up * shown) * 0.5f;
    const Vec3 extent = abs(halfUp) + shown;
    if (nearness <= 0 || !view.frustum.touches({center - extent, center + extent}) || isSheltered(center)) continue;
    appendRectangle(mesh, center, right * shown * 0.5f, halfUp,
                    pack(color.withAlpha(color.a * nearness * width / shown)));
  }
}

void ParticleSystem::addTo(DrawList& list) {
  const Bounds reach = bounds();
  const Sight sight = list.sightOf(*this, reach);
  if (!sight.seen) return;
  if (collision.enabled) lookAhead();
  findShelters(reach);
  MeshData data;
  // An upper bound: copies may be skipped, and a splash takes one rectangle at most.
  const std::size_t mostQuads = particles_.size() * static_cast<std::size_t>(copiesIn(list.view()));
  data.vertices.reserve(4 * mostQuads);
  data.indices.reserve(6 * mostQuads);
  for (const Particle& particle : particles_) {
    // A particle still waiting to look ahead is drawn as if nothing stopped it.
    const float impactAge = particle.impactAge.value_or(kInfinity);
    if (clock_ - particle.birth < impactAge) {
      appendParticle(data, particle, list);
    } else {
      appendSplash(data, particle, impactAge, list);
    }
  }
  if (!*mesh_) *mesh_ = std::make_shared<Mesh>();
  (*mesh_)->replace(std::move(data));
  list.add(*this, sight, *mesh_);
  if (texture) list.textureLast(texture);
}

}  // namespace lumbreck
