#include "minigames/photoshoot/PhotoCameraLook.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

void PhotoCameraLook::Start() { FindTarget(); }

void PhotoCameraLook::LateUpdate()
{
    if (!m_Target) {
        FindTarget();  // the dancer is built by the photoshoot's own start
    }
    if (m_Camera && m_Target) {
        m_Camera->LookAt(m_Target->GetPosition(), Vector3(0.f, 1.f, 0.f));
    }
}

// The photoshoot's own dancer first: another scene may show a dancer with a bone of that name.
void PhotoCameraLook::FindTarget()
{
    if (const MiniGame_Photoshoot* game = MiniGame_Photoshoot::Instance(); game != nullptr && game->RootBone() != nullptr) {
        m_Target = Handle<Transform>(game->RootBone());
    } else if (GameObject* bone = GameObject::Find(MiniGame_Photoshoot::RootBoneName)) {
        m_Target = Handle<Transform>(bone->GetTransform());
    }
}
