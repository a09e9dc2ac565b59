// A day sky in the colours of one cubemap.
#pragma shader "Skybox/Cubemap"
#pragma default _Tex
#pragma default _Tint 0.5 0.5 0.5 0.5
#pragma default _Rotation 0
#include "include/sky.glsl"

#ifdef VERTEX
uniform samplerCube _Tex;
uniform vec4 _Tint;
uniform float _Rotation;

vec4 baseColor(vec3 direction) { return sampleSky(_Tex, direction, _Tint, _Rotation); }
#endif
