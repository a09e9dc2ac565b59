/*
 * Works the customizer's controls the way a player would and reads the result from the character's
 * record, the preferences or the camera. A control is added to the canvas and filled in first;
 * where a panel is used, its `Initialize` then ties the controls to the character, so it has to
 * come after them. Changes then travel from the control to the record, and a refresh takes them
 * the other way.
 */
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "game/customizer/controls/pads.h"
#include "game/customizer/controls/steppers.h"
#include "game/customizer/controls/value_controls.h"
#include "game/customizer/shop/new_manager.h"
#include "game/customizer/walk/player_camera.h"
#include "game/customizer/walk/walk_input.h"
#include "small_character.h"

namespace lumbreck {
namespace {

class CustomizerControlsTest : public SmallCharacterTest {
 protected:
  ui::Node canvas = ui::canvas("Panel", 0, {.mode = ui::Scaler::Mode::Pixels});
  // Initialised from `canvas`, so it must stay declared after it.
  CC_UI_Util& panel = canvas.object().add<CC_UI_Util>();
};

TEST_F(CustomizerControlsTest, ProportionalSlidersMakeRoomAndAreBuiltOnce) {
  auto& mix = canvas.column("Mix", 0).object().add<Option_Proportional_Sliders>();
  mix.Objects = {"A", "B", "C"};
  // Serves as the pattern for a row: it is called for a new inactive row whose slider already
  // reports to its option.
  mix.SliderObject = []() -> SceneObject& {
    const ui::Node row = SceneObject::createInactive("Row");
    row.text("Label", "", 10);
    row.object().add<ui::Slider>().onChanged.subscribe(row.object().add<Option_Slider>(), &Option_Slider::setProperty);
    return row.object();
  };
  panel.Initialize(character);
  // The second call must find the rows already there, leaving three and not six.
  panel.Initialize(character);
  ASSERT_EQ(mix.object().childCount(), 3);
  mix.sliders[1]->setValue(0.3f);
  mix.sliders[2]->setValue(0.2f);
  // With 0.8 taken, 0.2 is left for the other two, shared in their ratio of 0.3 to 0.2: 0.12 and
  // 0.08.
  mix.sliders[0]->setValue(0.8f);
  EXPECT_NEAR(storedWeight("A"), 0.8f, 1e-5f);
  EXPECT_NEAR(storedWeight("B"), 0.12f, 1e-5f);
  EXPECT_NEAR(storedWeight("C"), 0.08f, 1e-5f);
}

TEST_F(CustomizerControlsTest, APadReachesItsEdgesThoughItsMarkerDoesNot) {
  // This fixture has no dispatcher of its own, and without one the fed touches would reach no
  // control.
  ui::addInputDispatcher();
  const ui::Node area = canvas.panel("Pad", kWhite).at(ui::kBottomLeft, {100, 100}, {200, 100}).touchable();
  auto& shapes = area.object().add<Option_Grid_Picker>();
  shapes.ShapesXNeg = {"Left"};
  shapes.ShapesXPos = {"Right"};
  shapes.ShapesYNeg = {"Down"};
  auto& pad = area.object().add<Grid_Picker>();
  pad.Picker = area.child("Marker");
  pad.m_onPickerDrag.subscribe(shapes, &Option_Grid_Picker::updateValue);
  panel.Initialize(character);
  // Starts left of the middle, so that "Left" gets a weight which the move to the other side must
  // clear.
  InputFeed::press({120, 150});
  runFrames();
  // The pad spans 100 to 300 and 100 to 200. 900 is limited to the right edge, giving 1; 125 is 25
  // below the middle, half of the 50 to the edge, giving 0.5. The marker stops at 190 of 200.
  InputFeed::move({900, 125});
  runFrames();
  EXPECT_EQ(storedWeight("Left"), 0);
  EXPECT_EQ(storedWeight("Right"), 1);
  EXPECT_NEAR(storedWeight("Down"), 0.5f, 1e-4f);
  EXPECT_NEAR(pad.Picker->localPosition().x, 190, 1e-3f);
}

TEST_F(CustomizerControlsTest, APickerWrapsAndFindsItsPlaceAgain) {
  auto& picker = canvas.child("Picker").object().add<Option_Picker>();
  picker.Options = {{"A"}, {"B"}, {"C"}};
  picker.OptionText = canvas.text("Position", "", 10);
  panel.Initialize(character);
  picker.navLeft();
  // Upsets the index on purpose: the refresh must find the third option again from the stored
  // weights.
  picker.navIndex = 0;
  panel.refreshUI();
  EXPECT_EQ(picker.OptionText->text, "3/3");
  picker.navRight();
  EXPECT_EQ(storedWeight("A"), 1);
  EXPECT_EQ(storedWeight("C"), 0);
}

TEST_F(CustomizerControlsTest, TheSeparateShopSellsEachCharacterOnceWhileItsCoinsLast) {
  Prefs::setInt("Coins", 2500);
  auto& shop = canvas.object().add<NewManager>();
  shop.coinsText = canvas.text("Coins", "", 10);
  shop.characterPanels = {canvas.child("A"), canvas.child("B"), canvas.child("C")};
  runFrames();
  // The second purchase of 1 costs nothing. 1 and 0 together take 2000, and the 500 left don't pay
  // for 2.
  for (const int index : {1, 1, 0, 2}) shop.PurchaseCharacter(index);
  EXPECT_EQ(shop.coinsText->text, "Coins: 500");
  EXPECT_EQ(Prefs::getInt("CharacterUnlocked_0"), 1);
  EXPECT_FALSE(shop.characterPanels[2]->isActive());
}

TEST_F(CustomizerControlsTest, OnlyTheRightHalfTurnsTheFollowCameraAndARestingFingerKeepsItTurning) {
  canvas.with<LookPanel>();
  auto& camera = SceneObject::create("Camera").add<PlayerCamera>();
  camera.target = character.object();
  const auto swipeAndRest = [this](Vec2 from) {
    InputFeed::press(from);
    runFrames();
    // One small move, then 40 frames at rest: the 120 expected below come to 3 a frame, far more
    // than the 2 moved.
    InputFeed::move(from + Vec2(2, -2));
    runFrames(40);
    InputFeed::release();
    runFrames(2);
  };
  swipeAndRest({100, 300});
  EXPECT_EQ(camera.x, 0);
  swipeAndRest({1000, 300});
  EXPECT_NEAR(camera.x, 120, 0.01f);
  EXPECT_EQ(camera.y, camera.yMaxLimit);
}

}  // namespace
}  // namespace lumbreck
