#pragma once
#ifdef GAME_DEBUG_TOOLS
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

class Engine;
class GameObject;
class Text;

// The debug panel's list as interface objects on a canvas above the game (sorting order 20000),
// kept across scene loads: a title per group, a button per action and, per number, its value with
// "-" and "+" buttons. F1 shows and hides it; opening runs the panel's open handlers and rebuilds
// the list, and the list is rebuilt whenever the options change while it is shown.
class DebugPanelOverlay final : public EngineSystem {
public:
    static constexpr int SortingOrder = 20000;

    static DebugPanelOverlay& Install(Engine& engine, bool open);
    [[nodiscard]] static DebugPanelOverlay* Current();  // the running engine's, if installed

    explicit DebugPanelOverlay(bool open) : m_open(open) {}

    void OnAfterInput() override;

    void SetOpen(bool open);
    [[nodiscard]] bool IsOpen() const { return m_open; }
    [[nodiscard]] GameObject* Root() const { return m_root.Get(); }

private:
    struct NumberLabel {
        std::string name;
        Handle<Text> text;
    };

    void Build();
    void RefreshNumbers();

    bool m_open = false;
    bool m_openedHandled = false;  // the open handlers ran for this opening
    int m_builtRevision = -1;
    Handle<GameObject> m_root;
    std::vector<NumberLabel> m_numbers;
};
#endif
