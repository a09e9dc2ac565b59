// The pieces of interface that belong to the game's services. Each is placed by its caller.
#pragma once

#include <optional>

#include "engine/ui/builder.h"

namespace lumbreck {

/// An arc that goes round, in real time.
ui::Node addSpinner(ui::Node parent, std::string name);

/// Adds the hidden privacy dialog over `canvas`, and returns its root: activate that to open it. From there the player
/// can change the answer given to the consent form.
ui::Node addPrivacyDialog(ui::Node canvas);

/// A button that promotes the two other games in turn; none while the settings name no store or no games.
std::optional<ui::Node> addPromotionButton(ui::Node parent);
/// Both of them side by side, at the bottom of a full-screen panel; on the same condition.
void addPromotionRow(ui::Node panel);

}  // namespace lumbreck
