/*
 * Keeps ownership and worn colours as integers in the saved preferences, with no copy in memory,
 * so each query sees the latest write. The key builders give every train and colour its own entry,
 * and a purchase is a payment followed by a grant. Changing a key's text would cut players off
 * from what they have already saved.
 */
#include "game/frontend/garage/train_shop.h"

#include <fmt/core.h>

#include <array>

#include "engine/scene/scene_object.h"
#include "game/frontend/menu/progress.h"
#include "game/train/selected_train.h"

namespace lumbreck {
namespace train_shop {
namespace {

struct Offer {
  std::string_view ownershipKey;
  int price = 0;
};

// Indexed by train number. Train 0 has an empty entry because it is owned from the start and has
// no key.
constexpr std::array<Offer, kSelectableTrains> kOffers{{{},
                                                        {"TrainAPurchsae", 5000},
                                                        {"TrainBPurchsae", 8000},
                                                        {"TrainCPurchsae", 10000},
                                                        {"TrainDPurchsae", 12000},
                                                        {"TrainEPurchsae", 15000}}};

/// The career's stars earn this one, and say so through its second flag.
constexpr int kExpressTrain = 3;

std::string secondFlag(int train) { return fmt::format("Train{}", train); }
std::string videosKey(int train) { return fmt::format("trainrequiredvideo{}", train); }
// There is no separator: train 1 with colour 12 gives "TrainColor112". Keys stay distinct while
// train numbers have one digit, since the first digit is then the train.
std::string colorKey(int train, int color) { return fmt::format("TrainColor{}{}", train, color); }
std::string wornKey(int train) { return fmt::format("latestselectcolor{}", train); }

}  // namespace

int priceOf(int train) { return kOffers.at(train).price; }

bool owns(int train) {
  // Train 0 is tested first, so its empty key is never looked up.
  if (train == 0 || Prefs::getInt(kOffers.at(train).ownershipKey) == 1) return true;
  return train == kExpressTrain && Prefs::getInt(secondFlag(train)) == 1;
}

bool buy(int train) {
  if (!progress::pay(priceOf(train))) return false;
  grant(train);
  // Only a purchase writes this flag; `grant` leaves it alone. `owns` reads it for the express
  // train only.
  Prefs::setInt(secondFlag(train), 1);
  return true;
}

void grant(int train) {
  if (train != 0) Prefs::setInt(kOffers.at(train).ownershipKey, 1);
}

int videosShownFor(int train) { return Prefs::getInt(videosKey(train)); }

void storeVideosShown() {
  // The number stored is the train's own: train 4 gets 4. Train 0 needs none.
  for (int train = 1; train < kSelectableTrains; ++train) Prefs::setInt(videosKey(train), train);
}

bool ownsColor(int train, int color) { return Prefs::getInt(colorKey(train, color)) == 1; }

void grantColor(int train, int color) { Prefs::setInt(colorKey(train, color), 1); }

int wornColor(int train, int colorCount) {
  const int stored = Prefs::getInt(wornKey(train));
  // With 6 colours, a stored 5 is kept and a stored 6 becomes 0, so callers can index their lists
  // with the result.
  return stored >= 0 && stored < colorCount ? stored : 0;
}

void wearColor(int train, int color) {
  Prefs::setInt(wornKey(train), color);
  // The reverse entry, by colour: after train 4 wears colour 2, "TrainCusNum2" holds 4. The last
  // train to wear a colour replaces the one before.
  Prefs::setInt(fmt::format("TrainCusNum{}", color), train);
}

}  // namespace train_shop

// An index outside the list, such as -1, hides everything.
void showOnly(std::span<const Ref<SceneObject>> objects, int index) {
  for (int each = 0; each < std::ssize(objects); ++each) objects[each]->setActive(each == index);
}

}  // namespace lumbreck
