// The standard surface: the mesh's own colours and finish in the scene's light.
#pragma shader "Lit"
#pragma default _Color 1 1 1 1
#pragma default _EmissionColor 0 0 0 1
#pragma default _MainTex
#include "include/vertex.glsl"
#include "include/lighting.glsl"

uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec2 _MainTexOffset;
uniform sampler2D _MainTex;

const vec3 kLamplight = vec3(1.5, 0.86, 0.3);
const float kGlowStrength = 1.6;

VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef DISTANT
VARYING vec4 vAir;
#else
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vFinish;
#endif

Surface surfaceOf(vec3 position, vec3 normal, vec3 color, vec4 finish) {
  vec3 albedo = toLight(color);
  vec3 emission = albedo * (finish.z * kGlowStrength) + kLamplight * finish.w + toLight(_EmissionColor.rgb);
  return Surface(position, normal, albedo, emission, finish.x, finish.y);
}

#ifdef VERTEX
void main() {
  vec3 position = placedPosition();
  vec4 finish = vec4(aFinish.xyz, aFinish.w * smoothstep(0.3, 0.75, NIGHT));
  vColor = aColor * aTint * _Color;
  vUv = placedUv() + _MainTexOffset;
#ifdef DISTANT
  vColor.rgb = litColor(surfaceOf(position, placedNormal(), saturate(vColor.rgb), finish));
  vAir = airTo(position);
#else
  vPosition = position;
  vNormal = placedNormal();
  vFinish = finish;
#endif
  gl_Position = toClip(position);
}
#endif

#ifdef FRAGMENT
void main() {
  // Multisampling asks for values just outside a thin triangle, where they can run wild: hence the saturation.
  vec4 color = saturate(vColor);
#ifdef TEXTURED
  color *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef DISTANT
  outColor = vec4(fogged(color.rgb, vAir), 1.0);
#else
  vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
  normal *= gl_FrontFacing ? 1.0 : -1.0;
#endif
  outColor = vec4(shade(surfaceOf(vPosition, normal, color.rgb, saturate(vFinish))), 1.0);
#endif
#ifdef BLENDED
  outColor.a = color.a;
#endif
}
#endif
