// The lookup, once an install, of the country that the device is in. Its answer chooses the advertising network.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace lumbreck {

struct CountryFetcher {
  /// Empty when the service names none.
  std::string countryName;

  /// Calls back once, with nothing if no service is set or the request fails; not at all if the answer is unreadable.
  static Sequence SetCountry(std::function<void(const std::string&)> onCountryFetched);
};

/// Runs the lookup when it starts, unless an earlier one has completed.
class CountrySpecificConditions final : public Component {
 private:
  void onStart() override;
  static void OnCountryFetch(const std::string& countryName);
};

}  // namespace lumbreck
