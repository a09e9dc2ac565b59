#include "engine/core/fault.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

// A broken frame hook faults sixty times a second; the first lines say all there is to know.
constexpr int kMostLogged = 50;

PerRun<int> faultCount;

std::string currentExceptionText() {
  try {
    throw;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

int Faults::count() { return faultCount; }

void Faults::reportCurrent(ObjectId culprit, std::string_view activity) {
  if (++*faultCount > kMostLogged) return;
  const Object* object = detail::resolve(culprit);
  const std::string where = object ? " of " + object->describe() : "";
  Log::always(LogLevel::Error, fmt::format("Fault in {}{}: {}", activity, where, currentExceptionText()));
}

}  // namespace lumbreck
