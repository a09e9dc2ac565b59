// The check for dead ends: from every screen, taps must lead back to the main menu.
#pragma once

namespace lumbreck {

class Player;

/// Tries whatever is on the screen, likely controls first, until the menu's main panel is up. Throws if it never is.
void findWayToMainPanel(Player& player);

}  // namespace lumbreck
