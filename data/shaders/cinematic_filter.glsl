// The cinematic filter. Pass 0 draws the final picture, pass 1 keeps what is bright, pass 2 blurs along one direction.
#pragma shader "Hidden/DovuraDozuz/CinematicFilter"
#include "include/image.glsl"

#ifdef FRAGMENT
#if PASS == 1
uniform float _BloomThreshold;

// The picture has been through the tone curve, so this goes back to roughly the light it came from.
vec3 brightPart(vec2 offset) {
  vec3 color = texture(_MainTex, vUv + offset / vec2(textureSize(_MainTex, 0))).rgb;
  float peak = max(color.r, max(color.g, color.b));
  float light = peak * peak * (1.0 + 0.8 * peak * peak);
  return color * smoothstep(_BloomThreshold, _BloomThreshold * 1.6, light);
}

void main() {
  vec3 sum = brightPart(vec2(-1.0)) + brightPart(vec2(1.0)) + brightPart(vec2(-1.0, 1.0)) + brightPart(vec2(1.0, -1.0));
  outColor = vec4(sum * 0.25, 1.0);
}
#elif PASS == 2
uniform vec2 _BlurDirection;

vec3 pairAt(float texels) {
  vec2 offset = _BlurDirection * texels / vec2(textureSize(_MainTex, 0));
  return texture(_MainTex, vUv + offset).rgb + texture(_MainTex, vUv - offset).rgb;
}

void main() { outColor = vec4(texture(_MainTex, vUv).rgb * 0.18 + pairAt(1.45) * 0.28 + pairAt(3.4) * 0.13, 1.0); }
#else
uniform sampler2D _BloomTex;
uniform float _Exposure;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Warmth;
uniform float _TonemapStrength;
uniform float _Vignette;
uniform float _Sharpening;
uniform float _BloomIntensity;

void main() {
  vec4 source = sourcePixel();
  vec3 color = source.rgb;
#ifdef MOBILE_SHARPEN
  color = sharpened(color, _Sharpening);
#endif
  color += texture(_BloomTex, vUv).rgb * _BloomIntensity * (2.2 - 2.0 * color);
  color *= exp2(_Exposure * 0.5) * (1.0 + _Warmth * vec3(0.16, 0.03, -0.16));
  color = mix(color, color * 1.3 / (1.0 + 0.4 * color), _TonemapStrength);
  color = withContrast(color, _Contrast);
  color = mix(vec3(luma(color)), color, _Saturation);
  vec2 fromCenter = vUv * 2.0 - 1.0;
  outColor = vec4(color * (1.0 - _Vignette * dot(fromCenter, fromCenter)), source.a);
}
#endif
#endif
