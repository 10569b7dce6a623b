/*
 * Runs the choice of one of three outfits. Showing the screen wires Next and the outfit buttons, a
 * tap stores the outfit with its hair and reveals Next, and Next passes the pair to the caller's
 * callback. ShowAuditionOufit has to run first, since the buttons get their listeners there.
 */
#include "meta/AuditionUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"

namespace {
// Paired by position with Models and OutfitButtons: index 1 selects outfit 10000038 with hair
// 30000004.
constexpr std::array<int, 3> Outfits{AuditionUI::oufit_01, AuditionUI::oufit_02, AuditionUI::oufit_03};
constexpr std::array<int, 3> Models{AuditionUI::model_01, AuditionUI::model_02, AuditionUI::model_03};

GameObject* SelectMark(const Handle<Button>& button)
{
    if (!button) {
        return nullptr;
    }
    Transform* mark = button->GetTransform().Find("select");
    return mark != nullptr ? &mark->GetGameObject() : nullptr;
}
}  // namespace

void AuditionUI::ShowAuditionOufit(std::function<void(int, int)> onComplete)
{
    SelectCompleteEvent = std::move(onComplete);
    m_nextClicked.Reset();
    HandleWidgets::SetShown(m_Next, false);
    WireButton(m_Next, *this, &AuditionUI::OnNext);
    LoadOufitSprite();
}

void AuditionUI::LoadOufitSprite()
{
    const auto buttons = OutfitButtons();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (!buttons[index]) {
            continue;
        }
        // Old listeners are dropped first, so a repeated call does not make one tap select twice.
        buttons[index]->OnClick().RemoveAllListeners();
        if (GameObject* mark = SelectMark(buttons[index])) {
            mark->SetActive(false);
        }
        buttons[index]->OnClick().AddListener(*this, [this, index] { Select(index); });
    }
}

void AuditionUI::Select(std::size_t index)
{
    const auto buttons = OutfitButtons();
    for (std::size_t other = 0; other < buttons.size(); ++other) {
        if (GameObject* mark = SelectMark(buttons[other])) {
            mark->SetActive(other == index);
        }
    }
    oufit_select = Outfits[index];
    model_select = Models[index];
    OnSelectOufit();
}

void AuditionUI::OnSelectOufit() { HandleWidgets::SetShown(m_Next, true); }

void AuditionUI::OnNext()
{
    // The screen stays for another half second after the first press, and the flag turns away
    // further presses in that time.
    if (!m_nextClicked.Take()) {
        return;
    }
    Log::Error("exit");
    if (SelectCompleteEvent) {
        SelectCompleteEvent(oufit_select, model_select);
    }
    Object::Destroy(GetGameObject(), DestroyDelay);
}
