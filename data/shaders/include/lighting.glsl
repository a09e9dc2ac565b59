// How a surface takes the sun, the sky and the lamps.
#include "include/view.glsl"

uniform vec3 _FillLight;  // extra light for one renderer, from all sides
uniform vec3 _FillAbove;  // and from above

struct Surface {
  vec3 position;
  vec3 normal;
  vec3 albedo;  // light, as is the emission
  vec3 emission;
  float gloss;
  float metal;
};

#if defined(SHADOWED) && defined(FRAGMENT)
uniform highp sampler2DShadow uShadowMap;

float sunReaching(vec3 position, vec3 normal, float away) {
  vec3 clip = (uWorldToShadow * vec4(position + normal * (1.6 * uShadow.x), 1.0)).xyz;
  vec3 place = clip * 0.5 + 0.5;
#ifdef SOFT_SHADOWS
  float lit = (texture(uShadowMap, place + vec3(0.8, 0.2, 0.0) * uShadow.y) +
               texture(uShadowMap, place + vec3(-0.57, 0.6, 0.0) * uShadow.y) +
               texture(uShadowMap, place + vec3(-0.23, -0.8, 0.0) * uShadow.y)) / 3.0;
#else
  float lit = texture(uShadowMap, place);
#endif
  float edge = max(max(abs(clip.x), abs(clip.y)), max(clip.z, away * uShadow.z));
  return mix(lit, 1.0, clamp(edge * 6.0 - 5.0, uShadow.w, 1.0));
}
#else
float sunReaching(vec3 position, vec3 normal, float away) { return 1.0; }
#endif

vec3 ambientLight(float upward) {
  return uAmbientEquator.rgb + (uAmbientSky.rgb - uAmbientEquator.rgb) * max(upward, 0.0) +
         (uAmbientEquator.rgb - uAmbientGround.rgb) * min(upward, 0.0);
}

vec3 lampLight(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
#ifdef LIGHTS
  for (int index = 0; index < LIGHTS; ++index) {
    vec3 toLamp = uLights[index].place.xyz - position;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float falloff = saturate(1.0 - squared * uLights[index].place.w);
    float cone = saturate(dot(uLights[index].cone, vec4(toLamp, 1.0)));
    // Wrapped, so that a beam that grazes the ground still shows on it.
    float facing = saturate(dot(normal, toLamp) * 0.7 + 0.3);
    sum += uLights[index].color.rgb * (falloff * falloff * cone * facing);
  }
#endif
  return sum;
}

// Slanting light is lifted a little, so that a low sun still warms the ground.
vec3 sunOn(vec3 position, vec3 normal) {
  float facing = saturate(dot(normal, uTowardSun.xyz));
  return uSunLight.rgb * (facing * (1.3 - 0.45 * facing) * sunReaching(position, normal, length(position)));
}

// The sky is a little brighter on the sun's side, which keeps forms readable in the shade.
vec3 lightOn(vec3 position, vec3 normal, vec3 sun) {
  return sun + ambientLight(normal.y) * (0.92 + 0.12 * dot(normal, uTowardSun.xyz)) + lampLight(position, normal) +
         toLight(_FillLight + _FillAbove * max(normal.y, 0.0));
}

// The world as a mirror shows it: dark ground, a bright horizon, the sky above.
vec3 surroundings(float upward) {
  vec3 sky = mix(toLight(uFogColor.rgb) * 1.15, uAmbientSky.rgb * vec3(0.6, 0.8, 1.1), saturate(upward * 2.2));
  return mix(uAmbientGround.rgb * 0.9, sky, saturate(upward * 5.0 + 0.75)) * uTowardSun.w;
}

float highlight(vec3 normal, vec3 sight, float gloss) {
  float roughness = 0.62 - 0.5 * gloss;
  float spread = roughness * roughness * roughness;
  float aligned = dot(normal, normalize(uTowardSun.xyz - sight));
  float lobe = aligned * aligned * (spread - 1.0) + 1.0;
  return spread / (lobe * lobe);
}

// The colour on the screen before the fog. Define MATT to leave out the shine.
vec3 litColor(Surface surface) {
  vec3 normal = surface.normal;
  vec3 sun = sunOn(surface.position, normal);
  vec3 color = surface.albedo * lightOn(surface.position, normal, sun);
#ifndef MATT
  vec3 sight = surface.position / length(surface.position);
  float headOn = -dot(normal, sight);
  float grazing = 1.0 - saturate(headOn);
  grazing *= grazing;
  float mirror = surface.gloss * (0.035 + 0.07 * surface.gloss * surface.gloss + 0.42 * grazing * grazing);
  vec3 reflectance = mix(vec3(mirror), surface.albedo * 0.6 + mirror * 0.5, surface.metal);
  vec3 reflected = surroundings(sight.y + 2.0 * headOn * normal.y) + sun * (0.3 * highlight(normal, sight, surface.gloss));
  color = color * (1.0 - max(mirror, 0.45 * surface.metal)) + reflectance * reflected;
#endif
  return toDisplay(color + surface.emission);
}

// The haze toward a point, and how far it is through the haze. That thins with height, so far peaks stand out of it.
vec4 airTo(vec3 position) {
  float away = length(position);
  return vec4(haze(position / away), away * mix(1.0, 0.5, saturate(position.y / 130.0)));
}

vec3 fogged(vec3 color, vec4 air) { return mix(air.rgb, color, clearness(air.w)); }

vec3 shade(Surface surface) { return fogged(litColor(surface), airTo(surface.position)); }
