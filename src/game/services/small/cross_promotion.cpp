/*
 * Opens the store pages of other games from button handlers. One component alternates between two
 * games: a preference holds whose turn it is, and enabling the component shows that game's
 * picture, ties its handler to the click and stores the other's number. The second component takes
 * its package names from its own fields instead of the settings.
 */
#include "game/services/small/cross_promotion.h"

#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/services/service_settings.h"

namespace lumbreck {
namespace {

constexpr std::string_view kNextGameKey = "CrossPromoDB";
constexpr float kEntranceSeconds = 0.3f;

void openStorePage(const std::string& package) { Device::openLink(ServiceSettings::current().storePageOf(package)); }

}  // namespace

void CrossPromoAnimScripttt::onEnable() {
  AnimSett = object().get<Animator>();
  RcCarBtn = object().get<ui::Button>();
  CrossImage = object().get<ui::Image>();
  // AnimatorFalseCall() switched the animator off after the last entrance, so it has to be
  // switched on for this one.
  AnimSett->setEnabled(true);
  // Read once, before either test: promote() writes the next number, and reading it again would
  // run the second branch straight after the first.
  const int turn = Prefs::getInt(kNextGameKey);
  if (turn == 0) promote(RcCarImage, &CrossPromoAnimScripttt::Game_link1, 1);
  if (turn == 1) promote(BusStuntsImage, &CrossPromoAnimScripttt::Game_link2, 0);
  invokeAfter(kEntranceSeconds, &CrossPromoAnimScripttt::AnimatorFalseCall);
}

void CrossPromoAnimScripttt::promote(std::shared_ptr<Sprite> picture, void (CrossPromoAnimScripttt::*link)(),
                                     int next) {
  CrossImage->sprite = std::move(picture);
  // The button outlives one enabling, so the handler from the last turn has to go first; otherwise
  // a click would open both games.
  RcCarBtn->onClick.unsubscribe(this);
  RcCarBtn->onClick.subscribe(this, link);
  Prefs::setInt(kNextGameKey, next);
}

void CrossPromoAnimScripttt::AnimatorFalseCall() {
  // The animator stops before the scale is set, so it cannot overwrite the final size of 1.
  AnimSett->setEnabled(false);
  object().setLocalScale(1);
}

void CrossPromoAnimScripttt::Game_link1() { openStorePage(ServiceSettings::current().firstPromotedGame); }
void CrossPromoAnimScripttt::Game_link2() { openStorePage(ServiceSettings::current().secondPromotedGame); }

void CrossPromotion::OpenMenuUTMLink() { openStorePage(pname1); }
void CrossPromotion::OpenPName2() { openStorePage(pname2); }

}  // namespace lumbreck
