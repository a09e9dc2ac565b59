// The glowing box that marks where to stop, for the unit cube scaled to the pad: a bordered floor just over the rails
// and a low curtain of light round it. The far half, where a stop earns less, has a colour of its own.
// Draw it blended and two-sided.
#pragma shader "PrecisionParking/TrackPad"
#pragma default _Color 0.15 1 0.35 1
#pragma default _LateColor 1 0.8 0.08 1
#pragma default _TrackWidth 3
#pragma default _Halo 0.6
#pragma default _BoxHeight 5.6
#pragma default _VisualLength 20
#pragma default _Border 0.12
#include "include/vertex.glsl"

uniform float _TrackWidth;
uniform float _Halo;
uniform float _BoxHeight;
uniform float _VisualLength;

VARYING vec3 vPlace;  // metres across and along from the middle; y is the share of the curtain's height
VARYING float vIsFloor;

const float kFloorLift = 0.27;
const float kCurtainHeight = 2.4;

#ifdef VERTEX
void main() {
  float height = aPosition.y + 0.5;
  vIsFloor = step(0.5, -aNormal.y);
  // The curtain stands on the border, inside the floor's halo.
  float across = aPosition.x * (_TrackWidth + 2.0 * _Halo * vIsFloor);
  vPlace = vec3(across, height, aPosition.z * _VisualLength);
  vec3 local = vec3(across / (_TrackWidth + 2.0 * _Halo), (kFloorLift + height * kCurtainHeight) / _BoxHeight - 0.5,
                    aPosition.z);
  gl_Position = toClip(placedPosition() + placeVector(local - aPosition));
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _LateColor;
uniform float _Border;

void main() {
  float inside = min(_TrackWidth * 0.5 - abs(vPlace.x), _VisualLength * 0.5 - abs(vPlace.z));
  float toLine = min(abs(inside), abs(vPlace.z) + max(-inside, 0.0));
  float border = 1.0 - smoothstep(_Border, _Border * 1.5 + fwidth(inside), toLine);
  float halo = saturate(1.0 + inside / _Halo);
  float onFloor = max(border, 0.45 * halo * halo);
  float below = saturate(1.0 - vPlace.y);
  float alpha = mix(0.6 * below * below, onFloor, vIsFloor) * (0.88 + 0.12 * sin(TIME * 3.0));
  vec4 color = vPlace.z < 0.0 ? _Color : _LateColor;
  outColor = vec4(mix(color.rgb, vec3(1.0), 0.4 * border * vIsFloor), alpha * color.a);
}
#endif
