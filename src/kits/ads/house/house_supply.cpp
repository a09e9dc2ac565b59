/*
 * Hands out the game's own cards in turn while consent stands, at once or after a simulated load.
 */
#include "kits/ads/house/house_supply.h"

#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "kits/consent/consent_kit.h"

namespace lumbreck {
namespace {

PerRun<std::size_t> cardsServed;

}  // namespace

bool HouseSupply::isAllowed() { return ConsentKit::current().canRequestAds(); }

std::shared_ptr<HouseCard> HouseSupply::nextCard() {
  if (!isAllowed()) return nullptr;
  const std::vector<std::shared_ptr<HouseCard>> cards = Resources::loadAll<HouseCard>(HouseCard::kFolder);
  // One count serves all kits: with 3 cards, the fifth request finds a count of 4 and gets index
  // 1.
  return cards.empty() ? nullptr : cards[(*cardsServed)++ % cards.size()];
}

void HouseSupply::fetch(const std::string& unitId, std::function<void(std::shared_ptr<HouseCard>)> done) const {
  // Filling and connection are settled at the request, but consent only when the answer is due.
  const bool filled = fills(unitId) && Device::isOnline();
  answerAfter(loadSeconds, [filled, done = std::move(done)] { done(filled ? nextCard() : nullptr); });
}

}  // namespace lumbreck
