// A wire, whose radius is its u. Where it would be thinner than a pixel it is widened and faded to match, so that it
// stays an unbroken line.
#pragma shader "Wire"
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec4 vColor;

#ifdef VERTEX
const float kThinnestRadiusInPixels = 0.8;

void main() {
  vec3 position = placedPosition();
  vec3 normal = placedNormal();
  float away = length(position);
  float radius = max(aUv.x, kThinnestRadiusInPixels * uSunGlow.w * away);
  vec3 light = toLight(aColor.rgb) * (sunLight(normal) + ambientLight(normal));
  vColor = vec4(mix(haze(position / away), toDisplay(light), clearness(away, position.y)), aUv.x / radius);
  gl_Position = toClip(position + normal * (radius - aUv.x));
}
#endif

#ifdef FRAGMENT
void main() { outColor = vColor; }
#endif
