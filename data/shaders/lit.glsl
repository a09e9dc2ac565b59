// The standard surface: the mesh's own colours and finish in the scene's light.
#pragma shader "Lit"
#pragma default _Color 1 1 1 1
#pragma default _EmissionColor 0 0 0 1
#pragma default _MainTex
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec4 vPosition;  // w: gloss
VARYING vec4 vNormal;    // w: metal
VARYING vec4 vColor;
VARYING vec4 vGlow;  // its own glow, lamplight, texture coordinates

#ifdef VERTEX
uniform vec4 _Color;
uniform vec2 _MainTexOffset;

void main() {
  vPosition = vec4(placedPosition(), aFinish.x);
  vNormal = vec4(placedNormal(), aFinish.y);
  vColor = aColor * aTint * _Color;
  vGlow = vec4(aFinish.z, aFinish.w * smoothstep(0.3, 0.75, NIGHT), placedUv() + _MainTexOffset);
  gl_Position = toClip(vPosition.xyz);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;

const vec3 kLamplight = vec3(1.5, 0.86, 0.3);
const float kGlowStrength = 1.6;

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  color *= texture(_MainTex, vGlow.zw);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
  vec3 normal = normalize(vNormal.xyz);
#ifdef TWO_SIDED
  normal *= gl_FrontFacing ? 1.0 : -1.0;
#endif
  // Multisampling asks for values just outside a thin triangle, where they can run wild.
  vec4 finish = saturate(vec4(vPosition.w, vNormal.w, vGlow.xy));
  vec3 albedo = toLight(saturate(color.rgb));
  vec3 emission = albedo * (finish.z * kGlowStrength) + kLamplight * finish.w + toLight(_EmissionColor.rgb);
  outColor = vec4(shade(Surface(vPosition.xyz, normal, albedo, emission, finish.x, finish.y)), 1.0);
#ifdef BLENDED
  outColor.a = color.a;
#endif
}
#endif
