// Still water in the colour of its vertices, with drifting ripples that mirror the sky and the sun.
#pragma shader "Water"
#pragma default _Color 1 1 1 1
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec3 vPosition;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vPosition = placedPosition();
  vColor = aColor * aTint * _Color;
  gl_Position = toClip(vPosition);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uNoise;

void main() {
  vec2 place = vPosition.xz + uEye.xz;
  vec2 ripples = texture(uNoise, place / vec2(61.0, 37.0) + TIME * vec2(0.005, 0.003)).ba +
                 texture(uNoise, place / vec2(43.0, 71.0) - TIME * vec2(0.004, 0.006)).ab - 1.0;
  // They fade out before they would shimmer.
  ripples /= 1.0 + length(fwidth(place)) * 1.2;
  vec3 normal = normalize(vec3(ripples.x * 0.3, 1.0, ripples.y * 0.3));
  vec3 albedo = toLight(vColor.rgb * (0.86 + 0.12 * ripples.x));
  outColor = vec4(shade(Surface(vPosition, normal, albedo, vec3(0.0), 1.0, 0.0)), 1.0);
#ifdef BLENDED
  outColor.a = vColor.a;
#endif
}
#endif
