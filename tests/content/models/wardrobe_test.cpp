#include "content/models/characters/wardrobe.h"

#include "content/models/characters/character.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class WardrobeTest : public EngineTest {
 protected:
  WardrobeTest() { registerCharacterResources(); }

  static const Mesh& wornMesh(SceneObject& worn) { return *worn.get<SkinnedRenderer>()->mesh; }
};

TEST_F(WardrobeTest, OnlyWhatIsWornIsBoundAndTwoWearersShareTheBinding) {
  const Wardrobe& wardrobe = Wardrobe::of(Build::Female);
  for (const scrObj_Apparel& table : wardrobe.apparel) {
    for (const Apparel& item : table.Items) {
      ASSERT_TRUE(item.RestMesh) << item.Name;
      EXPECT_FALSE(item.RestMesh->data().vertices.empty()) << item.Name;
      EXPECT_TRUE(item.RestMesh->data().skin.empty()) << item.Name;
      EXPECT_TRUE(item.RestMesh->data().blendShapes.empty()) << item.Name;
    }
  }

  const Apparel& top = wardrobe.apparel[kTopSlot].Items.front();
  SceneObject& first = top.Mesh();
  SceneObject& second = top.Mesh();
  const Mesh& worn = wornMesh(first);
  EXPECT_EQ(&worn, &wornMesh(second));
  const MeshData& rest = top.RestMesh->data();
  ASSERT_EQ(worn.data().vertices.size(), rest.vertices.size());
  EXPECT_EQ(worn.data().skin.size(), rest.vertices.size());
  EXPECT_FALSE(worn.data().blendShapes.empty());
  EXPECT_EQ(worn.data().indices, rest.indices);
  EXPECT_EQ(worn.data().vertices.back().position, rest.vertices.back().position);
}

}  // namespace
}  // namespace lumbreck
