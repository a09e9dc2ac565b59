// What every shader knows about the camera, the light and the air. Positions are in the world, measured from the eye.

struct Light {
  vec4 place;  // w: 1 / range²
  vec4 color;
  vec4 cone;  // dot(cone, vec4(direction to the light, 1)) is 0 at the cone's edge and 1 at its core
};

layout(std140) uniform View {
  mat4 uWorldToClip;
  mat4 uWorldToShadow;
  mat4 uScreenToDirection;
  vec4 uEye;        // w: game seconds
  vec4 uTowardSun;  // w: strength of reflections
  vec4 uSunLight;   // w: night, 0..1
  vec4 uShadow;     // a texel in the world, a texel in the map, 1 / shadow distance, the light left in a shadow
  vec4 uAmbientSky;
  vec4 uAmbientEquator;
  vec4 uAmbientGround;
  vec4 uFogColor;  // w: 1 / the distance at which it hides everything
  vec4 uFogShape;
  vec4 uSkySun;   // toward the sun itself, also when the moon gives the light; w: how low and golden it is
  vec4 uSunGlow;  // what the haze gains around the sun; w: the height of a pixel one metre ahead
  Light uLights[6];
  int uLightCount;  // how many of them shine
};

#define TIME uEye.w
#define NIGHT uSunLight.w
#define saturate(x) clamp(x, 0.0, 1.0)

// sRGB is taken to be the square root of light.
vec3 toLight(vec3 color) { return color * color; }

// With a soft shoulder, so that bright things keep their hue and shape.
vec3 toDisplay(vec3 light) {
  light = clamp(light, 0.0, 1.8);
  return sqrt(light) - 0.105 * light * light;
}

// The colour of the far air in a direction. Land and sky both end in it, so they meet without a seam.
vec3 haze(vec3 direction) {
  float glow = dot(direction, uSkySun.xyz) * 0.5 + 0.5;
  glow *= glow;
  glow *= glow;
  return uFogColor.rgb + uSunGlow.rgb * (glow * glow);
}

// How much of a thing shows through the fog. That thins with height, so far peaks stand out of it.
float clearness(float away, float height) {
  away *= clamp(1.0 - height * (0.5 / 130.0), 0.5, 1.0);
  return exp2(-away * (uFogShape.x + uFogShape.y * away)) * saturate(uFogShape.w - uFogShape.z * away);
}
