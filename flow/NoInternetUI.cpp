/*
 * Wires both buttons to Hide, which deactivates the notice instead of destroying it.
 */
#include "flow/NoInternetUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonWiring.h"

void NoInternetUI::Start()
{
    WireButton(m_okButton, *this, &NoInternetUI::Hide);
    WireButton(m_bgButton, *this, &NoInternetUI::Hide);
}

void NoInternetUI::Hide() { GetGameObject().SetActive(false); }
