// Lets a test learn which preferences the game reads, since many of their keys are only made at run time.
#pragma once

#include <functional>
#include <string_view>

namespace lumbreck {

using PrefsSpy = std::function<void(std::string_view key)>;

/// `spy` hears of every read for the rest of the run; an empty one ends that sooner.
void spyOnPrefs(PrefsSpy spy);

}  // namespace lumbreck
