#pragma once

// The keys the game and its development aids read. Escape is the device's back key.
enum class EKeyCode { Escape, F1, F6, F12 };

inline constexpr int KeyCodeCount = 4;
