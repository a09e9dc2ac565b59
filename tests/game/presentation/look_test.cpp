/*
 * Renders a small scene off one camera and reads single pixels to check the colour grade, its edge
 * smoothing and the cinematic filter. The grade takes its settings from a resource whose factory
 * returns one shared object, so a test can change the quality after Install and see it in the next
 * draw. The filter is added to the camera directly. Each test ends by requiring an empty log.
 */
#include "game/presentation/look/look.h"

#include "engine/core/resources.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "game/presentation/look/cinematic_filter.h"
#include "support/render_test.h"

namespace lumbreck {
namespace {

using Filter = DovuraDozuzCinematic::DovuraDozuzCinematicFilter;

// The screen is 256 by 144 and the background a flat 0x60 grey, so any other value in an empty
// part of the picture comes from the effects.
class LookTest : public RenderTest {
 protected:
  LookTest() {
    Screen::display() = {.width = 256, .height = 144};
    camera.background = Background::Color;
    camera.backgroundColor = rgb(0x606060);
  }

  Camera& camera = addCamera({0, 0, -10}, {});
};

TEST_F(LookTest, GradesTheGameCamerasUntilItIsDisabled) {
  auto settings = std::make_shared<DovuraDozuzLookSettings>(DovuraDozuzLookSettings{.exposure = 1});
  Resources::add<DovuraDozuzLookSettings>(DovuraDozuzLookSettings::kResourcePath, [=] { return settings; });
  Camera& minimap = addCamera({}, kForward);
  minimap.target = std::make_shared<Texture>(Bitmap(8, 8));
  Camera& interface = addCamera({}, kForward);
  // This camera draws over the picture already there, and the minimap draws into a texture.
  // Neither may be graded, or the interface and the map would change colour with the look.
  interface.settings() = {.depth = 1, .cullingMask = layerBit(5), .background = Background::Keep};
  DovuraDozuzLook::Install(camera);
  // Installing twice must leave a single grade, or the exposure would be applied twice.
  DovuraDozuzLook::Install(camera);

  // Lower qualities grade a smaller picture, which must still reach every corner of the screen.
  for (const int level : {Quality::kHighest, 2}) {
    Quality::setLevel(level);
    for (const auto quality : {DovuraDozuzLookQuality::Economy, DovuraDozuzLookQuality::Sharp}) {
      settings->quality = quality;
      const Bitmap picture = draw();
      // Both points lie 9 pixels in from opposite corners: 255 - 9 = 246 and 143 - 9 = 134. A
      // reduced picture that is not stretched back would miss one of them.
      for (const glm::ivec2& corner : {glm::ivec2(9, 9), glm::ivec2(246, 134)}) {
        // An exposure of 1 raises 96 to about 135.8, not to 192.
        EXPECT_NEAR(picture.at(corner.x, corner.y).g, 0x60 * std::sqrt(2.f), 6) << level;
      }
    }
  }
  EXPECT_EQ(camera.object().getAll<DovuraDozuzColorGrade>().size(), 1);
  EXPECT_FALSE(minimap.object().get<DovuraDozuzColorGrade>());
  EXPECT_FALSE(interface.object().get<DovuraDozuzColorGrade>());
  settings->quality = DovuraDozuzLookQuality::Off;
  EXPECT_EQ(draw().at(9, 9).g, 0x60);

  // Disabling the look has to take the grade off the camera, not just leave it idle.
  camera.object().get<DovuraDozuzLook>()->setEnabled(false);
  runFrames();
  draw();
  EXPECT_FALSE(camera.object().get<DovuraDozuzColorGrade>());
  EXPECT_EQ(logLines, std::vector<std::string>());
}

// The box is turned by 12 degrees so that its edges cross the pixel grid at a slant, where
// smoothing produces intermediate shades.
TEST_F(LookTest, TheGradedPictureKeepsItsEdgesSmoothedAtHighQuality) {
  auto settings = std::make_shared<DovuraDozuzLookSettings>();
  Resources::add<DovuraDozuzLookSettings>(DovuraDozuzLookSettings::kResourcePath, [=] { return settings; });
  SceneObject& box = SceneObject::create("Box");
  box.setLocalScale(2);
  box.setRotation(axisAngle(kForward, 12));
  box.add<MeshRenderer>(cubeMesh(), Material::unlit(kWhite));
  DovuraDozuzLook::Install(camera);
  // Those between the graded background and the graded box, which only smoothing gives a slanting edge.
  const auto softPixels = [this] {
    const Bitmap picture = draw();
    const auto isBetween = [&](Color32 pixel) {
      // The margin of 20 on both sides keeps small differences within the background or the box
      // from being counted as edge.
      return pixel.g > picture.at(1, 1).g + 20 && pixel.g < picture.at(128, 72).g - 20;
    };
    return std::count_if(picture.data(), picture.data() + picture.width() * picture.height(), isBetween);
  };
  for (const auto quality :
       {DovuraDozuzLookQuality::Economy, DovuraDozuzLookQuality::Sharp, DovuraDozuzLookQuality::Off}) {
    settings->quality = quality;
    EXPECT_GT(softPixels(), 30) << static_cast<int>(quality);
  }
  // The same quality without multisampling leaves almost no soft pixels, which shows that the
  // counts above come from multisampling surviving the grade and not from a blur in it.
  settings->quality = DovuraDozuzLookQuality::Economy;
  camera.allowsMultisampling = false;
  EXPECT_LT(softPixels(), 5);
  EXPECT_EQ(logLines, std::vector<std::string>());
}

TEST_F(LookTest, TheFilterDarkensCornersAndBloomsOnlyAtItsHighPreset) {
  SceneObject& lamp = SceneObject::create("Lamp");
  lamp.setLocalScale(2);
  lamp.add<MeshRenderer>(quadMesh(), Material::unlit(kWhite));
  auto& filter = camera.object().add<Filter>(Filter::QualityPreset::Balanced);
  const Bitmap plain = draw();
  EXPECT_LT(plain.at(1, 1).g, plain.at(128, 100).g - 10);

  filter.preset = Filter::QualityPreset::High;
  filter.applySelectedPreset();
  const Bitmap bloomed = draw();
  // This pixel and the next lie 16 pixels from the centre, one along each axis, so a bloom that
  // spreads in one direction only would fail. At 72 pixels the picture must be exactly as before.
  EXPECT_GT(bloomed.at(144, 72).g, plain.at(144, 72).g + 8);
  EXPECT_GT(bloomed.at(128, 88).g, plain.at(128, 88).g + 8);
  EXPECT_EQ(bloomed.at(200, 72), plain.at(200, 72));

  filter.effectShader = "Missing";
  // Without its shader the filter passes the picture through: the corner it had darkened is plain
  // 0x60 again, and nothing is logged.
  EXPECT_EQ(draw().at(1, 1).g, 0x60);
  EXPECT_EQ(logLines, std::vector<std::string>());
}

}  // namespace
}  // namespace lumbreck
