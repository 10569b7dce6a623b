#pragma once
#include <functional>
#include <string>

enum class EDebugOptionKind { Action, Int };

// One entry of the debug panel: a button that runs `action`, or a number read by `getter` and
// written by `setter`. Names are unique across the panel; groups only order and title the list.
struct DebugOption {
    std::string group;
    std::string name;
    EDebugOptionKind kind = EDebugOptionKind::Action;
    std::function<void()> action;
    std::function<int()> getter;
    std::function<void(int)> setter;
};
