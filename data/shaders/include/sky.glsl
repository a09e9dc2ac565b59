// The sky: broad colours at the corners of a grid over the screen; sun, moon, stars, clouds and haze for each pixel.
// The including shader defines `baseColor`, whose alpha is the cloud cover, and may define CHANGING_SKY.
#include "include/view.glsl"
#pragma default _Exposure 1

uniform float _Exposure;
uniform float _SkySunset;
uniform float _SkyOvercast;
uniform float _SkyFlash;
uniform float _SkyMorning;

VARYING vec3 vDirection;
VARYING vec4 vSky;  // a: cloud cover
VARYING vec3 vCloudLit;
VARYING vec3 vCloudShade;

float overcast() { return saturate(_SkyOvercast * 1.7); }

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;

vec4 baseColor(vec3 direction);

// A tint of one half leaves the cubemap as it is.
vec4 sampleSky(samplerCube cubemap, vec3 direction, vec4 tint, float degrees) {
  float turn = radians(degrees);
  direction.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * direction.xz;
  return textureLod(cubemap, direction, 0.0) * vec4(tint.rgb * 2.0, 1.0);
}

// Evenings burn orange and violet; mornings are pale gold and rose.
vec3 twilight(float height, float sunward) {
  vec3 low = mix(mix(vec3(0.9, 0.58, 0.52), vec3(1.08, 0.6, 0.26), sunward),
                 mix(vec3(0.93, 0.76, 0.76), vec3(1.04, 0.86, 0.6), sunward), _SkyMorning);
  vec3 middle = mix(mix(vec3(0.56, 0.44, 0.62), vec3(0.86, 0.52, 0.44), sunward),
                    mix(vec3(0.58, 0.66, 0.84), vec3(0.78, 0.76, 0.78), sunward), _SkyMorning);
  vec3 high = mix(vec3(0.2, 0.26, 0.52), vec3(0.3, 0.48, 0.74), _SkyMorning);
  return mix(mix(low, middle, smoothstep(0.02, 0.26, height)), high, smoothstep(0.14, 0.62, height));
}

void main() {
  vDirection = mat3(uScreenToDirection) * aPosition;
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);

  vec3 direction = normalize(vDirection);
  float sunward = dot(direction, uSkySun.xyz) * 0.5 + 0.5;
  sunward *= sunward;
  float golden = max(uSkySun.w * 0.8, _SkySunset);
  float afterglow = mix(0.45, 1.0, smoothstep(-0.2, 0.03, uSkySun.y));

  vec4 base = baseColor(direction);
  vec3 sky = mix(base.rgb, twilight(direction.y, sunward) * afterglow, golden * (0.75 + 0.25 * sunward));
  sky += uSunGlow.rgb * (0.9 * pow(sunward, 10.0));

  vec3 lit = mix(vec3(1.0, 0.99, 0.97), vec3(0.2, 0.24, 0.35), NIGHT);
  vec3 shade = mix(vec3(0.72, 0.79, 0.9), vec3(0.07, 0.09, 0.16), NIGHT);
  vec3 ember = mix(vec3(1.04, 0.66, 0.5), vec3(1.12, 0.72, 0.36), sunward) + vec3(-0.04, 0.17, 0.3) * _SkyMorning;
  lit = mix(lit, ember * afterglow, golden);
  shade = mix(shade, (vec3(0.46, 0.34, 0.48) + vec3(0.14, 0.22, 0.22) * _SkyMorning) * afterglow, golden);

  // Under a closed sky everything takes the colour of the fog. The weather dims the exposure, which this offsets.
  vec3 grey = uFogColor.rgb * (1.0 + 0.55 * _SkyOvercast);
  grey *= mix(vec3(1.0), vec3(0.84, 0.97, 1.1), golden * smoothstep(0.0, 0.3, direction.y) * (1.0 + 0.5 * _SkyMorning));
  vec3 flash = vec3(0.08, 0.09, 0.14) * _SkyFlash;
  vSky = vec4(mix(sky, grey, overcast() * 0.92) * _Exposure + flash, mix(base.a, 0.85, overcast()));
  vCloudLit = mix(lit, grey * 1.14, overcast() * 0.94) * _Exposure + flash * 1.5;
  vCloudShade = mix(shade, grey * 0.7, overcast() * 0.94) * _Exposure + flash * 0.4;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uNoise;

