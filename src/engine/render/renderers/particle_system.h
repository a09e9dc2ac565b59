// Smoke, dust, sparks, rain: small pictures that are born at an object, fly and fade.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

/// Each particle draws its own value from between the two.
struct View;

struct ValueRange {
  float min = 1;
  float max = min;
};

/// Lets things stop particles. Each particle looks ahead once, along its first direction, in the frame of its birth or
/// when it is first drawn.
struct ParticleCollision {
  bool enabled = false;
  LayerMask layers = kAllLayers;
  /// At most this many particles look ahead in one frame; the rest wait their turn.
  int raysPerFrame = 32;
  /// A stopped particle leaves a brief splash.
  bool splashes = false;
};

/// A room that colliding particles stay out of, however it moves: the inside of a coach in the rain, or of a hall.
class ParticleShelter : public Component {
 public:
  explicit ParticleShelter(Bounds room) : room(room) {}

  /// In the object's space.
  Bounds room;
};

struct ParticleSettings {
  /// Particles a second while playing.
  float rate = 10;
  /// Particles at once whenever it starts to play.
  int burst = 0;
  /// It stops emitting after this long.
  float duration = kInfinity;
  int maxParticles = 200;
  bool playOnEnable = true;
  /// Otherwise the particles move along with the object.
  bool worldSpace = true;
  /// Runs on while the game is paused.
  bool realTime = false;

  /// Particles are born in a box of this size around `shapeCenter`, in the object's space.
  Vec3 shapeSize;
  Vec3 shapeCenter;
  /// They leave within `spreadDegrees` of this direction in the object's space; 180 is every way.
  Vec3 direction = kUp;
  float spreadDegrees = 15;
  ValueRange speed;
  ValueRange lifetime;
  /// In the world: gravity, lift, wind.
  Vec3 acceleration;
  /// The share of its speed that a particle loses a second.
  float drag = 0;
  /// How far it sways from its path.
  float flutter = 0;

  ValueRange size;
  /// The size at the end of life, as a multiple of the first.
  float growth = 1;
  float spinDegreesPerSecond = 0;
  /// Above 0 a particle is a streak as long as the way it covers in this time.
  float streakSeconds = 0;
  Color startColor = kWhite;
  /// Without one, the colour stays.
  std::optional<Color> endColor;
  /// Each particle's colour is multiplied by one of these, if there are any.
  std::vector<Color> palette;
  /// The shares of its life in which it fades in and out.
  float fadeIn = 0.1f;
  float fadeOut = 0.5f;
  /// It fades away this close to the camera.
  float nearFade = 0;
  /// Each particle is drawn this many times, scattered within `clusterRadius`: dense rain from few particles.
  int cluster = 1;
  float clusterRadius = 0;

  /// Without one, a soft dot.
  std::shared_ptr<Texture> texture;
  /// Adds its own light, in place of taking the scene's.
  bool glows = false;
  ParticleCollision collision;
};

/// A particle's path is a formula of its age, so nothing is computed for it between its birth and its being drawn.
class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  /// Last, so that particles are born where their emitter has got to in this frame.
  static constexpr int kExecutionOrder = 1000;

  explicit ParticleSystem(ParticleSettings settings = {});

  void play();
  /// Stops emitting; the particles live out.
  void stop() { playing_ = false; }
  void clear() { particles_.clear(); }
  void emit(int count);
  bool isPlaying() const { return playing_; }
  int liveCount() const;

  std::shared_ptr<Material> defaultMaterial() const override;
  Bounds bounds() const override;
  void addTo(DrawList& list) override;

  void onWake() override;
  void onEnable() override;
  void onAfterFrame() override;
  void onDisable() override;

 private:
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    double birth = 0;
    float lifetime = 0;
    float size = 0;
    std::uint32_t seed = 0;
    /// The age at which something stops it; none until it has looked ahead.
    std::optional<float> impactAge;
  };

  struct Shelter {
    Mat4 worldToRoom;
    Bounds room;
  };

  void spawn(double birth);
  void dropDead();
  Vec3 positionAt(const Particle& particle, float age) const;
  Color colorAt(const Particle& particle, float age) const;
  Vec3 offsetOfCopy(const Particle& particle, int copy, float age) const;
  /// Of each particle's cluster, at the view's quality.
  int copiesIn(const View& view) const;
  void lookAhead();
  /// Those that overlap `reach`.
  void findShelters(const Bounds& reach);
  bool isSheltered(Vec3 point) const;
  void appendParticle(MeshData& mesh, const Particle& particle, const DrawList& list) const;
  void appendSplash(MeshData& mesh, const Particle& particle, float impactAge, const DrawList& list) const;

  std::vector<Particle> particles_;
  std::vector<Shelter> shelters_;
  Random random_;
  double clock_ = 0;
  double startedAt_ = 0;
  float owed_ = 0;
  bool playing_ = false;
  NotCopied<std::shared_ptr<Mesh>> mesh_;
};

}  // namespace lumbreck
