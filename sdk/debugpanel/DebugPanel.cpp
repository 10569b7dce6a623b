/*
 * Keeps the debug options and the open handlers in one shared state that the game fills and the
 * overlay reads. Options are found by name across all groups, and each add or group removal raises
 * a revision number by which the overlay notices that its list is stale. Invoke and SetInt check
 * the option's kind first, then call a copy of its function, since that function may change the
 * very list it came from.
 */
#include "sdk/debugpanel/DebugPanel.h"
#ifdef GAME_DEBUG_TOOLS

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

struct DebugPanelState {
    std::vector<DebugOption> options;
    std::vector<std::pair<std::string, std::function<void()>>> openHandlers;
    int revision = 0;
};

// The state is created on first use, so options can be registered even while other static objects
// are still being initialised.
DebugPanelState& State()
{
    static DebugPanelState state;
    return state;
}

// The pointer leads into the vector, so it holds only until the next add, removal or reset.
DebugOption* FindOption(const std::string& name)
{
    auto& options = State().options;
    const auto found = std::find_if(options.begin(), options.end(), [&](const DebugOption& option) { return option.name == name; });
    return found != options.end() ? &*found : nullptr;
}

void Add(DebugOption option)
{
    // A replacement keeps its place in the list but takes over the new group, kind and functions,
    // so a name can change from a number to an action.
    if (DebugOption* existing = FindOption(option.name)) {
        *existing = std::move(option);
    } else {
        State().options.push_back(std::move(option));
    }
    ++State().revision;
}

// A name that exists with the other kind counts as missing: Invoke on a number logs a warning and
// runs nothing.
DebugOption* FindOfKind(const std::string& operation, const std::string& name, EDebugOptionKind kind)
{
    DebugOption* option = FindOption(name);
    if (option == nullptr || option->kind != kind) {
        Log::Warning("DebugPanel->" + operation + ": no option \"" + name + "\" of that kind");
        return nullptr;
    }
    return option;
}

}  // namespace

void DebugPanel::AddAction(const std::string& group, const std::string& name, std::function<void()> fn)
{
    Add({group, name, EDebugOptionKind::Action, std::move(fn), {}, {}});
}

void DebugPanel::AddInt(const std::string& group, const std::string& name, std::function<int()> getter,
                        std::function<void(int)> setter)
{
    Add({group, name, EDebugOptionKind::Int, {}, std::move(getter), std::move(setter)});
}

void DebugPanel::RemoveGroup(const std::string& group)
{
    std::erase_if(State().options, [&](const DebugOption& option) { return option.group == group; });
    // Raised even when the group had no options, which costs the overlay one rebuild at most.
    ++State().revision;
}

bool DebugPanel::Invoke(const std::string& name)
{
    DebugOption* option = FindOfKind("Invoke", name, EDebugOptionKind::Action);
    if (option == nullptr) {
        return false;
    }
    // A copy: the action may replace or remove its own option.
    const std::function<void()> action = option->action;
    action();
    return true;
}

bool DebugPanel::SetInt(const std::string& name, int value)
{
    DebugOption* option = FindOfKind("SetInt", name, EDebugOptionKind::Int);
    if (option == nullptr) {
        return false;
    }
    // Copied for the same reason as the action in Invoke: the setter may register its own option
    // anew.
    const std::function<void(int)> setter = option->setter;
    setter(value);
    return true;
}

// The result is null for an unknown name and must not be kept across changes to the options.
const DebugOption* DebugPanel::Find(const std::string& name) { return FindOption(name); }

// Collects the groups in order of first appearance, then copies each group's options in turn.
// Options added as A/x, B/y, A/z come out as A/x, A/z, B/y, so each group forms one block under
// one title.
std::vector<DebugOption> DebugPanel::Options()
{
    std::vector<DebugOption> ordered;
    std::vector<std::string> groups;
    for (const DebugOption& option : State().options) {
        if (std::find(groups.begin(), groups.end(), option.group) == groups.end()) {
            groups.push_back(option.group);
        }
    }
    for (const std::string& group : groups) {
        std::copy_if(State().options.begin(), State().options.end(), std::back_inserter(ordered),
                     [&](const DebugOption& option) { return option.group == group; });
    }
    return ordered;
}

int DebugPanel::Revision() { return State().revision; }

// Leaves the revision alone, because a handler is not part of the displayed list.
void DebugPanel::AddOpenHandler(const std::string& name, std::function<void()> fn)
{
    auto& handlers = State().openHandlers;
    const auto found = std::find_if(handlers.begin(), handlers.end(), [&](const auto& handler) { return handler.first == name; });
    if (found != handlers.end()) {
        found->second = std::move(fn);
    } else {
        handlers.emplace_back(name, std::move(fn));
    }
}

void DebugPanel::NotifyOpened()
{
    // A copy: a handler may register further handlers.
    const auto handlers = State().openHandlers;
    // Handlers added during this loop first run at the next opening.
    for (const auto& handler : handlers) {
        handler.second();
    }
}

void DebugPanel::Reset() { State() = DebugPanelState{}; }

#endif
