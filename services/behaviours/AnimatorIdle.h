#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>

class Animator;

// Plays an idle variation now and then: once the idle state has looped past its end, the animator
// cross-fades to the variation, waits its clip's length and goes back to watching.
class AnimatorIdle : public Component {
public:
    std::string m_idleAnim;
    std::string m_idlePoseAnim;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Watch();
    void Observe();

    Handle<Animator> m_aniamtor;
    int m_index = 0;
    bool m_added = false;
    bool m_started = false;
};
