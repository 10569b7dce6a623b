#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class GameObject;
class ParticleSystem;

// The light a dancer's hand draws through the air: a trail, with sparkles on the best jumps. It
// sits on the hand-trail template, one copy under each hand.
class MiniGame_Dance_HandTrail : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "Effects/HandTrail";

    // Trail and sparkles hidden, the sparkles stopped.
    void Hide();
    // The trail alone.
    void ShowTrailOnly();
    // The trail with its sparkles playing; the sparkles play even when there is no trail.
    void ShowTrailWithFx();

    Handle<GameObject> m_trail;
    Handle<ParticleSystem> m_fx;

private:
    void ShowTrail();
    void SetFxPlaying(bool playing);
};
