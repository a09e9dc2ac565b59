// A mesh's vertex and the instance it is drawn for.
#include "include/view.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;  // gloss, metal, glow, night glow
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aUvScaleOffset;

vec3 placeVector(vec3 local) { return vec3(dot(aRowX.xyz, local), dot(aRowY.xyz, local), dot(aRowZ.xyz, local)); }

vec3 placedPosition() { return placeVector(aPosition) + (vec3(aRowX.w, aRowY.w, aRowZ.w) - uEye.xyz); }

vec3 placedNormal() {
  vec3 squaredScale = aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz;
  return normalize(placeVector(aNormal / max(squaredScale, 1e-12)));
}

vec2 placedUv() { return aUv * aUvScaleOffset.xy + aUvScaleOffset.zw; }

vec4 toClip(vec3 position) { return uWorldToClip * vec4(position, 1.0); }
#endif
