/*
 * Makes a repeating texture by calling a shading function for each pixel, and a textured band of
 * quads between two paths.
 */
#include "content/modelling/scrolling_strip.h"

#include "engine/render/texture.h"

namespace lumbreck {

std::shared_ptr<Texture> tilingTexture(const std::function<Color(Vec2)>& shade) {
  constexpr int kSize = 64;
  Bitmap pixels(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    // Samples pixel centers, from 0.5 / 64 to 63.5 / 64, so no edge is sampled twice when the
    // picture repeats.
    for (int x = 0; x < kSize; ++x) pixels.at(x, y) = pack(shade((Vec2(x, y) + 0.5f) / static_cast<float>(kSize)));
  }
  return std::make_shared<Texture>(std::move(pixels), Sampling{.repeat = true, .mipmaps = true});
}

std::shared_ptr<Mesh> texturedStrip(const Points& left, const Points& right, float tileLength) {
  MeshBuilder mesh;
  float tiles = 0;
  for (std::uint32_t row = 0; row < left.size(); ++row) {
    // The first row has no step behind it and borrows the next, so `left` needs at least two
    // points.
    const Vec3 step = row == 0 ? left[1] - left[0] : left[row] - left[row - 1];
    if (row > 0) tiles += length(step) / tileLength;
    const Vec3 normal = directionOf(cross(step, right[row] - left[row]));
    const std::uint32_t corner = mesh.addVertex(left[row], normal, {0, tiles});
    mesh.addVertex(right[row], normal, {1, tiles});
    if (row == 0) continue;
    // The previous row's pair sits at corner - 2 and corner - 1.
    mesh.addTriangle(corner - 2, corner, corner + 1);
    mesh.addTriangle(corner - 2, corner + 1, corner - 1);
  }
  return mesh.build();
}

}  // namespace lumbreck
