// Colours as they are, apart from the fog. The keyword TAKES_SCENE_LIGHT dims and tints them with the hour and the
// weather, as smoke and rain need; NO_FOG keeps them clear at any distance.
#pragma shader "Unlit"
#pragma default _Color 1 1 1 1
#pragma default _MainTex
#include "include/vertex.glsl"

VARYING vec4 vColor;
VARYING vec4 vFog;  // a: how much shows through
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec2 _MainTexOffset;

void main() {
  vec3 position = placedPosition();
  vColor = aColor * aTint * _Color;
#ifdef TAKES_SCENE_LIGHT
  vColor.rgb *= toDisplay(uAmbientSky.rgb * 0.8 + uAmbientEquator.rgb + uSunLight.rgb * 0.7 + vec3(0.22, 0.22, 0.2));
#endif
  vFog = vec4(haze(normalize(position)), clearness(length(position), position.y));
#ifdef NO_FOG
  vFog.a = 1.0;
#endif
  vUv = placedUv() + _MainTexOffset;
  gl_Position = toClip(position);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  color *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#if defined(ADDITIVE)
  outColor = vec4(color.rgb, color.a * vFog.a);
#elif defined(BLENDED)
  outColor = vec4(mix(vFog.rgb, color.rgb, vFog.a), color.a);
#else
  outColor = vec4(mix(vFog.rgb, color.rgb, vFog.a), 1.0);
#endif
}
#endif
