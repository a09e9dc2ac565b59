// The driving levels' grade. Pass 0 grades; pass 1 sharpens first.
#pragma shader "DovuraDozuzLook/ColorGrade"
#include "include/image.glsl"

#ifdef FRAGMENT
uniform vec4 _Grade;  // exposure, contrast, saturation, intensity
uniform vec4 _Tones;  // warm highlights, cool shadows, natural greens, temperature
uniform float _HighlightRolloff;
uniform float _Sharpness;

vec3 graded(vec3 color) {
  color *= sqrt(_Grade.x) * (1.0 + _Tones.w * vec3(0.08, 0.01, -0.08));
  color = withContrast(color, _Grade.y);

  // Strong greens lean toward the olive of real foliage.
  float greenness = max(color.g - max(color.r, color.b), 0.0);
  color += greenness * _Tones.z * vec3(0.45, -0.08, 0.12);

  float brightness = luma(color);
  color = mix(vec3(brightness), color, _Grade.z);
  color *= 1.0 + _Tones.x * brightness * vec3(0.1, 0.03, -0.09) + _Tones.y * (1.0 - brightness) * vec3(-0.12, 0.0, 0.16);
  vec3 glare = max(color - 0.8, 0.0);
  return color - glare * glare * (2.0 * _HighlightRolloff);
}

void main() {
  vec4 source = sourcePixel();
#if PASS == 1
  vec3 color = sharpened(source.rgb, _Sharpness);
#else
  vec3 color = source.rgb;
#endif
  outColor = vec4(mix(source.rgb, graded(color), _Grade.w), source.a);
}
#endif
