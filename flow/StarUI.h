#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class GameObject;

// The star counter of the persistent menu, shown during a star flight and by the screens that
// show the player's stars (the leaderboard, the stage map).
class StarUI : public Component {
public:
    [[nodiscard]] static StarUI* Instance() { return m_instance.Get(); }

    void Awake() override { m_instance = Handle<StarUI>(this); }

    void Show() { SetRootActive(true); }
    void Hide() { SetRootActive(false); }

    Handle<GameObject> m_root;

private:
    void SetRootActive(bool active);

    static inline Handle<StarUI> m_instance;
};
