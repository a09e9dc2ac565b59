/*
 * Walks through the menu's panels and checks on each that texts fit and that controls stay on the
 * screen, clear of the banner and of one another. `visit` taps one control, waits for the panel
 * behind it, and runs `checkScreen` at three screen shapes and in two languages. The visits form a
 * path, each starting from the panel that the last one left open, so their order matters.
 */
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/levels/level_ids.h"
#include "kits/ads/house/house_banner.h"
#include "play/play_test.h"
#include "playtest/menu_route.h"

namespace lumbreck {
namespace {

class MenuLayoutTest : public PlayTest {
 protected:
  /// The controls of one cell, such as a tile and its lock, lie on each other by design.
  void checkScreen() {
    std::vector<ui::VisibleElement> controls;
    for (const ui::VisibleElement& element : ui::visibleElements()) {
      // Elements of scenes other than the active one are left out.
      if (&element.object->scene() != &Scenes::active()) continue;
      if (!element.isControl) checkText(*element.object->get<ui::Text>());
      // A control that the player can't reach, such as one covered by a panel, doesn't count as
      // overlapping.
      if (element.isControl && Player::reach(*element.object)) controls.push_back(element);
    }
    // Without any controls the loops below would check nothing and the test would pass.
    EXPECT_FALSE(controls.empty());
    for (const ui::VisibleElement& control : controls) {
      const std::string name = control.object->path();
      EXPECT_TRUE(Screen::safeArea().contains(control.rect.min) && Screen::safeArea().contains(control.rect.max))
          << name;
      for (const Ref<HouseBanner>& banner : Scenes::findAll<HouseBanner>()) {
        EXPECT_FALSE(banner->isOnScreen() && banner->screenRect().overlaps(control.rect)) << name;
      }
      for (const ui::VisibleElement& other : controls) {
        const bool shareCell =
            other.object->parent() == control.object->parent() && control.object->parent()->name() == "Cell";
        // A control inside another one overlaps it by nature.
        const bool areNested = other.object->isWithin(*control.object) || control.object->isWithin(*other.object);
        if (areNested || shareCell) continue;
        EXPECT_FALSE(other.rect.overlaps(control.rect)) << name << " and " << other.object->path();
      }
    }
  }

  /// Taps `control`, and checks the panel on which `expected` then lies, at every shape and in both languages.
  void visit(std::string_view control, std::string_view expected) {
    SCOPED_TRACE(control);
    menu_route::tap(player(), control);
    menu_route::clearWayTo(player(), expected);
    // The last pass leaves the screen at 1280 by 720 with language 0, and the next visit makes its
    // tap in that state.
    for (const auto& [width, height] : {std::pair{1600, 720}, {1024, 768}, {1280, 720}}) {
      for (const int language : {1, 0}) {
        SCOPED_TRACE(testing::Message() << width << " wide, language " << language);
        Screen::display() = displayOfSize(width, height);
        Prefs::setInt("LanguageSet", language);
        // Gives the layout time to follow the new shape and language before it is measured.
        player().wait(0.6f);
        checkScreen();
      }
    }
  }
};

TEST_F(MenuLayoutTest, NoPanelOverlapsClipsOrLacksItsChineseAtAnyShapeOfScreen) {
  // Set before the menu boots, so that each mode in the list below can be opened.
  Prefs::setInt("allmodesunlock", 1);
  bootToMenu("Accept");
  visit("SettingsBtn", "ChineseBtn");
  visit("BackBtn", "PlayBtn");
  visit("QuitBtn", "StayBtn");
  player().tap("StayBtn");
  visit("PlayBtn", "SelectBtn");
  visit("Color1", "BuyColorBtn");
  visit("NextTrainBtn", "TrainVideoBtn");
  player().tap("NextTrainBtn");
  player().wait(4.2f);
  visit("SelectBtn", "career");
  visit("DriverBtn", "SelectDriverBtn");
  player().tap("SkipDriverBtn");
  for (const char* mode : {"career", "cargo", "racing", "forklift", "crane", "manager", "traffic", "conductor"}) {
    visit(mode, "Level1");
    // Goes back to the list of modes, where the next pass looks for its button.
    player().tap("BackBtn");
  }
  menu_route::openLevelList(player(), "track");
  visit("NextPageBtn", "PreviousPageBtn");
  player().tap("PreviousPageBtn");
  visit("Unlock3", "WatchBtn");
}

}  // namespace
}  // namespace lumbreck
