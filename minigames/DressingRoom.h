#pragma once

// Whether the dressing room is on screen over a level: a mini-game waits for it to close before
// its own screen begins.
[[nodiscard]] bool IsDressingRoomShowing();
