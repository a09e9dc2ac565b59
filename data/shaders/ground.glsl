// Land: vertex colours times an optional map, broken up by patches and a fine grain so that it never looks flat.
// _Grain is the strength of both; _GrainSize is the metres after which the grain repeats.
#pragma shader "Ground"
#pragma default _Color 1 1 1 1
#pragma default _MainTex
#pragma default _Grain 1
#pragma default _GrainSize 7
#include "include/vertex.glsl"
#include "include/vertex_lighting.glsl"

VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  lightVertex(placedPosition(), placedNormal());
  vColor = (aColor * aTint * _Color).rgb;
  vUv = placedUv();
  gl_Position = toClip(vPosition);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D uNoise;
uniform float _Grain;
uniform float _GrainSize;

const float kPatchSize = 140.0;
const vec3 kPatchTint = vec3(0.3, 0.2, 0.1);

// Both kinds fade out before they would shimmer.
vec3 blemishes(vec2 place) {
  vec2 footprint = fwidth(place);
  float metresPerPixel = footprint.x + footprint.y;
  vec4 patches = (texture(uNoise, place * (1.0 / kPatchSize)) - 0.5) * saturate(1.2 - metresPerPixel * 0.1);
  vec3 sum = kPatchTint * patches.g + 0.12 * patches.b;
#ifndef FAR
  float scale = 1.0 / _GrainSize;
  vec4 grain = (texture(uNoise, place * scale) - 0.5) * saturate(1.1 - metresPerPixel * 16.0 * scale);
  sum += 0.26 * grain.b + 0.08 * grain.g;
#endif
  return sum;
}

void main() {
  vec3 color = vColor;
#ifdef TEXTURED
  color *= texture(_MainTex, vUv).rgb;
#endif
  // Snow and pale sand show every blemish, so they get fewer.
  float strength = _Grain * saturate(1.45 - 1.25 * min(color.r, color.b));
  color = saturate(color * (1.0 + strength * blemishes(vPosition.xz + uEye.xz)));
  outColor = vec4(shadePixel(toLight(color), vec3(0.0)), 1.0);
}
#endif
