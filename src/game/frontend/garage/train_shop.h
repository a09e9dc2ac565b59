// Which trains and colours the player owns, and what the trains cost. Trains are numbered 0 to 5.
#pragma once

#include <span>

#include "engine/core/object.h"

namespace lumbreck {

class SceneObject;

namespace train_shop {

int priceOf(int train);
bool owns(int train);
/// False, and nothing changes, when the coins are too few.
bool buy(int train);
/// Without payment.
void grant(int train);

/// The number on a train's reward button. One video unlocks the train whatever it says.
int videosShownFor(int train);
void storeVideosShown();

bool ownsColor(int train, int color);
void grantColor(int train, int color);
/// A stored value of `colorCount` or more, or below 0, is the first colour.
int wornColor(int train, int colorCount);
void wearColor(int train, int color);

}  // namespace train_shop

/// Shows one of `objects` and hides the others.
void showOnly(std::span<const Ref<SceneObject>> objects, int index);

}  // namespace lumbreck
