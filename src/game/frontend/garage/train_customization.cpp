/*
 * Colours trains by swapping the textures of their shared materials. A tapped colour is always
 * painted, but only an owned one is saved; a locked one is remembered in `colorbtnNum` until coins
 * or a video grant it. Repainting from the saved colours is therefore what ends a preview. Nearly
 * every step asks the menu which train is on show, so `onStart` has to find the menu first.
 */
#include "game/frontend/garage/train_customization.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/garage/train_shop.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/frontend/menu/progress.h"
#include "game/train/selected_train.h"

namespace lumbreck {
namespace {

/// Tells the driving camera to show off a train that has just been repainted.
constexpr std::string_view kRepaintedKey = "customizeCam";

void dress(Material& material, const std::shared_ptr<Texture>& texture) {
  material.setTexture("_MainTex", texture);
  material.setTexture("_DetailAlbedoMap", texture);
}

}  // namespace

void TrainCustomization::onStart() {
  Prefs::setInt(kRepaintedKey, 0);
  MenuLumbrecktrainScriptt = Scenes::find<MenuLumbreckTrain>();
  MenuLumbrecktrainScriptt->traincustomizationScript = this;
  // The first colour is granted for each train because `wornColor` falls back to it, so the
  // fallback is always an owned colour.
  for (int train = 0; train < kSelectableTrains; ++train) train_shop::grantColor(train, 0);
  SetBtnsprite();
}

int TrainCustomization::trainOnShow() const { return MenuLumbrecktrainScriptt->counter; }

void TrainCustomization::paint(int train, int color) {
  dress(*trainmatt.at(train), traintextureAray.at(train).traintex.at(color));
  dress(*cariagesmatt.at(train), carriagestextureAray.at(train).traintex.at(color));
  // The outlines are one set for all trains. `latestselectcolor` paints every train in turn, and
  // without this test the last one painted would decide the mark.
  if (train == trainOnShow()) showOnly(fullbtncolor, color);
}

void TrainCustomization::showOffer(bool shown) {
  rewardbtn->setActive(shown);
  buycolorOncoinsBtn->setActive(shown);
}

void TrainCustomization::showPadlocks() {
  for (int color = 0; color < std::ssize(padlocks); ++color) {
    padlocks[color]->setActive(!train_shop::ownsColor(trainOnShow(), color));
  }
}

void TrainCustomization::SetBtnsprite() {
  for (std::size_t color = 0; color < colorBtns1.size(); ++color) {
    colorBtns1[color]->color = SpritesArry.at(trainOnShow()).ImgColors.at(color);
    colorBtns2[color]->color = SpritesArry2.at(trainOnShow()).ImgColors.at(color);
  }
  showPadlocks();
  showOffer(false);
  // Comes after the offer is hidden and repaints from saved values, so a previewed colour and its
  // price go together.
  latestselectcolor();
}

void TrainCustomization::latestselectcolor() {
  for (int train = 0; train < kSelectableTrains; ++train) {
    // The number of outlines serves as the number of colours. Each texture list needs at least as
    // many entries, or `at` throws in `paint`.
    paint(train, train_shop::wornColor(train, static_cast<int>(fullbtncolor.size())));
  }
}

void TrainCustomization::SetColor(int no) {
  const int train = trainOnShow();
  Log::info("mmsms={}", train);
  const bool owned = train_shop::ownsColor(train, no);
  // Painted whether owned or not. For a locked colour nothing is stored, so the saved one can
  // still be restored.
  paint(train, no);
  showOffer(!owned);
  if (owned) {
    Prefs::setInt(kRepaintedKey, 1);
    train_shop::wearColor(train, no);
  } else {
    // Kept for `rewardcolor_click`, which takes no argument and grants this number.
    colorbtnNum = no;
    colorpricetxt->text = std::to_string(colorprice);
  }
}

void TrainCustomization::UnlockcolorOncoins() {
  // Payment comes first: when it fails, the offer and the preview stay as they are.
  if (!progress::pay(colorprice)) return;
  rewardcolor_click();
  MenuLumbrecktrainScriptt->showCoins();
}

void TrainCustomization::Unlockcolor() { MenuLumbrecktrainScriptt->requestVideo(MenuLumbreckTrain::Reward::Color); }

// Ends both ways of unlocking. It grants without calling `wearColor`, so the saved colour is still
// the old one.
void TrainCustomization::rewardcolor_click() {
  train_shop::grantColor(trainOnShow(), colorbtnNum);
  showOnly(fullbtncolor, colorbtnNum);
  showPadlocks();
  showOffer(false);
}

}  // namespace lumbreck
