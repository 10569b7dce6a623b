#include "meta/StageSelectPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonWiring.h"

void StageSelectPopup::Start() { WireButton(m_Exit, *this, &StageSelectPopup::OnExitButton); }

void StageSelectPopup::OnExitButton()
{
    if (!m_closed.Take()) {
        return;
    }
    if (ExitStageUI) {
        ExitStageUI();
    }
    OnStageUIClose.Invoke();
    GetGameObject().SetActive(false);
    Object::Destroy(GetGameObject());
}
