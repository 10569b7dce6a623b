#include "flow/StarUI.h"

#include "engine/scene/GameObject.h"

void StarUI::SetRootActive(bool active)
{
    if (m_root) {
        m_root->SetActive(active);
    }
}
