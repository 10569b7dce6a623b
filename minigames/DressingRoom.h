#pragma once

// Whether the dressing room is on screen over a level: a mini-game waits for it to close before
// its own screen begins.
[[nodiscard]] bool IsDressingRoomShowing();

// The room is on screen, or the menu's dressing-room guide is about to open it over the level.
[[nodiscard]] bool IsDressingRoomOpenOrOpening();
