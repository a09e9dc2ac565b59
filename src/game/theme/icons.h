// The drawn icons. Each is made on first use and kept for the run.
#pragma once

#include "engine/ui/image.h"

namespace lumbreck::ui {
class Shape;
}

namespace lumbreck::theme {

/// All are white, to be tinted, except the first three.
// clang-format off
enum class Icon {
  Coin, GoldStar, Hand,
  Star, Lock, Play, Pause, Home, Restart, Next, Back, Undo, Gear, Sound, Muted, Music, Vibration, Video, Close, Check,
  Plus, Minus, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, ChevronLeft, ChevronRight, ChevronUp, ChevronDown, Hint,
  Info, Warning, Clock, Globe, Share, Shield, Power, Person, Train, Door, Flag, Trophy, Grid, Drop, Dice, Eye
};
// clang-format on
inline constexpr int kIconCount = static_cast<int>(Icon::Eye) + 1;

ui::SpritePtr icon(Icon which);
/// Its outline in a box of 100 × 100, for painting into other pictures.
ui::Shape iconShape(Icon which);

}  // namespace lumbreck::theme
