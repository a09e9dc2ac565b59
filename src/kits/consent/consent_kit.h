// The service that asks the player whether advertisements may be shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kits/outside_service.h"

namespace lumbreck {

struct ConsentRequest {
  /// Makes test devices behave as if they were somewhere else.
  struct DebugSettings {
    bool inEuropeanEconomicArea = false;
    std::vector<std::string> testDeviceHashedIds;
  };

  bool underAgeOfConsent = false;
  std::optional<DebugSettings> debug;
};

class ConsentKit : public OutsideService<ConsentKit> {
 public:
  using Error = std::optional<std::string>;
  /// May be called on any thread, late or never.
  using Done = std::function<void(Error)>;

  static std::shared_ptr<ConsentKit> makeLocal();

  virtual void update(const ConsentRequest& request, Done done) = 0;
  /// Forgets the player's answer.
  virtual void reset() = 0;
  virtual void showFormIfRequired(Done closed) = 0;
  virtual void showPrivacyOptionsForm(Done closed) = 0;

  virtual bool canRequestAds() const = 0;
  /// Whether the game must offer a way to the privacy options.
  virtual bool isPrivacyOptionsRequired() const = 0;
};

}  // namespace lumbreck
