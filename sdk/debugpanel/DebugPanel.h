#pragma once
#ifdef GAME_DEBUG_TOOLS
#include "sdk/debugpanel/DebugOption.h"

#include <functional>
#include <string>
#include <vector>

// The development build's option container: the game adds actions and numbers by group; the
// overlay (DebugPanelOverlay) lists them. Adding a name again replaces that option in place, so a
// scene that registers its options on every load keeps one copy. Only compiled with
// GAME_DEBUG_TOOLS, so no release build can run an option.
class DebugPanel {
public:
    static void AddAction(const std::string& group, const std::string& name, std::function<void()> fn);
    static void AddInt(const std::string& group, const std::string& name, std::function<int()> getter,
                       std::function<void(int)> setter);
    static void RemoveGroup(const std::string& group);

    // Runs the action, or writes the number, of that name; false (and logged) when there is none
    // of that kind.
    static bool Invoke(const std::string& name);
    static bool SetInt(const std::string& name, int value);
    [[nodiscard]] static const DebugOption* Find(const std::string& name);

    // In groups' first-added order, each group's options in the order added.
    [[nodiscard]] static std::vector<DebugOption> Options();
    // Changes each time an option is added or removed, so the overlay knows to rebuild.
    [[nodiscard]] static int Revision();

    // Run each time the panel opens (a list rebuilt from the game's state, e.g. the level picker);
    // a handler of the same name replaces the earlier one.
    static void AddOpenHandler(const std::string& name, std::function<void()> fn);
    static void NotifyOpened();

    static void Reset();  // a fresh process: no options, no handlers
};
#endif
