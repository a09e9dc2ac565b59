// Fills the tiling texture that other shaders read as uNoise: r is shaped like clouds, g is broad patches, and b and a
// are two fine grains. All average one half.
#pragma shader "Hidden/Noise"
#include "include/image.glsl"

#ifdef FRAGMENT
precision highp int;

float slopeAt(vec2 cell, vec2 offset, float period, uint seed) {
  uvec2 wrapped = uvec2(mod(cell, period));
  uint bits = (wrapped.x * 0x9e3779b1u ^ wrapped.y * 0x85ebca77u) + seed * 0xc2b2ae3du;
  bits = (bits ^ (bits >> 16)) * 0x7feb352du;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
  float angle = float(bits >> 16) * (6.2831853 / 65536.0);
  return dot(vec2(cos(angle), sin(angle)), offset);
}

float gradientNoise(float period, uint seed) {
  vec2 place = vUv * period + float(seed) * 0.37;
  vec2 cell = floor(place);
  vec2 within = place - cell;
  vec2 blend = within * within * (3.0 - 2.0 * within);
  const vec2 kStep = vec2(1.0, 0.0);
  float low = mix(slopeAt(cell, within, period, seed), slopeAt(cell + kStep, within - kStep, period, seed), blend.x);
  float high = mix(slopeAt(cell + kStep.yx, within - kStep.yx, period, seed),
                   slopeAt(cell + 1.0, within - 1.0, period, seed), blend.x);
  return mix(low, high, blend.y);
}

// `billow` folds the finer layers, which makes rounded puffs of them.
float layered(float period, float persistence, float billow, uint seed) {
  float sum = gradientNoise(period, seed);
  for (float strength = persistence; period < 128.0; strength *= persistence) {
    period *= 2.0;
    float layer = gradientNoise(period, ++seed);
    sum += strength * mix(layer, abs(layer) * 1.7 - 0.34, billow);
  }
  return sum;
}

void main() {
  outColor = 0.5 + vec4(0.55 * layered(6.0, 0.5, 1.0, 3u), 0.6 * layered(5.0, 0.62, 0.0, 20u),
                        0.55 * layered(24.0, 0.8, 0.0, 40u), 0.55 * layered(24.0, 0.8, 0.0, 60u));
}
#endif
