// How a surface takes the sun, the sky and the lamps. All colours here are light.
#include "include/view.glsl"

uniform vec3 _FillLight;  // extra light for one renderer, from all sides, in sRGB
uniform vec3 _FillAbove;  // and from above

// Slanting light is lifted a little, so that a low sun still warms the ground.
vec3 sunLight(vec3 normal) {
  float facing = saturate(dot(normal, uTowardSun.xyz));
  return uSunLight.rgb * (facing * (1.3 - 0.45 * facing));
}

// The sky is a little brighter on the sun's side, which keeps forms readable in the shade.
vec3 ambientLight(vec3 normal) {
  float upward = max(normal.y, 0.0);
  vec3 sky = uAmbientEquator.rgb + (uAmbientSky.rgb - uAmbientEquator.rgb) * upward +
             (uAmbientEquator.rgb - uAmbientGround.rgb) * min(normal.y, 0.0);
  return sky * (0.92 + 0.12 * dot(normal, uTowardSun.xyz)) + toLight(_FillLight + _FillAbove * upward);
}

vec3 lampLight(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
#ifdef LIGHTS
  // Counted by a uniform, which costs no more than a fixed count here and spares a variant for each count.
  for (int index = 0; index < uLightCount; ++index) {
    vec3 toLamp = uLights[index].place.xyz - position;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float falloff = saturate(1.0 - squared * uLights[index].place.w);
    float cone = saturate(dot(uLights[index].cone, vec4(toLamp, 1.0)));
    // Wrapped, so that a beam that grazes the ground still shows on it.
    float facing = saturate(dot(normal, toLamp) * 0.7 + 0.3);
    sum += uLights[index].color.rgb * (falloff * falloff * cone * cone * facing);
  }
#endif
  return sum;
}

// Where to look a surface up in the shadow map, −1..1 each way: a little off it, or it would shade itself.
vec3 shadowPlace(vec3 position, vec3 normal) {
  return (uWorldToShadow * vec4(position + normal * (1.6 * uShadow.x), 1.0)).xyz;
}

#if defined(SHADOWED) && defined(FRAGMENT)
uniform highp sampler2DShadow uShadowMap;

float sunReaching(vec3 place, float away) {
  vec3 inMap = place * 0.5 + 0.5;
#ifdef SOFT_SHADOWS
  vec3 spread = vec3(0.62, 0.38, 0.0) * uShadow.y;
  float lit = 0.5 * (texture(uShadowMap, inMap + spread) + texture(uShadowMap, inMap - spread));
#else
  float lit = texture(uShadowMap, inMap);
#endif
  float edge = max(max(abs(place.x), abs(place.y)), max(place.z, away * uShadow.z));
  return mix(lit, 1.0, clamp(edge * 6.0 - 5.0, uShadow.w, 1.0));
}
#else
float sunReaching(vec3 place, float away) { return 1.0; }
#endif

// The world as a mirror shows it: dark ground, a bright horizon, the sky above.
vec3 surroundings(float upward) {
  vec3 sky = mix(toLight(uFogColor.rgb) * 1.15, uAmbientSky.rgb * vec3(0.6, 0.8, 1.1), saturate(upward * 2.2));
  return mix(uAmbientGround.rgb * 0.7, sky, saturate(upward * 5.0 + 0.75)) * uTowardSun.w;
}

float highlight(vec3 normal, vec3 sight, float gloss) {
  float roughness = 0.62 - 0.5 * gloss;
  float spread = roughness * roughness * roughness;
  vec3 halfway = uTowardSun.xyz - sight;
  float aligned = dot(normal, halfway);
  float lobe = aligned * aligned / (dot(halfway, halfway) + 1e-6) * (spread - 1.0) + 1.0;
  return 0.3 * spread / (lobe * lobe);
}

// What a glossy or metal surface mirrors: some as it is, some in its own colour. The rest is left to scatter.
struct Shine {
  vec3 mirrored;
  vec3 tinted;
  float scattered;
};

Shine shineOf(vec3 normal, vec3 sight, float gloss, float metal, vec3 sun) {
  float headOn = -dot(normal, sight);
  float grazing = 1.0 - saturate(headOn);
  grazing *= grazing;
  float mirror = gloss * (0.035 + 0.07 * gloss * gloss + 0.42 * grazing * grazing);
  vec3 seen = surroundings(sight.y + 2.0 * headOn * normal.y) + sun * highlight(normal, sight, gloss);
  return Shine(seen * (mirror * (1.0 - 0.5 * metal)), seen * (0.6 * metal), 1.0 - max(mirror, 0.45 * metal));
}

struct Surface {
  vec3 position;
  vec3 normal;
  vec3 albedo;
  vec3 emission;
  float gloss;
  float metal;
};

// The colour on the screen, fog and all.
vec3 shade(Surface surface) {
  vec3 normal = surface.normal;
  float away = length(surface.position);
  vec3 sight = surface.position * (1.0 / away);
  vec3 sun = sunLight(normal) * sunReaching(shadowPlace(surface.position, normal), away);
  vec3 light = sun + ambientLight(normal) + lampLight(surface.position, normal);
  Shine shine = shineOf(normal, sight, surface.gloss, surface.metal, sun);
  vec3 color = surface.albedo * (light * shine.scattered + shine.tinted) + shine.mirrored + surface.emission;
  return mix(haze(sight), toDisplay(color), clearness(away, surface.position.y));
}
