/*
 * Plays the scene where a driver is chosen, dressed and walked to the train, by tapping its
 * controls as a player would. The tests compare three records: what the manager shows, what the
 * save file holds, and which coins and locks Prefs holds. An item can be on show without being
 * owned, and much of the checking is about keeping that difference. Loading the scene again or
 * restarting the game shows what was really stored.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/records/save_data.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "play_test.h"

namespace lumbreck {
namespace {

class CharacterSceneTest : public PlayTest {
 protected:
  static characterCustomizationManager& manager() { return *characterCustomizationManager::instance; }
  static const CC_CharacterData& shown() { return manager().customizer->StoredCharacterData; }
  // Reads the file anew on each call, so it sees the latest save. A character must have been saved
  // before it is called.
  static CC_CharacterData saved() { return *CC_SaveData::read(CC_SaveData::path()).find(kSavedCharacter); }
  static Vec3 position() { return manager().customizer->object().position(); }

  void tapInTurn(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      player().tapWhenShown(control);
      // Each tap gets time to take effect before the next control is looked for.
      player().wait(0.3f);
    }
  }

  void arriveAtMenu() {
    player().waitFor(
        "the menu", [] { return !Sceneloader::IsLoading() && LevelIdentity::CurrentId() == kMenuId; }, 40);
  }
};

TEST_F(CharacterSceneTest, ACharacterIsMadeDressedAndWalkedToTheTrainAndIsThereAfterARestart) {
  bootToMenu("Accept");
  Prefs::setInt("ScoreDB", 2500);
  tapInTurn({"CloseAdBtn", "CharacterBtn"});
  // The manager exists only once its scene does, so this check has to come before any use of
  // manager().
  player().waitFor("the character scene",
                   [] { return characterCustomizationManager::instance && !Sceneloader::IsLoading(); });
  player().wait(5);
  if (Player::canTap("CloseAdBtn")) player().tap("CloseAdBtn");
  tapInTurn({"FemaleAsian", "ChooseBtn", "Nose widthSlider", "BrowsTab", "Thick", "UserName"});
  InputFeed::text("\"司机\"");
  tapInTurn({"HairTab", "Hair2", "PurchaseBtn", "BuyWithCoins", "PurchasedOk"});
  // The hair cost 2000 of the 2500 coins. The remaining 500 do not pay for the waistcoat, which is
  // why the next taps go by way of the video.
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 500);
  tapInTurn({"UniformTab", "Red Waistcoat", "PurchaseBtn", "BuyWithCoins", "NotEnoughOk", "BuyWithVideo"});
  player().wait(4);
  tapInTurn({"CloseAdBtn", "PurchasedOk"});
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 500);
  // The default of 1 means locked, so a key that was never written would fail here.
  EXPECT_EQ(Prefs::getInt("FeMaleWaistcoat_01RedLocked", 1), 0);
  const std::string name = manager().characterUserName->text();
  // The typed name holds quotes and letters outside ASCII, which must also survive the save that
  // is read back after the restart.
  EXPECT_TRUE(name.starts_with("User_") && name.ends_with("\"司机\"")) << name;

  solveCurrentLevel(player());
  // This has to be a copy, because shown() refers to data of a manager that the restart replaces.
  const CC_CharacterData made = shown();
  EXPECT_EQ(made.HairNames, (std::vector<std::string>{"Ponytail", "Thick"}));
  EXPECT_EQ(made.ApparelNames[0], "Waistcoat_01");
  // The tap on the slider lands in its middle, hence a value of about one half.
  EXPECT_NEAR(findSetting(made.Blendshapes, {"Nose_Wide"})->floatValue, 0.5f, 0.02f);
  arriveAtMenu();
  player().waitFor("the modes panel", [] { return Player::sees("Career"); });

  restart();
  bootToMenu();
  game().load(kCharacterSceneId);
  player().wait(0.2f);
  EXPECT_EQ(manager().customizer, manager().FemaleCharacter);
  EXPECT_EQ(shown(), made);
  EXPECT_EQ(manager().LoadedPreset, "FemaleAsian");
  EXPECT_EQ(manager().characterUserName->text(), name);
  EXPECT_FALSE(Player::canTap("BeardTab"));
}

TEST_F(CharacterSceneTest, OnlyWhatIsBoughtIsGrantedAndOnlyWhatIsOwnedIsSaved) {
  Prefs::setInt("ScoreDB", 3000);
  game().load(kCharacterSceneId);
  tapInTurn({"ChooseBtn", "HairTab", "Hair3", "ClothesTab", "Black T-Shirt"});
  EXPECT_EQ(saved().ApparelMaterials[0], 1);
  // The third hair was tried on but not bought, so the save keeps the one before it, while the
  // black shirt is saved.
  EXPECT_EQ(saved().HairNames[0], "Side Part");
  tapInTurn({"Teal T-Shirt", "BeardTab", "Beard2", "PurchaseBtn", "BuyWithCoins", "PurchasedOk"});
  EXPECT_EQ(saved().HairNames[2], "Moustache");
  // Buying the beard saves the beard alone. The teal shirt is still only being tried on and must
  // not slip into the save with it.
  EXPECT_EQ(saved().ApparelMaterials[0], 1);

  Prefs::setInt("ScoreDB", 2000);
  game().load(kCharacterSceneId);
  tapInTurn({"ClothesTab", "Teal T-Shirt", "DriverTab", "FemaleBlack"});
  // While something on show is not owned, the player can neither go on nor save.
  EXPECT_FALSE(Player::canTap("ContinueBtn") || Player::canTap("SaveBtn"));
  tapInTurn({"PurchaseBtn", "BuyWithCoins", "PurchasedOk"});
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
  EXPECT_EQ(Prefs::getInt("FemaleBlack"), 1);
  EXPECT_EQ(saved().HairNames[0], "Curly Puff");
  // The purchase was for the driver, so the shirts and the other items that were on show must stay
  // locked.
  for (const char* key : {"MaleTShirt_01TealLocked", "FeMaleTShirt_01TealLocked", "Male30Locked"})
    EXPECT_EQ(Prefs::getInt(key), 1) << key;

  // The locks are those of the character on show, though the other was saved last.
  tapInTurn({"MaleWhite", "ClothesTab", "Teal T-Shirt"});
  EXPECT_EQ(manager().ApparelName, "MaleTShirt_01TealLocked");
  EXPECT_EQ(shown().HairNames[2], "Moustache");
}

// A photograph shown larger than it was taken is blurred, and one with mipmaps has the driver make them by drawing.
TEST_F(CharacterSceneTest, APhotographIsTakenAtTheLargestSizeThatItShowsAndWantsNoMipmaps) {
  game().load(kCharacterSceneId);
  tapInTurn({"ChooseBtn", "HairTab", "Hair3", "PurchaseBtn"});
  int photographs = 0;
  float largest = 0;
  for (const Ref<ui::Image>& image : Scenes::findAll<ui::Image>()) {
    const Texture* picture = image->shownSprite() ? image->shownSprite()->texture.get() : nullptr;
    if (!picture || !picture->isBlank()) continue;
    ++photographs;
    const Vec2 shown = ui::Box::of(image->object()).screenRect().size();
    // A picture that covers its box is scaled to the longer side, so that side decides how large
    // the photograph appears.
    const float side = image->aspect == ui::Aspect::Cover ? std::max(shown.x, shown.y) : shown.x;
    largest = std::max(largest, side);
    // One pixel of slack allows for rounding in the layout.
    EXPECT_LE(side, static_cast<float>(picture->width()) + 1) << image->object().name();
    EXPECT_FALSE(picture->sampling().mipmaps) << image->object().name();
  }
  // The checks in the loop prove nothing if it found no photographs, so their number is checked as
  // well.
  EXPECT_GT(photographs, 12);
  // The offer's picture, the largest, shows its photograph texel for pixel.
  EXPECT_NEAR(largest, manager().SelectedItemIcon.front()->shownSprite()->texture->width(), 1);
}

TEST_F(CharacterSceneTest, TheGiftShopSellsEachDriverOnceAndItsCoinsPayForWhatIsOnOfferToo) {
  Prefs::setInt("Coins", 2500);
  game().load(kCharacterSceneId);
  tapInTurn({"ChooseBtn"});
  game().load(kCharacterSceneId);
  tapInTurn({"GiftShopBtn", "BuyMei"});
  EXPECT_FALSE(Player::canTap("BuyMei"));
  // A bought driver is granted only when taken, so the lock is still closed between the two taps.
  EXPECT_EQ(Prefs::getInt("FemaleAsian"), 0);
  tapInTurn({"TakeMei", "BuyEmma", "BuyKenji"});
  EXPECT_EQ(Prefs::getInt("FemaleAsian"), 1);
  // Two drivers were paid for with 2000 coins, and the 500 left do not buy Kenji, who therefore
  // stays on sale.
  EXPECT_EQ(Prefs::getInt("Coins"), 500);
  EXPECT_EQ(Prefs::getInt("CharacterUnlocked_3"), 1);
  EXPECT_EQ(Prefs::getInt("CharacterUnlocked_1"), 0);
  EXPECT_TRUE(Player::canTap("BuyKenji"));

  Prefs::setInt("CharacterUnlocked_3", 0);
  tapInTurn({"CloseBtn"});
  // Closing the shop must restore the flag that was cleared just above.
  EXPECT_EQ(Prefs::getInt("CharacterUnlocked_3"), 1);
  tapInTurn({"MaleBlack", "PurchaseBtn", "BuyWithGift", "NotEnoughOk"});
  EXPECT_EQ(Prefs::getInt("MaleBlack"), 0);
  Prefs::setInt("Coins", 2000);
  tapInTurn({"BuyWithGift", "PurchasedOk"});
  EXPECT_EQ(Prefs::getInt("MaleBlack"), 1);
  EXPECT_EQ(Prefs::getInt("Coins"), 0);
  // The gift coins are a separate purse, so the other balance is untouched.
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
  EXPECT_TRUE(Player::canTap("ContinueBtn"));
}

TEST_F(CharacterSceneTest, TheAutomaticWalkArrivesAfterAJumpAndAStepAside) {
  game().load(kCharacterSceneId);
  tapInTurn({"ChooseBtn", "ContinueBtn"});
  const Vec3 start = position();
  for (int tap = 0; tap < 3; ++tap) {
    player().tap("JumpBtn");
    player().wait(0.15f);
  }
  // The height is read 0.45 seconds after the first tap. The later taps come in mid air and must
  // not add to the jump.
  EXPECT_NEAR(position().y - start.y, 0.8f, 0.15f);
  const Vec2 stick = Player::reach("Joystick").value();
  player().drag(stick + Vec2(90, 0), stick + Vec2(100, 0), 4);
  // Four seconds of the stick held to the right have moved the character aside, so the walk has to
  // find its way from a place off its line.
  EXPECT_GT(position().x, start.x + 1);
  EXPECT_NEAR(position().y, start.y, 0.05f);

  player().waitFor(
      "the arrival", [] { return outcome() == Outcome::Won; }, 30);
  EXPECT_LT(distance(position(), Scenes::findWithTag("drivertarget")->position()), 1.2f);
}

TEST_F(CharacterSceneTest, TheSteamEnginesDriverIsLedToItsCabBehindTheBoiler) {
  // The choice of train is set before the scene loads, so that the door is already in the right
  // place when it is read.
  Prefs::setInt("SelectTrain", 2);
  game().load(kCharacterSceneId);
  const Vec3 door = Scenes::findWithTag("drivertarget")->position();
  EXPECT_GT(door.z, 16);
  tapInTurn({"ChooseBtn", "ContinueBtn"});
  const Vec2 stick = Player::reach("Joystick").value();
  player().drag(stick + Vec2(90, 0), stick + Vec2(100, 0), 4);
  player().waitFor(
      "the arrival", [] { return outcome() == Outcome::Won; }, 40);
  EXPECT_LT(distance(position(), door), 1.2f);
}

}  // namespace
}  // namespace lumbreck
