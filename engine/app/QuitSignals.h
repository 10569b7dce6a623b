#pragma once

// SIGINT and SIGTERM as a request to quit: the engine then saves and quits at the end of the frame,
// as it does when a window is closed. A second signal ends the process at once, for a run that no
// longer steps. The windowed engine needs none of this: the window system turns both into a close.
class QuitSignals {
public:
    static void Install();
    [[nodiscard]] static bool Received();  // since Install
};
