#include "content/models/characters/wardrobe.h"

#include <utility>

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
      const std::shared_ptr<Mesh> rest = item.RestMesh();
      EXPECT_FALSE(rest->data().vertices.empty()) << item.Name;
      EXPECT_TRUE(rest->data().skin.empty()) << item.Name;
      EXPECT_TRUE(rest->data().blendShapes.empty()) << item.Name;
      EXPECT_EQ(rest->bounds().min, item.RestBounds.min) << item.Name;
      EXPECT_EQ(rest->bounds().max, item.RestBounds.max) << item.Name;
    }
  }

  const Apparel& top = wardrobe.apparel[kTopSlot].Items.front();
  SceneObject& first = top.Mesh();
  SceneObject& second = top.Mesh();
  const Mesh& worn = wornMesh(first);
  EXPECT_EQ(&worn, &wornMesh(second));
  const std::shared_ptr<Mesh> restMesh = top.RestMesh();
  const MeshData& rest = restMesh->data();
  ASSERT_EQ(worn.data().vertices.size(), rest.vertices.size());
  EXPECT_EQ(worn.data().skin.size(), rest.vertices.size());
  EXPECT_FALSE(worn.data().blendShapes.empty());
  EXPECT_EQ(worn.data().indices, rest.indices);
  EXPECT_EQ(worn.data().vertices.back().position, rest.vertices.back().position);
}

TEST_F(WardrobeTest, AMeshAtRestThatNothingHoldsAfterItsSceneIsBuiltIsMadeAgainTheSame) {
  const Apparel& item = Wardrobe::of(Build::Male).apparel[kBottomSlot].Items.back();
  const std::weak_ptr<Mesh> kept = item.RestMesh();
  EXPECT_FALSE(kept.expired()) << "kept while the scene that made the wardrobe is built";
  runFrames();
  EXPECT_TRUE(kept.expired());

  std::shared_ptr<Mesh> first = item.RestMesh();
  EXPECT_EQ(item.RestMesh(), first) << "shared while held";
  const MeshData made = first->data();
  const std::weak_ptr<Mesh> released = std::exchange(first, nullptr);
  ASSERT_TRUE(released.expired());
  std::shared_ptr<Mesh> again = item.RestMesh();
  EXPECT_EQ(again->data().indices, made.indices);
  ASSERT_EQ(again->data().vertices.size(), made.vertices.size());
  EXPECT_EQ(again->data().vertices.back().position, made.vertices.back().position);

  again.reset();
  Wardrobe::of(Build::Male);
  const std::weak_ptr<Mesh> keptAgain = std::shared_ptr<Mesh>(item.RestMesh());
  EXPECT_FALSE(keptAgain.expired()) << "kept again for the next scene that asks for the wardrobe";
}

}  // namespace
}  // namespace lumbreck
