#include "minigames/dance/MiniGame_Dance_HandTrail.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/GameObject.h"

void MiniGame_Dance_HandTrail::Hide()
{
    if (!m_trail) {
        return;
    }
    m_trail->SetActive(false);
    SetFxPlaying(false);
}

void MiniGame_Dance_HandTrail::ShowTrailOnly()
{
    if (!m_trail) {
        return;
    }
    ShowTrail();
    SetFxPlaying(false);
}

void MiniGame_Dance_HandTrail::ShowTrailWithFx()
{
    if (m_trail) {
        ShowTrail();
    }
    SetFxPlaying(true);
}

// A trail shown again starts afresh where the hand is now, not with a streak from where it was
// last hidden.
void MiniGame_Dance_HandTrail::ShowTrail()
{
    if (m_trail->IsActiveSelf()) {
        return;
    }
    if (Trail* trail = m_trail->GetComponent<Trail>()) {
        trail->Clear();
    }
    m_trail->SetActive(true);
}

void MiniGame_Dance_HandTrail::SetFxPlaying(bool playing)
{
    if (!m_fx) {
        return;
    }
    m_fx->GetGameObject().SetActive(playing);
    if (playing) {
        m_fx->Play(true);
    } else {
        m_fx->Stop(true);
    }
}
