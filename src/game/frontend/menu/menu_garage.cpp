// The garage's carousel: showing, buying and selecting a train.
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/garage/train_shop.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/frontend/menu/progress.h"
#include "game/train/selected_train.h"

namespace lumbreck {

// Sets the number and the visible model together, so they cannot differ. Buttons and prices follow
// from `showOffer`.
void MenuLumbreckTrain::showTrain(int train) {
  counter = train;
  showOnly(Trains, train);
}

void MenuLumbreckTrain::SelectNext_Click() { showTrain((counter + 1) % kSelectableTrains); }

// Adds the count before subtracting, since `%` gives a negative result for a negative left side:
// from train 0, (0 + 6 - 1) % 6 is 5.
void MenuLumbreckTrain::SelectBack_Click() { showTrain((counter + kSelectableTrains - 1) % kSelectableTrains); }

// Called every frame by `onFrame`, so a purchase or grant appears without a refresh by whoever
// made it.
void MenuLumbreckTrain::showOffer() {
  const bool owned = train_shop::owns(counter);
  selectBtn->get<ui::Image>()->sprite = owned ? selectbtnsprite : Buybtnsprite;
  SelectBtnText->text = owned ? "Select" : "";
  trainrewardbtn->setActive(!owned);
  colorpanel->setActive(owned);
  PriceText->setEnabled(!owned);
  if (owned) return;
  rewardvideoNumtxt->text = std::to_string(train_shop::videosShownFor(counter));
  PriceText->text = std::to_string(train_shop::priceOf(counter));
}

void MenuLumbreckTrain::SelectTrain_Click() {
  // Ownership is tested first, so an owned train is never paid for again. Buying does not select:
  // the player taps once more to go on.
  if (train_shop::owns(counter)) {
    Prefs::setInt(kSelectTrainKey, counter);
    Prefs::flush();
    openList(ModePanel, "Loading Modes Panel ...");
    coinsobj->setActive(false);
  } else if (train_shop::buy(counter)) {
    showCoins();
  } else {
    NotEnoughCashObj->setActive(true);
  }
}

void MenuLumbreckTrain::Trainreward() { train_shop::grant(counter); }

void MenuLumbreckTrain::freetrains2and5() {
  train_shop::grant(2);
  train_shop::grant(5);
}

// Not refreshed each frame, so code that changes the coins has to call this afterwards.
void MenuLumbreckTrain::showCoins() { ScoreText->text = std::to_string(Prefs::getInt(progress::kCoinsKey)); }

}  // namespace lumbreck