vec3 sun(vec3 direction) {
  float offCenter = 1.0 - dot(direction, uSkySun.xyz);
  float disc = saturate((0.00042 - offCenter) * 9000.0);
  float halo = 0.0009 / (offCenter + 0.0014);
  return mix(vec3(1.0, 0.96, 0.82), vec3(1.0, 0.62, 0.26), uSkySun.w) * (disc * 2.0 + halo) *
         saturate(uSkySun.y * 12.0 + 1.0);
}

#if defined(CHANGING_SKY) && defined(AFTER_DARK)
vec3 moonAndStars(vec3 direction) {
  // The moon stands opposite the sun but lower, where a driver can see it.
  vec3 toMoon = direction + normalize(uSkySun.xyz * vec3(1.0, 0.15, 1.0));
  float offCenter = dot(toMoon, toMoon);
  float disc = saturate((0.00055 - offCenter) * 16000.0);
  float seas = texture(uNoise, toMoon.xy * 5.0 + toMoon.z * 3.0).g;
  vec3 moon = vec3(0.9, 0.93, 1.0) * (disc * (seas * 1.3 - 0.05) + 0.001 / (offCenter + 0.005));

  vec3 place = direction * 70.0;
  vec3 hash = fract(floor(place) * vec3(0.1031, 0.103, 0.0973));
  hash += dot(hash, hash.yxz + 33.33);
  hash = fract((hash.xxy + hash.yxx) * hash.zyx);
  vec3 toStar = fract(place) - (0.2 + 0.6 * hash);
  float brightness = fract(hash.x * 91.0);
  float star = saturate(1.0 - dot(toStar, toStar) * 42.0) * (0.15 + brightness * brightness) * (1.0 - disc);
  return (moon + mix(vec3(0.75, 0.85, 1.0), vec3(1.0, 0.92, 0.8), hash.y) * star) * (NIGHT * NIGHT * NIGHT);
}
#else
vec3 moonAndStars(vec3 direction) { return vec3(0.0); }
#endif

vec3 withClouds(vec3 sky, vec3 direction) {
  vec2 place = direction.xz * (0.17 / (max(direction.y, 0.0) + 0.2));
  vec2 uv = place + vec2(0.37, 0.11) + TIME * vec2(0.001, 0.0005);
  float threshold = 0.72 - 0.42 * vSky.a;
  float density = texture(uNoise, uv).r - threshold;
  // Where there is more cloud above and toward the sun, this is the shaded underside.
  float beyond = texture(uNoise, uv - place * 0.035 + uSkySun.xz * 0.006).r - threshold;
  float shaded = saturate(0.2 + beyond * mix(3.4, 1.9, overcast()) + (beyond - density) * 3.0);
  return mix(sky, mix(vCloudLit, vCloudShade, shaded), smoothstep(0.0, 0.085, density) * 0.96);
}

void main() {
  vec3 direction = normalize(vDirection);
#ifdef BELOW_HORIZON
  outColor = vec4(haze(direction), 1.0);
#else
  float open = 1.0 - overcast();
  vec3 sky = withClouds(vSky.rgb + (sun(direction) * open + moonAndStars(direction)) * open, direction);
  // The thicker the fog, the higher it climbs.
  float hazy = saturate(1.0 - direction.y / (0.13 + min(uFogColor.w * 110.0, 0.55)));
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  outColor = vec4(mix(sky, haze(direction), hazy * hazy) + dither / 255.0, 1.0);
#endif
}
#endif
