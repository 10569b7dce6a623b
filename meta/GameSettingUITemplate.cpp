/*
 * Builds the settings screen in code and hands its buttons to the components that use them.
 * BuildGameSettingUI creates the screen object, puts GameSettingUI and PrivacySettingsManager on
 * it, lays out the rows in a popup window and stores the buttons in handles. The click actions of
 * the settings buttons are not set here: GameSettingUI wires them in its Start, from these
 * handles.
 */
#include "meta/GameSettingUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/GameSettingUI.h"
#include "framework/Widget/TemplateUi.h"
#include "services/ads/PrivacySettingsManager.h"

#include <string>

namespace {
constexpr Vector2 WindowSize{600.f, 900.f};
// Switch rows go down from here by SwitchStep: row 0 lies at 270, row 1 at 150 and row 2 at 30.
// With switches 76 high, 44 units stay free between two rows.
constexpr float FirstSwitchY = 270.f;
constexpr float SwitchStep = -120.f;
constexpr float SwitchLabelX = -110.f;
constexpr Vector2 SwitchLabelSize{280.f, 70.f};
constexpr int SwitchLabelFontSize = 36;
constexpr float SwitchX = 170.f;
constexpr Vector2 SwitchSize{170.f, 76.f};
// A fourth switch row would fall at -90, on top of this button, so adding one means moving
// everything from here down.
constexpr float RateUsY = -100.f;
constexpr Vector2 WideButtonSize{380.f, 90.f};
// All three privacy buttons use this height. The wide one in the middle takes the same space as
// the two links, so showing it together with them needs a new layout.
constexpr float PrivacyY = -210.f;
constexpr Vector2 LinkSize{255.f, 80.f};
// The links sit at -135 and 135: 270 apart at a width of 255, which leaves a gap of 15.
constexpr float LinkX = 135.f;
constexpr int LinkFontSize = 26;
constexpr float CloseY = -340.f;
constexpr Color Clear{1.f, 1.f, 1.f, 0.f};

// A switch row: its name, and a button whose "ON" and "OFF" faces say how it stands.
Button& Switch(Transform& window, const std::string& name, const std::string& label, int row)
{
    const float y = FirstSwitchY + SwitchStep * static_cast<float>(row);
    Text& text = TemplateUi::Label(window, name + "Label", label, SwitchLabelFontSize, TemplateUi::Ink, Vector2(SwitchLabelX, y), SwitchLabelSize);
    text.SetAlignment(ETextAnchor::MiddleLeft);
    GameObject& toggle = GameObject::CreateUI(name, &window);
    TemplateUi::Place(toggle, Vector2(0.5f), Vector2(SwitchX, y), SwitchSize);
    toggle.AddComponent<Image>().SetColor(Clear);  // takes the taps; the faces draw
    Button& button = toggle.AddComponent<Button>();
    // The face names are also the child names by which GameSettingUI finds the marks directly
    // under the toggle, so renaming them here alone would stop the switch from changing its look.
    // std::pair turns both literals into const char*, which gives the two entries the single type
    // the list needs.
    for (const auto& [face, color] : {std::pair{"ON", TemplateUi::Green}, std::pair{"OFF", TemplateUi::Grey}}) {
        Image& box = TemplateUi::Box(toggle.GetTransform(), face, color, Vector2(0.f), SwitchSize);
        TemplateUi::Label(box.GetTransform(), "Text", face, 34, TemplateUi::White, Vector2(0.f), SwitchSize);
    }
    return button;
}

Button& LinkButton(Transform& window, const std::string& name, const std::string& label, float x, Vector2 size)
{
    Button& button = TemplateUi::ColouredButton(window, name, label, TemplateUi::Purple, Vector2(x, PrivacyY), size);
    // The result is used without a test, so ColouredButton has to give the button a Text child.
    button.GetGameObject().GetComponentInChildren<Text>(true)->SetFontSize(LinkFontSize);
    return button;
}

void BuildPrivacyButtons(GameObject& screen, Transform& window)
{
    auto& privacy = screen.AddComponent<PrivacySettingsManager>();
    privacy.btnPrivacySettings = Handle<Button>(LinkButton(window, "PrivacySettingsButton", "PRIVACY SETTINGS", 0.f, WideButtonSize));
    privacy.btnPrivacyPolicy = Handle<Button>(LinkButton(window, "PrivacyPolicyButton", "PRIVACY POLICY", -LinkX, LinkSize));
    privacy.btnTermsOfUse = Handle<Button>(LinkButton(window, "TermsOfUseButton", "TERMS OF USE", LinkX, LinkSize));
    // Until the publisher is set up none of them is known to apply.
    for (const Handle<Button>& button : {privacy.btnPrivacySettings, privacy.btnPrivacyPolicy, privacy.btnTermsOfUse}) {
        // Hides the button objects and leaves the component on the screen alone; a button that
        // turns out to apply has to be activated again.
        button->GetGameObject().SetActive(false);
    }
}
}  // namespace

GameSettingUI& BuildGameSettingUI(BuildContext& context, Transform& parent)
{
    GameObject& screen = context.CreateUI("GameSettingUI", &parent);
    UiFactory::Stretch(*screen.GetRectTransform());
    auto& settings = screen.AddComponent<GameSettingUI>();
    Transform& window = TemplateUi::PopupWindow(screen.GetTransform(), WindowSize, 0.f, "SETTINGS");
    // Looked up after PopupWindow has filled the screen. Without a child of this name BgBackBtn
    // stays empty and the background gets no button.
    if (Transform* mask = screen.GetTransform().Find("Mask")) {
        settings.BgBackBtn = Handle<Button>(mask->GetGameObject().AddComponent<Button>());
    }
    settings.BGM = Handle<Button>(Switch(window, "BGM", "MUSIC", 0));
    settings.SFX = Handle<Button>(Switch(window, "SFX", "SOUND", 1));
    settings.VibrationBtn = Handle<Button>(Switch(window, "VibrationBtn", "VIBRATION", 2));
    settings.RateUsBtn = Handle<Button>(TemplateUi::ColouredButton(window, "RateUsBtn", "RATE US", TemplateUi::Gold, Vector2(0.f, RateUsY),
                                                                   WideButtonSize));
    BuildPrivacyButtons(screen, window);
    settings.BackBtn = Handle<Button>(TemplateUi::ColouredButton(window, "BackButton", "CLOSE", TemplateUi::Pink, Vector2(0.f, CloseY)));
    // Hidden once the whole tree is built and the handles are filled, so the caller gets a
    // complete screen that just needs activating.
    screen.SetActive(false);
    return settings;
}
