// Which of the six trains the player drives.
#pragma once

#include "engine/storage/prefs.h"

namespace lumbreck {

inline constexpr int kSelectableTrains = 6;
inline constexpr std::string_view kSelectTrainKey = "SelectTrain";

/// 0 to 5. Any other stored value selects the first train.
inline int selectedTrain() {
  const int stored = Prefs::getInt(kSelectTrainKey);
  return stored >= 0 && stored < kSelectableTrains ? stored : 0;
}

}  // namespace lumbreck
