// The keys that the game can ask about.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumbreck {

/// `Escape` is also a phone's back key.
// clang-format off
enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Escape, Space, Enter, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::Control) + 1;

/// The key with that enumerator's name, in any case.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace lumbreck
