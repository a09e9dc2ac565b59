// The standard surface: the mesh's own colours and finish in the scene's light.
#pragma shader "Lit"
#pragma default _Color 1 1 1 1
#pragma default _EmissionColor 0 0 0 1
#pragma default _MainTex
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vEmission;
#ifdef VERTEX_LIT
#include "include/vertex_lighting.glsl"
#else
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vFinish;
#endif

const vec3 kLamplight = vec3(1.5, 0.86, 0.3);
const float kGlowStrength = 1.6;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec2 _MainTexOffset;

void main() {
  vec3 position = placedPosition();
  vec3 normal = placedNormal();
  vColor = aColor * aTint * _Color;
  vUv = placedUv() + _MainTexOffset;
  vEmission = toLight(_EmissionColor.rgb) + kLamplight * (aFinish.w * smoothstep(0.08, 0.55, NIGHT));
#ifdef VERTEX_LIT
  lightVertex(position, normal);
  // Without the sun's highlight, which would sparkle from vertex to vertex and show in the shade.
  Shine shine = shineOf(normal, normalize(position), aFinish.x, aFinish.y, vec3(0.0));
  vShadeLight = vShadeLight * shine.scattered + shine.tinted + aFinish.z * kGlowStrength;
  vSunLight *= shine.scattered;
  vEmission += shine.mirrored;
#else
  vPosition = position;
  vNormal = normal;
  vFinish = aFinish.xyz;
#endif
  gl_Position = toClip(position);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  // Multisampling asks for values just outside a thin triangle, where they can run wild: hence the saturation.
  vec4 color = saturate(vColor);
#ifdef TEXTURED
  color *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
  vec3 albedo = toLight(color.rgb);
#ifdef VERTEX_LIT
  outColor = vec4(shadePixel(albedo, vEmission), 1.0);
#else
  vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
  normal *= gl_FrontFacing ? 1.0 : -1.0;
#endif
  vec3 finish = saturate(vFinish);
  vec3 emission = vEmission + albedo * (finish.z * kGlowStrength);
  outColor = vec4(shade(Surface(vPosition, normal, albedo, emission, finish.x, finish.y)), 1.0);
#endif
#ifdef BLENDED
  outColor.a = color.a;
#endif
}
#endif
