/*
 * Checks that house banners keep clear of the game's controls. Two banners go up on an empty
 * screen, then buttons appear under them, and finally a cover hides those buttons again.
 */
#include "kits/ads/house/house_banner.h"

#include "engine/ui/builder.h"
#include "kits/ads/house/house_supply.h"
#include "kits/consent/local_consent_kit.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using HouseBannerTest = EngineTest;

TEST_F(HouseBannerTest, ABannerMovesAsideOrHidesRatherThanCoverAControl) {
  // The consent answer is stored before the banners are created.
  LocalConsentKit::remember(LocalConsentKit::Answer::Accepted);
  HouseBanner& top = HouseBanner::create(BannerSize::Adaptive, BannerPosition::Top);
  HouseBanner& corner = HouseBanner::create(BannerSize::Standard, BannerPosition::BottomLeft);
  top.setCard({});
  corner.setCard({});
  runSeconds(1);
  EXPECT_EQ(top.screenRect().center().x, 640);
  EXPECT_TRUE(corner.isOnScreen());

  const ui::Node canvas = ui::canvas("Game");
  const ui::Node pause = canvas.button("Pause", nullptr).at(ui::kTop, {}, {100, 100});
  canvas.button("Brake", nullptr).at(ui::kBottomLeft, {}, {100, 100});
  runSeconds(0.15f);
  EXPECT_TRUE(top.isOnScreen());
  // The wide top banner finds room beside the button, while the corner one has to hide.
  EXPECT_FALSE(top.screenRect().overlaps(pause.box().screenRect()));
  EXPECT_FALSE(corner.isOnScreen());

  // The touchable cover lies above the buttons, which can no longer be pressed, so the corner
  // banner may return.
  ui::canvas("Loading", 10).panel("Cover", kBlack).touchable();
  runSeconds(1);
  EXPECT_TRUE(corner.isOnScreen());
}

}  // namespace
}  // namespace lumbreck
