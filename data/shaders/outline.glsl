// A highlighted part: lit as usual, with a pulsing rim of _OutlineColor whose width follows _Outline.
#pragma shader "Outline"
#pragma default _Outline 0.05
#pragma default _OutlineColor 0.35 1 0.9 1
#pragma default _MainTex
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vPosition = placedPosition();
  vNormal = placedNormal();
  vColor = aColor.rgb;
  vUv = placedUv();
  gl_Position = toClip(vPosition);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
uniform float _Outline;

void main() {
  vec3 normal = normalize(vNormal);
  vec3 albedo = toLight(vColor * texture(_MainTex, vUv).rgb);
  float rim = 1.0 - smoothstep(0.0, _Outline * 12.0, abs(dot(normal, normalize(vPosition))));
  float glow = saturate(0.22 + 0.08 * sin(TIME * 6.0) + rim * 0.8);
  outColor = vec4(mix(shade(Surface(vPosition, normal, albedo, vec3(0.0), 0.4, 0.0)), _OutlineColor.rgb, glow), 1.0);
}
#endif
