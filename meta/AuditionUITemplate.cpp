/*
 * Builds the audition screen in code: a root with the AuditionUI component, a veil, the title
 * banner, three outfit cards and the Next button. The component's button handles are filled in
 * along the way, so it needs no lookup for them later. The selection marks are the exception:
 * AuditionUI finds each by its name under the card.
 */
#include "meta/AuditionUITemplate.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/AuditionUI.h"
#include "meta/PopupTemplate.h"
#include "framework/Widget/TemplateUi.h"

#include <array>
#include <string>

namespace {
// The dancer stands in the middle of the screen: the title keeps above her head and the cards
// below her feet, on a light veil that takes the taps meant for the level behind.
constexpr Color Veil{0.08f, 0.04f, 0.12f, 0.25f};
constexpr Vector2 TitleSize{640.f, 120.f};
constexpr Vector2 TitlePosition{0.f, -190.f};  // from the top centre, below the coin display
constexpr Vector2 CardSize{160.f, 190.f};
// Leaves a rim of the card visible around the picture: 15 at each side and 10.5 above and below.
constexpr Vector2 PictureSize{130.f, 169.f};
constexpr float CardSpacing = 190.f;
constexpr float CardsY = 245.f;  // from the bottom edge
// 176 by 206, so the mark shows 8 beyond the card on every side.
constexpr Vector2 MarkSize{CardSize.x + 16.f, CardSize.y + 16.f};
constexpr Vector2 TickSize{48.f, 48.f};
constexpr Vector2 NextSize{300.f, 96.f};
constexpr float NextY = 80.f;  // from the bottom edge
constexpr Color Card{0.98f, 0.93f, 0.97f, 1.f};
constexpr Color Mark{1.f, 0.8f, 0.2f, 1.f};
constexpr Color Banner{0.46f, 0.3f, 0.7f, 1.f};

// The object name of a card's button and the resource path of the sprite shown on it.
struct OutfitCard {
    const char* name;
    const char* picture;
};
constexpr std::array<OutfitCard, 3> Cards{{
    {"Oufit_01", "UI/Audition/cloth_039"},
    {"Oufit_02", "UI/Audition/cloth_038"},
    {"Oufit_03", "UI/Audition/cloth_040"},
}};

Button& BuildCard(Transform& parent, const OutfitCard& card, float x)
{
    Button& button = TemplateUi::ColouredButton(parent, card.name, "", Card, Vector2(0.f), CardSize);
    TemplateUi::Place(button.GetGameObject(), Vector2(0.5f, 0.f), Vector2(x, CardsY), CardSize);
    Transform& t = button.GetTransform();
    // The mark sits behind the card as a gold frame, with a tick at its corner.
    Image& mark = TemplateUi::Box(t, "select", Mark, Vector2(0.f), MarkSize);
    mark.GetRectTransform()->SetAsFirstSibling();
    // Half of the mark's 176 by 206 less 14 puts the tick's centre at (74, 89). With its half size
    // of 24 it reaches 10 past the mark's corner.
    Image& tick = TemplateUi::Box(mark.GetTransform(), "Tick", TemplateUi::Green, Vector2(MarkSize.x * 0.5f - 14.f, MarkSize.y * 0.5f - 14.f), TickSize);
    TemplateUi::Label(tick.GetTransform(), "Text", "OK", 26, TemplateUi::White, Vector2(0.f), TickSize);
    // Starts hidden; AuditionUI switches it on by the child name "select", so that name must stay
    // as it is and the mark must remain a direct child of the card.
    mark.GetGameObject().SetActive(false);
    Image& picture = TemplateUi::Box(t, "Picture", TemplateUi::White, Vector2(0.f), PictureSize);
    picture.SetSprite(Resources::Load<Sprite>(card.picture));
    return button;
}
}  // namespace

GameObject& BuildAuditionUI(BuildContext& context)
{
    GameObject& root = PopupTemplate::Root(context, "AuditionUI");
    auto& audition = root.AddComponent<AuditionUI>();
    Transform& t = root.GetTransform();
    TemplateUi::Backdrop(t, "Mask", Veil);

    Image& banner = TemplateUi::Box(t, "Banner", Banner, Vector2(0.f), TitleSize);
    TemplateUi::Place(banner.GetGameObject(), Vector2(0.5f, 1.f), TitlePosition, TitleSize);
    TemplateUi::Label(banner.GetTransform(), "Title", "AUDITION", 46, TemplateUi::White, Vector2(0.f, 22.f), Vector2(TitleSize.x, 56.f));
    TemplateUi::Label(banner.GetTransform(), "Hint", "Pick your first outfit", 30, TemplateUi::White, Vector2(0.f, -30.f), Vector2(TitleSize.x, 40.f));

    // In the same order as Cards, because AuditionUI ties each handle to an outfit id by position.
    // The cards land at x = -190, 0 and 190, which leaves 30 between neighbours of width 160.
    const std::array<Handle<Button>*, 3> outfits{&audition.m_oufit_01, &audition.m_oufit_02, &audition.m_oufit_03};
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        *outfits[i] = Handle<Button>(BuildCard(t, Cards[i], CardSpacing * (static_cast<float>(i) - 1.f)));
    }
    Button& next = TemplateUi::ColouredButton(t, "Next", "NEXT", TemplateUi::Pink, Vector2(0.f), NextSize);
    TemplateUi::Place(next.GetGameObject(), Vector2(0.5f, 0.f), Vector2(0.f, NextY), NextSize);
    // Nothing is chosen yet; AuditionUI shows the button after the first selection.
    next.GetGameObject().SetActive(false);
    audition.m_Next = Handle<Button>(next);
    return root;
}
