/*
 * Looks the performer up once in Start, since the level creates the environment before her, then
 * copies her pelvis position every frame.
 */
#include "minigames/bigshow/BigShowLightParticle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"

void BigShowLightParticle::Start()
{
    BigShowLevel* level = BigShowLevel::Instance();
    BigShowModel* model = level != nullptr ? level->GetBigShowModel() : nullptr;
    bigShowModel = Handle<BigShowModel>(model);
    if (model == nullptr) {
        GetGameObject().SetActive(false);
    }
}

void BigShowLightParticle::Update()
{
    BigShowModel* model = bigShowModel.Get();
    Transform* pelvis = model != nullptr ? model->GetPelvis() : nullptr;
    if (pelvis == nullptr) {
        return;
    }
    const Vector3 follow = pelvis->GetPosition();
    Transform& transform = GetTransform();
    // With the pelvis at (1, 0.9, -3) and the light at height 4, the light moves to (1, 4, -3).
    transform.SetPosition(Vector3(follow.x, transform.GetPosition().y, follow.z));
}
