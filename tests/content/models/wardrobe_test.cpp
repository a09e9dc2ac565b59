/*
 * Checks the clothes and heads that the wardrobe supplies: how long their meshes live, what a worn
 * garment shares, which skin it hides and what a coarser head keeps. A garment has a plain mesh at
 * rest, made on request and released when nobody holds it, and a bound one with skin and blend
 * shapes for wearers. The tests therefore keep a shared pointer for as long as they read a mesh at
 * rest. The skin and head tests go through the triangles of both builds.
 */
#include "content/models/characters/wardrobe.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "content/models/characters/character.h"
#include "content/models/characters/face.h"
#include "engine/render/mesh_coarsening.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/render/texture.h"
#include "game/customizer/character/skin_cover.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class WardrobeTest : public EngineTest {
 protected:
  // Runs before each test body, so the resources are registered before a wardrobe is first asked
  // for.
  WardrobeTest() { registerCharacterResources(); }

  static const Mesh& wornMesh(SceneObject& worn) { return *worn.get<SkinnedRenderer>()->mesh; }
};

/// What the body's shader reads of a mask, filtered between its four nearest texels.
float maskAt(const Bitmap& mask, Vec2 uv) {
  // Texel centres lie at half steps, hence the half taken off. On a mask 4 texels wide, u = 0.5
  // gives 1.5, midway between texels 1 and 2.
  const Vec2 place = uv * Vec2(mask.width(), mask.height()) - 0.5f;
  // Rounded down, not towards zero: u = 0 gives -0.5 and so texel -1 with a share of one half.
  // Clamping the index then repeats the edge texel.
  const glm::ivec2 low(glm::floor(place));
  const Vec2 share = place - Vec2(low);
  const auto texel = [&](int x, int y) {
    return unpack(mask.at(std::clamp(x, 0, mask.width() - 1), std::clamp(y, 0, mask.height() - 1))).r;
  };
  return lerp(lerp(texel(low.x, low.y), texel(low.x + 1, low.y), share.x),
              lerp(texel(low.x, low.y + 1), texel(low.x + 1, low.y + 1), share.x), share.y);
}

TEST_F(WardrobeTest, OnlyWhatIsWornIsBoundAndTwoWearersShareTheBinding) {
  const Wardrobe& wardrobe = Wardrobe::of(Build::Female);
  for (const scrObj_Apparel& table : wardrobe.apparel) {
    for (const Apparel& item : table.Items) {
      ASSERT_TRUE(item.RestMesh) << item.Name;
      // Held in a variable for the checks below, since a mesh at rest may be gone once its last
      // pointer is.
      const std::shared_ptr<Mesh> rest = item.RestMesh();
      EXPECT_FALSE(rest->data().vertices.empty()) << item.Name;
      EXPECT_TRUE(rest->data().skin.empty()) << item.Name;
      EXPECT_TRUE(rest->data().blendShapes.empty()) << item.Name;
      // The bounds stored with the item must match the mesh exactly, because they can be read
      // without making it.
      EXPECT_EQ(rest->bounds().min, item.RestBounds.min) << item.Name;
      EXPECT_EQ(rest->bounds().max, item.RestBounds.max) << item.Name;
    }
  }

  const Apparel& top = wardrobe.apparel[kTopSlot].Items.front();
  SceneObject& first = top.Mesh();
  SceneObject& second = top.Mesh();
  const Mesh& worn = wornMesh(first);
  // The same address, so two wearers use one bound mesh and not two equal ones.
  EXPECT_EQ(&worn, &wornMesh(second));
  const std::shared_ptr<Mesh> restMesh = top.RestMesh();
  const MeshData& rest = restMesh->data();
  // Stops the test on a mismatch, so that the comparison of the last vertices below is between
  // counterparts.
  ASSERT_EQ(worn.data().vertices.size(), rest.vertices.size());
  EXPECT_EQ(worn.data().skin.size(), rest.vertices.size());
  EXPECT_FALSE(worn.data().blendShapes.empty());
  EXPECT_EQ(worn.data().indices, rest.indices);
  EXPECT_EQ(worn.data().vertices.back().position, rest.vertices.back().position);
}

TEST_F(WardrobeTest, AMeshAtRestThatNothingHoldsAfterItsSceneIsBuiltIsMadeAgainTheSame) {
  const Apparel& item = Wardrobe::of(Build::Male).apparel[kBottomSlot].Items.back();
  // A weak pointer does not keep the mesh alive, so it shows whether something else does.
  const std::weak_ptr<Mesh> kept = item.RestMesh();
  EXPECT_FALSE(kept.expired()) << "kept while the scene that made the wardrobe is built";
  runFrames();
  EXPECT_TRUE(kept.expired());

  std::shared_ptr<Mesh> first = item.RestMesh();
  EXPECT_EQ(item.RestMesh(), first) << "shared while held";
  // A copy of the data, because the mesh itself is about to be released.
  const MeshData made = first->data();
  // The exchange empties the pointer and hands the old one over as a temporary, which dies at the
  // end of this statement. After that nothing in the test holds the mesh.
  const std::weak_ptr<Mesh> released = std::exchange(first, nullptr);
  // If the mesh were still alive, the request below would return it, and the comparison would
  // prove nothing about making it again.
  ASSERT_TRUE(released.expired());
  std::shared_ptr<Mesh> again = item.RestMesh();
  EXPECT_EQ(again->data().indices, made.indices);
  ASSERT_EQ(again->data().vertices.size(), made.vertices.size());
  EXPECT_EQ(again->data().vertices.back().position, made.vertices.back().position);

  again.reset();
  // The result is not needed: the request itself causes the meshes at rest to be kept again.
  Wardrobe::of(Build::Male);
  const std::weak_ptr<Mesh> keptAgain = std::shared_ptr<Mesh>(item.RestMesh());
  EXPECT_FALSE(keptAgain.expired()) << "kept again for the next scene that asks for the wardrobe";
}

