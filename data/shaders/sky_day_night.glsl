// A sky that follows the clock and the weather, blending a day cubemap into a night one.
#pragma shader "Weather/Skybox Blend"
#pragma default _DayTex
#pragma default _DayTint 0.5 0.5 0.5 0.5
#pragma default _DayRotation 0
#pragma default _NightTex
#pragma default _NightTint 0.5 0.5 0.5 0.5
#pragma default _NightRotation 0
#define CHANGING_SKY
#include "include/sky.glsl"

#ifdef VERTEX
uniform samplerCube _DayTex;
uniform vec4 _DayTint;
uniform float _DayRotation;
uniform samplerCube _NightTex;
uniform vec4 _NightTint;
uniform float _NightRotation;

vec4 baseColor(vec3 direction) {
  return mix(sampleSky(_DayTex, direction, _DayTint, _DayRotation),
             sampleSky(_NightTex, direction, _NightTint, _NightRotation), NIGHT);
}
#endif
