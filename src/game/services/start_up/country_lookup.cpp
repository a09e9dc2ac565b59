/*
 * Asks a geolocation service which country the device is in, and keeps the name and a flag derived
 * from it in the preferences. The component starts the lookup only while the flag holds neither
 * known value; the fetcher awaits the reply and hands the name to a callback that writes both
 * entries.
 */
#include "game/services/start_up/country_lookup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "game/services/service_keys.h"
#include "game/services/service_settings.h"

namespace lumbreck {
namespace {

namespace keys = service_keys;

constexpr std::size_t kLargestAnswerBytes = std::size_t{64} << 10;

}  // namespace

Sequence CountryFetcher::SetCountry(std::function<void(const std::string&)> onCountryFetched) {
  const std::string address = addressOn(ServiceSettings::current().geolocationHost, "/api/json/");
  if (address.empty()) co_return onCountryFetched("");

  const WebRequest request = WebRequest::get(address, {.largestBodyBytes = kLargestAnswerBytes});
  co_await finished(request);

  CountryFetcher answer;
  if (!request.response().succeeded()) {
    Log::error("Error: {}", request.response().error);
  } else {
    try {
      answer.countryName = Json::parse(request.response().body, address)["countryName"].asString("");
    } catch (const JsonError& error) {
      // Returning here skips the callback, so the flag keeps its old value and a later start asks
      // again.
      co_return Log::warning("{}", error.what());
    }
  }
  onCountryFetched(answer.countryName);
}

void CountrySpecificConditions::onStart() {
  const int flag = Prefs::getInt(keys::kCountryFlag);
  if (flag != keys::kCountryRussia && flag != keys::kCountryOther) {
    startSequence(CountryFetcher::SetCountry(OnCountryFetch));
  }
}

void CountrySpecificConditions::OnCountryFetch(const std::string& countryName) {
  Prefs::setString("CountryName", countryName);
  // A substring match in lower case, so "Russian Federation" counts too; an empty name gives the
  // other flag.
  const bool inRussia = lowerCase(countryName).find("russia") != std::string::npos;
  Prefs::setInt(keys::kCountryFlag, inRussia ? keys::kCountryRussia : keys::kCountryOther);
}

}  // namespace lumbreck
