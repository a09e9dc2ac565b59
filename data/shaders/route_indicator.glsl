// The strip that shows the way ahead: chevrons that drift along it between two bright edges. Texture x runs across the
// strip and y is the distance along it. Draw it blended.
#pragma shader "RouteIndicator"
#pragma default _Color 0.2 1 0.45 1
#pragma default _Opacity 1
#include "include/vertex.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  gl_Position = toClip(placedPosition());
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Opacity;
uniform float _Length;
uniform float _FadeIn;
uniform float _FadeOut;

const float kChevronSpacing = 5.0;

void main() {
  float outward = abs(vUv.x * 2.0 - 1.0);
  float phase = (vUv.y + outward * 1.4) / kChevronSpacing - TIME * 1.2;
  float blur = 0.02 + fwidth(phase);
  float chevron = smoothstep(0.16 + blur, 0.16 - blur, abs(fract(phase) - 0.5));
  float edge = smoothstep(0.72, 0.86, outward);
  float ends = smoothstep(0.0, _FadeIn, vUv.y) * (1.0 - smoothstep(_Length - _FadeOut, _Length, vUv.y));
  float alpha = mix(0.38, 1.0, max(chevron, edge * 0.8)) * (1.0 - smoothstep(0.9, 1.0, outward)) * ends;
  outColor = vec4(mix(_Color.rgb, vec3(1.0), chevron * 0.35), alpha * _Color.a * _Opacity);
}
#endif
