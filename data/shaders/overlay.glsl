// The interface: a texture times the vertex colour, at screen pixels.
#pragma shader "Hidden/Overlay"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 _ScreenSize;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  outColor = vColor;
#if defined(FOOTPRINT)
  // A picture without mipmaps shown smaller than it was taken: four looks spread over the pixel that it covers.
  vec2 across = dFdx(vUv) * 0.25;
  vec2 up = dFdy(vUv) * 0.25;
  outColor *= 0.25 * (texture(_MainTex, vUv - across - up) + texture(_MainTex, vUv + across - up) +
                      texture(_MainTex, vUv - across + up) + texture(_MainTex, vUv + across + up));
#elif defined(TEXTURED)
  // The bias prefers the sharper of two mipmaps.
  outColor *= texture(_MainTex, vUv, -0.2);
#endif
}
#endif
