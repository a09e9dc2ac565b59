// The service that records what players do.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "kits/outside_service.h"

namespace lumbreck {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsKit : public OutsideService<AnalyticsKit> {
 public:
  static std::shared_ptr<AnalyticsKit> makeLocal();

  /// Finds out whether the kit can run here, mending what it can. `done` may be called on any thread.
  virtual void checkDependencies(std::function<void(bool available)> done) = 0;
  virtual void initialise() = 0;
  virtual void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace lumbreck
