// The sky, sun, fog and ambient light of the active scene, and the quality at which everything is drawn.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace lumbreck {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Sky, Gradient, Flat };

/// Every scene starts from these defaults, a fine day.
struct RenderSettings {
  /// See sky.h. Without one, the default day sky.
  std::shared_ptr<Material> skybox;
  /// Without one, the brightest running directional light.
  Ref<Light> sun;

  bool fog = true;
  /// Also the colour that the sky takes at the horizon.
  Color fogColor{0.75f, 0.83f, 0.91f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.0012f;
  float fogStart = 0;
  float fogEnd = 300;

  AmbientMode ambientMode = AmbientMode::Gradient;
  Color ambientSky{0.58f, 0.67f, 0.82f};
  Color ambientEquator{0.56f, 0.58f, 0.62f};
  Color ambientGround{0.4f, 0.37f, 0.32f};
  /// The colour of the flat mode.
  Color ambientLight{0.5f, 0.52f, 0.56f};
  /// The strength of the sky mode.
  float ambientIntensity = 1;
  float reflectionIntensity = 1;
  /// How far from the camera shadows reach at quality 4. Small scenes get sharper shadows from less.
  float shadowDistance = 110;

  /// Values that every shader sees. The float "_SkyNight" (0..1) lights the windows; "_SkyOvercast" fades the
  /// shadows.
  ShaderProperties globals;

  static RenderSettings& current();
  /// `sun`, or the light that stands in for it.
  Ref<Light> effectiveSun() const;
};

/// What one quality level spends.
struct QualityLevel {
  /// 0 is no shadows.
  int shadowMapSize;
  float shadowDistanceScale;
  bool softShadows;
  /// By multisampling, or on a software rasteriser by an edge filter.
  bool antialiasing;
  /// Scales the distances at which simpler meshes take over.
  float detailScale;
  int localLights;
  /// Whether glossy and metal things close by are lit for each pixel, with the sun's highlight; else at their vertices.
  bool pixelLighting;
  /// Of the screen's width and height, at which the cameras that show on it draw the world. The interface keeps the
  /// screen's own.
  float worldResolution;
  /// Of the copies in each cluster of particles that are drawn: rain and snow thin out below quality 3, where each
  /// copy is two triangles that the game's own thread sets up.
  float clusterShare;
};

struct Quality {
  static constexpr int kLowest = 1;
  static constexpr int kHighest = 4;

  /// A run starts at the highest.
  static int level();
  static void setLevel(int level);
  static const QualityLevel& current();
};

}  // namespace lumbreck
