// A customizable character. One of BODY, FACE, EYES, HAIR or CLOTH says what the surface is, and with it what the
// vertex colour means. A texture that is not set is white, which every map here reads as "nothing".
#pragma shader "Character"
#pragma default _SkinColor 0.92 0.74 0.62 1
#pragma default _LipColor 0.75 0.3 0.32 1
#pragma default _LipOpacity 0
#pragma default _EyeColor 0.36 0.22 0.12 1
#pragma default _HairColor 0.25 0.16 0.1 1
#pragma default _HairTint 0.25 0.16 0.1 1
#pragma default _Tint 0.7 0.7 0.7 1
#pragma default _Tint_R 0.6 0.6 0.6 1
#pragma default _Tint_G 0.9 0.9 0.9 1
#pragma default _Tint_B 0.9 0.9 0.9 1
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec4 vPosition;  // w: gloss
VARYING vec4 vNormal;    // w: the share of lips on a face, or of the print on cloth
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vPosition = vec4(placedPosition(), aFinish.x);
  vNormal = vec4(placedNormal(), aFinish.z);
  vColor = aColor;
  vUv = aUv;
  gl_Position = toClip(vPosition.xyz);
}
#endif

#ifdef FRAGMENT
uniform vec4 _SkinColor;

#ifdef BODY
uniform sampler2D _TopMask, _BottomMask, _SockMask, _ShoeMask;

// The colour shades the skin, or is that of the underwear where alpha is 0.
vec3 surfaceColor(vec4 paint, float share) {
  float bare = texture(_TopMask, vUv).r * texture(_BottomMask, vUv).r * texture(_SockMask, vUv).r * texture(_ShoeMask, vUv).r;
  if (bare < 0.5) discard;
  return paint.rgb * mix(vec3(1.0), _SkinColor.rgb, paint.a);
}
#endif

#ifdef FACE
uniform sampler2D _Complexion, _EyeMakeup, _HairShadow, _BeardShadow;
uniform vec4 _LipColor, _HairTint;
uniform float _LipOpacity;

// The colour shades the skin, or is that of the lashes where alpha is 0.
vec3 surfaceColor(vec4 paint, float lips) {
  vec3 skin = _SkinColor.rgb * texture(_Complexion, vUv).rgb * texture(_EyeMakeup, vUv).rgb;
  skin = mix(_HairTint.rgb * 0.85, skin, texture(_HairShadow, vUv).r * texture(_BeardShadow, vUv).r);
  skin = mix(skin, mix(_SkinColor.rgb * vec3(0.92, 0.7, 0.72), _LipColor.rgb, saturate(_LipOpacity)), lips);
  return paint.rgb * mix(vec3(1.0), skin, paint.a);
}
#endif

#ifdef EYES
uniform sampler2D _IrisMap;  // red: brightness; green: outside the iris; blue: the glint
uniform vec4 _EyeColor;

vec3 surfaceColor(vec4 paint, float share) {
  vec3 iris = texture(_IrisMap, vUv).rgb;
  vec3 eye = mix(_EyeColor.rgb * iris.r * 1.6, vec3(0.97, 0.96, 0.95), iris.g) * paint.rgb;
  return mix(eye, vec3(1.15), iris.b);
}
#endif

#ifdef HAIR
uniform vec4 _HairColor;

vec3 surfaceColor(vec4 paint, float share) { return (_HairColor.rgb + 0.03) * paint.rgb * 1.2; }
#endif

#ifdef CLOTH
uniform vec4 _Tint, _Tint_R, _Tint_G, _Tint_B;
uniform sampler2D _Print;
uniform float _PrintBias;

// Red, green and blue each choose a trim colour, and alpha is the shade. The print is in the third trim colour.
vec3 surfaceColor(vec4 paint, float printed) {
  vec3 cloth = mix(mix(mix(_Tint.rgb, _Tint_R.rgb, paint.r), _Tint_G.rgb, paint.g), _Tint_B.rgb, paint.b);
  vec4 print = texture(_Print, vUv, _PrintBias);
  vec2 inside = step(abs(vUv - 0.5), vec2(0.5));
  return mix(cloth, print.rgb * _Tint_B.rgb, print.a * printed * inside.x * inside.y) * paint.a;
}
#endif

void main() {
  vec3 normal = normalize(vNormal.xyz);
  vec3 albedo = toLight(surfaceColor(saturate(vColor), saturate(vNormal.w)));
  // A portrait's lighting on top of the scene's: a soft fill from the viewer, and a rim that lifts the outline.
  float facing = saturate(-dot(normal, normalize(vPosition.xyz)));
  float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
  vec3 glow = albedo * (0.16 * facing) + (albedo * 0.3 + 0.025) * rim;
#if defined(BODY) || defined(FACE)
  // Light that has passed under the skin keeps its shadows warm.
  glow += albedo * vec3(0.14, 0.07, 0.03);
#endif
  outColor = vec4(shade(Surface(vPosition.xyz, normal, albedo, glow * uTowardSun.w, saturate(vPosition.w), 0.0)), 1.0);
}
#endif
