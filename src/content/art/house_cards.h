// What the game advertises: driving tips, as cards and as posters.
#pragma once

#include <memory>

namespace lumbreck {

class Texture;

void registerHouseCards();
/// The railway's own poster, which a board shows while it has no advertisement. Twice as wide as it is high.
std::shared_ptr<Texture> railwayPoster();

}  // namespace lumbreck
