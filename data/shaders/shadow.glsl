// Draws a caster into the shadow map.
#pragma shader "Hidden/Shadow"
#include "include/vertex.glsl"

#ifdef CUTOUT
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
#ifdef CUTOUT
  vUv = placedUv();
#endif
  gl_Position = uWorldToShadow * vec4(placedPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
#ifdef CUTOUT
  if (texture(_MainTex, vUv).a < 0.5) discard;
#endif
}
#endif
