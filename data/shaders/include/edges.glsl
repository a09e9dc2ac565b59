// Finding and smoothing the stair steps of a finished picture: the edge filter's two steps, which an image effect that
// reads only its own pixel takes on as well (MARKS_EDGES and SMOOTH_EDGES in image.glsl).

#ifdef FRAGMENT
// Green stands for brightness, with a little red so that a red train shows against grass.
float toneOf(vec4 color) { return color.g + 0.3 * color.r; }

float toneBeside(ivec2 offset) {
  ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(_MainTex, 0) - 1);
  return toneOf(texelFetch(_MainTex, pixel, 0));
}

const float kFaintestEdge = 0.075;

bool isOnEdge(float tone) {
  // Derivatives compare a pixel with two of its neighbours for nothing; the other two lie outside its 2 × 2 block.
  ivec2 outward = (ivec2(gl_FragCoord.xy) & 1) * 2 - 1;
  vec2 inner = abs(vec2(dFdx(tone), dFdy(tone)));
  vec2 outer = abs(vec2(toneBeside(ivec2(outward.x, 0)), toneBeside(ivec2(0, outward.y))) - tone);
  vec2 contrast = max(inner, outer);
  return max(contrast.x, contrast.y) >= kFaintestEdge;
}

// How much a pixel that differs from all around it, a speck or a hairline, is blended in.
const float kSpeckBlend = 0.5;

struct Edge {
  vec2 along;
  // To the neighbour on the other side.
  vec2 across;
  // Half-way between the two sides, and how far from that a tone must be to end the step.
  float tone;
  float tolerance;
};

// x: pixels to the end of the step in that direction; y: the tone there, less the edge's.
vec2 endOfStep(Edge edge, vec2 texel, float direction) {
  vec2 start = vUv + edge.across * texel * 0.5;
  vec2 stride = edge.along * texel * direction;
  float near = toneOf(textureLod(_MainTex, start + stride * 1.5, 0.0)) - edge.tone;
  float middle = toneOf(textureLod(_MainTex, start + stride * 3.5, 0.0)) - edge.tone;
  float far = toneOf(textureLod(_MainTex, start + stride * 7.5, 0.0)) - edge.tone;
  vec2 end = vec2(abs(far) > edge.tolerance ? 6.0 : 12.0, far);
  end = abs(middle) > edge.tolerance ? vec2(abs(middle) > 3.0 * edge.tolerance ? 2.5 : 3.5, middle) : end;
  return abs(near) > edge.tolerance ? vec2(abs(near) > 3.0 * edge.tolerance ? 0.5 : 1.5, near) : end;
}

// The pixel of that tone blended with its neighbour across the edge, as far as the true edge cuts through it.
vec4 smoothedPixel(float tone) {
  vec2 before = vec2(toneBeside(ivec2(-1, 0)), toneBeside(ivec2(0, -1))) - tone;
  vec2 after = vec2(toneBeside(ivec2(1, 0)), toneBeside(ivec2(0, 1))) - tone;
  vec4 corners = vec4(toneBeside(ivec2(-1, -1)), toneBeside(ivec2(1, -1)), toneBeside(ivec2(-1, 1)),
                      toneBeside(ivec2(1, 1))) - tone;
  // How sharply the tone bends along x and along y, over the three rows and the three columns.
  vec2 bend = 2.0 * abs(before + after) + abs(corners.xx + corners.yz - 2.0 * before.yx) +
              abs(corners.zy + corners.ww - 2.0 * after.yx);

  vec2 axis = bend.x > bend.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  vec2 sides = vec2(dot(before, axis), dot(after, axis));
  bool isAfter = abs(sides.y) > abs(sides.x);
  float rise = isAfter ? sides.y : sides.x;
  Edge edge = Edge(axis.yx, isAfter ? axis : -axis, tone + 0.5 * rise, 0.14 * abs(rise));

  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  vec2 back = endOfStep(edge, texel, -1.0);
  vec2 ahead = endOfStep(edge, texel, 1.0);
  vec2 nearer = back.x < ahead.x ? back : ahead;
  // Only where the other side's colour takes over at the nearer end does the true edge cut through this pixel.
  float blend = nearer.y * rise > 0.0 ? 0.5 - nearer.x / (back.x + ahead.x) : 0.0;
  float apart = min(abs(before.x + before.y + after.x + after.y) * 0.25 / (abs(rise) + 1e-4), 1.0);
  return textureLod(_MainTex, vUv + edge.across * texel * max(blend, apart * apart * kSpeckBlend + 0.12 * apart), 0.0);
}
#endif
