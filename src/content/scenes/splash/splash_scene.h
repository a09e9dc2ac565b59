// The first scene: the logo over the poster, and the services that then last for the whole run.
#pragma once

namespace lumbreck {

void registerSplash();

}  // namespace lumbreck
