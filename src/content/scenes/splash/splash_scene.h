// The first scene: the logo over the poster, and the services that then last for the whole run.
#pragma once

namespace lumbreck {

/// Before any other scene, since the game starts in the one registered first.
void registerSplash();

}  // namespace lumbreck