TEST_F(WardrobeTest, ClothesHideOnlySkinThatTheShaderLeavesOutEverywhere) {
  constexpr int kSteps = 6;
  for (const Build build : {Build::Female, Build::Male}) {
    const Wardrobe& wardrobe = Wardrobe::of(build);
    const MeshData& body = wardrobe.body->data();
    // The first garment of each slot, which makes up a full outfit into which the items are
    // exchanged one by one.
    std::vector<std::shared_ptr<Texture>> firsts;
    firsts.reserve(wardrobe.apparel.size());
    for (const scrObj_Apparel& table : wardrobe.apparel) firsts.push_back(table.Items.front().Mask);
    for (std::size_t slot = 0; slot < wardrobe.apparel.size(); ++slot) {
      for (const Apparel& item : wardrobe.apparel[slot].Items) {
        // Each garment with the first of every other slot.
        std::vector<std::shared_ptr<Texture>> masks = firsts;
        masks[slot] = item.Mask;
        // Returns a test for triangles of the body that the masks together cover. An empty
        // function would mean that nothing is hidden.
        const SkinnedRenderer::Cover cover = skinCoverOf(masks);
        ASSERT_TRUE(cover) << item.Name;
        std::size_t hidden = 0;
        for (std::size_t first = 0; first < body.indices.size(); first += 3) {
          const Vertex& a = body.vertices[body.indices[first]];
          const Vertex& b = body.vertices[body.indices[first + 1]];
          const Vertex& c = body.vertices[body.indices[first + 2]];
          if (!cover(a, b, c)) continue;
          ++hidden;
          // Samples the triangle on a grid of 28 points, corners and edges included: i = 6 with j
          // = 0 is corner b, and i = 2 with j = 2 the centre. Checking the corners alone would
          // miss a bare spot between them.
          for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; i + j <= kSteps; ++j) {
              const Vec2 uv = a.uv + (b.uv - a.uv) * (i / float(kSteps)) + (c.uv - a.uv) * (j / float(kSteps));
              float bare = 1;
              // The masks multiply, so one garment that covers a point is enough to make it dark.
              // Below one half the shader leaves the skin out, so hiding the triangle there
              // changes nothing in the picture.
              for (const std::shared_ptr<Texture>& mask : masks) bare *= maskAt(mask->pixels(), uv);
              ASSERT_LT(bare, 0.5f) << item.Name << " shows skin at " << uv.x << ", " << uv.y;
            }
          }
        }
        // A top, trousers, socks and shoes leave little but the head, forearms and hands.
        EXPECT_GT(hidden * 3, body.indices.size() / 3) << item.Name;
      }
    }
  }
}

TEST_F(WardrobeTest, AHeadSeenFromAfarKeepsEveryTriangleOfItsLidsAndLips) {
  for (const Build build : {Build::Female, Build::Male}) {
    const MeshData& head = Wardrobe::of(build).head->data();
    // The blink takes the features, which come first, and nothing else.
    const auto blink = std::ranges::find(head.blendShapes, kBlinkShape, &BlendShape::name);
    // Must hold before the iterator is read in the next line.
    ASSERT_NE(blink, head.blendShapes.end());
    // Vertices with a lower index than this belong to the lids and lips.
    const std::size_t features = blink->offsets.size();
    const std::vector<std::uint32_t> coarse =
        coarserTriangles(head, kCharacterCoarsening.cell, Likeness::Looks,
                         [](const Vertex& vertex) { return isByFineFeatures(vertex.position); });
    // Each from its lowest corner, as the same turn.
    const auto triangle = [](const std::vector<std::uint32_t>& indices, std::size_t first) {
      // Turns the lowest index to the front and keeps the direction: 7, 3, 5 becomes 3, 5, 7,
      // whereas the reverse face 7, 5, 3 becomes 3, 7, 5. Equal triangles are found whichever
      // corner they start from, but a flipped one is not.
      std::array<std::uint32_t, 3> corners{indices[first], indices[first + 1], indices[first + 2]};
      std::ranges::rotate(corners, std::ranges::min_element(corners));
      return corners;
    };
    std::set<std::array<std::uint32_t, 3>> made;
    for (std::size_t first = 0; first < coarse.size(); first += 3) made.insert(triangle(coarse, first));
    std::size_t kept = 0;
    for (std::size_t first = 0; first < head.indices.size(); first += 3) {
      const auto at = [&](std::size_t corner) { return head.vertices[head.indices[first + corner]].position; };
      // Those at the strips' pointed ends have no area, and show nothing.
      if (head.indices[first] >= features || length(cross(at(1) - at(0), at(2) - at(0))) < 1e-9f) continue;
      ++kept;
      EXPECT_TRUE(made.contains(triangle(head.indices, first))) << first;
    }
    // Guards against passing with nothing checked, in case the loop skipped nearly all triangles.
    EXPECT_GT(kept, 500u);
    // Four times the coarse count below three times the full one: at least a quarter of the
    // triangles must go.
    EXPECT_LT(coarse.size() * 4, head.indices.size() * 3) << "the rest is coarser";
  }
}

}  // namespace
}  // namespace lumbreck
