// The vertex stage of a shader that fills a whole image.

VARYING vec2 vUv;
uniform sampler2D _MainTex;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;

void main() {
  vUv = aPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
#endif

#include "include/edges.glsl"

#ifdef FRAGMENT
float luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// An S-curve that leaves black and white where they are, so that night keeps its detail.
vec3 withContrast(vec3 color, float contrast) {
  vec3 held = clamp(color, 0.0, 1.0);
  return color + (contrast - 1.0) * 4.0 * held * (1.0 - held) * (held - 0.42);
}

// The pixel of the image below this one: read as it is when the two are as large, else blended from its neighbours.
// A picture whose edges are to be smoothed is drawn twice: MARKS_EDGES marks them in the depth buffer, and SMOOTH_EDGES
// runs on the marked pixels alone and blends each with its neighbour to match the true edge.
#ifdef STRETCHED
vec4 sourcePixel() { return texture(_MainTex, vUv); }
#elif defined(MARKS_EDGES)
vec4 sourcePixel() {
  vec4 pixel = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  gl_FragDepth = isOnEdge(toneOf(pixel)) ? 1.0 : 0.0;
  return pixel;
}
#elif defined(SMOOTH_EDGES)
vec4 sourcePixel() { return smoothedPixel(toneOf(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0))); }
#else
vec4 sourcePixel() { return texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
#endif

vec3 sharpened(vec3 color, float amount) {
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  vec3 around = texture(_MainTex, vUv + texel * 0.75).rgb + texture(_MainTex, vUv - texel * 0.75).rgb;
  return color + (color * 2.0 - around) * amount;
}
#endif
