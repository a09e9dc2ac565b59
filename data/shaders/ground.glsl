// Land: vertex colours times an optional map, broken up by patches and a fine grain so that it never looks flat.
// _Grain is the strength of both; _GrainSize is the metres after which the grain repeats.
#pragma shader "Ground"
#pragma default _Color 1 1 1 1
#pragma default _MainTex
#pragma default _Grain 1
#pragma default _GrainSize 9
#define MATT
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vPosition = placedPosition();
  vNormal = placedNormal();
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

void main() {
  vec3 color = vColor;
#ifdef TEXTURED
  color *= texture(_MainTex, vUv).rgb;
#endif
  vec2 place = vPosition.xz + uEye.xz;
  // Both fade out before they would shimmer, which spares the cost of mipmaps.
  float footprint = length(fwidth(place));
  vec4 patches = (textureLod(uNoise, place / kPatchSize, 0.0) - 0.5) * saturate(1.2 - footprint * 0.12);
  vec4 grain = (textureLod(uNoise, place / _GrainSize, 0.0) - 0.5) * saturate(1.1 - footprint * 22.0 / _GrainSize);
  // Snow and pale sand show every blemish, so they get fewer.
  float strength = _Grain * saturate(1.45 - 1.25 * min(color.r, color.b));
  color *= 1.0 + strength * (kPatchTint * patches.g + 0.12 * patches.b + 0.3 * grain.b + 0.1 * grain.g);
  outColor = vec4(shade(Surface(vPosition, normalize(vNormal), toLight(saturate(color)), vec3(0.0), 0.0, 0.0)), 1.0);
}
#endif
