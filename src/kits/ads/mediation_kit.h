// The advertising service that is driven by unit id and reports through one set of events a format, on the main thread.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "kits/ads/ad_types.h"
#include "kits/outside_service.h"

namespace lumbreck {

// Carried by every event of a format; listeners tell units apart by `unitId`.
struct AdInfo {
  std::string unitId;
  std::string network;
  std::string format;
  /// In US dollars.
  double revenue = 0;
};

struct MediationEvents {
  Event<AdInfo> loaded;
  Event<AdInfo> loadFailed;
  Event<AdInfo> displayed;
  Event<AdInfo> displayFailed;
  Event<AdInfo> hidden;
  // Separate from `hidden`; the house kit sends it first, as soon as the countdown ends.
  Event<AdInfo> rewardReceived;
  // The house kit sends this right after `displayed`, or for a banner at its first appearance,
  // with `revenue` left at 0.
  Event<AdInfo> revenuePaid;
};

class MediationKit : public OutsideService<MediationKit> {
 public:
  static std::shared_ptr<MediationKit> makeLocal();

  virtual void setKey(const std::string& key) = 0;
  virtual void setTestDevices(const std::vector<std::string>& advertisingIds) = 0;
  virtual void setExtraParameter(const std::string& name, const std::string& value) = 0;
  virtual void setMuted(bool muted) = 0;
  virtual void start() = 0;

  // Answered by `loaded` or `loadFailed` in the set for this format.
  virtual void load(AdFormat format, const std::string& unitId) = 0;
  virtual bool isReady(AdFormat format, const std::string& unitId) const = 0;
  // Answered by `displayed` or `displayFailed`. The house kit uses up the loaded card either way,
  // so load again before the next show.
  virtual void show(AdFormat format, const std::string& unitId) = 0;

  /// Starts loading it too.
  virtual void createBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void setBannerExtraParameter(const std::string& unitId, const std::string& name,
                                       const std::string& value) = 0;
  virtual void setBannerWidth(const std::string& unitId, float widthDp) = 0;
  virtual void setBannerVisible(const std::string& unitId, bool visible) = 0;
  virtual void destroyBanner(const std::string& unitId) = 0;

  // The format's value is the index, and `at` throws for one outside the array. The array never
  // changes size, so the reference holds as long as the kit.
  MediationEvents& events(AdFormat format) { return events_.at(static_cast<std::size_t>(format)); }

  Event<> started;

 private:
  std::array<MediationEvents, kAdFormatCount> events_;
};

}  // namespace lumbreck
