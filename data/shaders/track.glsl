// Sleepers and rails painted on a flat band, to stand for the real ones where those would be thinner than a pixel.
// Each pixel gets exactly the share of them that it covers, so they neither break up nor shimmer.
// u is metres from the centre line and v counts sleepers; the vertex colour is the sleepers'.
#pragma shader "Track"
#pragma default _RailColor 0.8 0.8 0.8 1
#pragma default _RailSideColor 0.4 0.3 0.2 1
#include "include/vertex.glsl"
#include "include/vertex_lighting.glsl"

VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  lightVertex(placedPosition(), placedNormal());
  vColor = aColor.rgb;
  vUv = aUv;
  gl_Position = toClip(vPosition);
}
#endif

#ifdef FRAGMENT
uniform vec4 _RailColor;
uniform vec4 _RailSideColor;
uniform vec4 _Sizes;  // half the gauge, half a sleeper's length, half a rail head's width, half a rail foot's

// Sleepers stand proud of the ballast, so from a low angle they hide more of it than they cover.
const float kSleeperShare = 0.58;
const vec2 kFadeInMetres = vec2(11.0, 15.0);

// How much of a pixel, `size` wide and `away` from the middle of a stripe, the stripe covers.
float stripe(float away, float halfWidth, float size) {
  return max(min(away + 0.5 * size, halfWidth) - max(away - 0.5 * size, -halfWidth), 0.0) / size;
}

float sleepersBefore(float place) { return floor(place) * kSleeperShare + min(fract(place), kSleeperShare); }

void main() {
  vec2 size = fwidth(vUv) + 1e-4;
  float place = vUv.y - 0.5 + 0.5 * kSleeperShare;
  float sleeper = (sleepersBefore(place + 0.5 * size.y) - sleepersBefore(place - 0.5 * size.y)) / size.y;
  sleeper = mix(sleeper, kSleeperShare, saturate(size.y * 2.0 - 0.6)) * stripe(vUv.x, _Sizes.y, size.x);
  float fromRail = abs(vUv.x) - _Sizes.x;
  // Far rails are drawn wider than they are, as the eye expects to follow them.
  float widening = min(0.28 * size.x, 0.11);
  float head = stripe(fromRail, _Sizes.z + widening, size.x);
  float foot = stripe(fromRail, _Sizes.w + 1.6 * widening, size.x);
  sleeper *= 1.0 - foot;

  float cover = sleeper + foot;
  vec3 color = (vColor * sleeper + _RailSideColor.rgb * (foot - head) + _RailColor.rgb * head) / (cover + 1e-4);
  float shown = smoothstep(kFadeInMetres.x, kFadeInMetres.y, length(vPosition));
  outColor = vec4(shadePixel(toLight(color), vec3(0.0)), cover * shown);
}
#endif
