// Lighting worked out at the vertices, which leaves only shadows, lamps and fog to each pixel. It is far cheaper than
// `shade`, and looks the same on anything matt or distant.
#include "include/lighting.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vShadeLight;
VARYING vec3 vSunLight;
VARYING vec3 vShadowPlace;
VARYING vec3 vHaze;

#ifdef VERTEX
void lightVertex(vec3 position, vec3 normal) {
  vPosition = position;
  vNormal = normal;
  vShadeLight = ambientLight(normal);
  vSunLight = sunLight(normal);
  vShadowPlace = shadowPlace(position, normal);
  vHaze = haze(normalize(position));
#ifndef SHADOWED
  vShadeLight += vSunLight;
#endif
}
#endif

#ifdef FRAGMENT
vec3 shadePixel(vec3 albedo, vec3 added) {
  float away = length(vPosition);
  vec3 light = vShadeLight + lampLight(vPosition, vNormal);
#ifdef SHADOWED
  light += vSunLight * sunReaching(vShadowPlace, away);
#endif
  return mix(vHaze, toDisplay(albedo * light + added), clearness(away, vPosition.y));
}
#endif
