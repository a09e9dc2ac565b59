// The white pictures on the customizer's tabs, drawn to go with the theme's icons.
#pragma once

#include "engine/ui/image.h"

namespace lumbreck {

/// In the order of the tabs.
enum class CustomizerTab { Driver, Face, Body, Hair, Clothes, Uniform, Beard };

ui::SpritePtr tabIcon(CustomizerTab tab);

}  // namespace lumbreck
