// The controls that a finger could work just now, for players that know nothing about the screen they are on.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/ui/interface.h"

namespace lumbreck {

/// The object name of every button that ends the application.
inline constexpr std::string_view kConfirmQuitName = "ConfirmQuit";

bool confirmsQuitting(Vec2 point);
/// All that are enabled, on the screen and uncovered, but for those that quit.
std::vector<ui::VisibleElement> liveControls();
/// Whether the control's name contains one of these lower-case words.
bool isNamedLike(const ui::VisibleElement& control, std::initializer_list<std::string_view> words);

}  // namespace lumbreck
