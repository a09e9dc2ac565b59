// Analytics that never leave the device: a line of JSON an event, in the data folder.
#pragma once

#include <cstddef>
#include <optional>

#include "kits/analytics/analytics_kit.h"

namespace lumbreck {

class FileAnalyticsKit : public AnalyticsKit {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  /// A file that would grow past this loses its older half.
  static constexpr std::size_t kLargestFileBytes = std::size_t{256} << 10;

  /// Available when the file can be written.
  void checkDependencies(std::function<void(bool available)> done) override;
  void initialise() override;
  void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

 private:
  /// Measured at the first use, then counted.
  std::size_t& fileBytes();
  void dropOlderHalf();

  std::optional<std::size_t> fileBytes_;
};

}  // namespace lumbreck
