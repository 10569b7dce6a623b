/*
 * Builds by hand the part of the menu that level ends use, as one canvas with a layer for each
 * piece, and returns plain pointers into it. The scene owns the objects, so the pointers hold only
 * as long as the scene does.
 */
#include "support/game/TestMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameMainUIManager.h"
#include "flow/GuideUI.h"
#include "flow/StarUI.h"
#include "meta/CurrencyUI.h"
#include "meta/StorylineUI.h"

namespace {
// Stretched over its parent, so that each layer fills the canvas.
GameObject& Layer(const char* name, Transform& parent)
{
    GameObject& layer = GameObject::CreateUI(name, &parent);
    UiFactory::Stretch(*layer.GetRectTransform());
    return layer;
}
}  // namespace

TestMenu TestMenu::Build()
{
    TestMenu menu;
    GameObject& canvas = GameObject::CreateUI("MainCanvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    menu.manager = &canvas.AddComponent<GameMainUIManager>();
    Layer("BaseUI", canvas.GetTransform());

    GameObject& starRoot = Layer("StarUI", canvas.GetTransform());
    menu.stars = &starRoot.AddComponent<StarUI>();
    // The root is assigned before Hide is called, and likewise before Show on the coins below.
    menu.stars->m_root = Handle<GameObject>(Layer("Root", starRoot.GetTransform()));
    menu.stars->Hide();
    GameObject& coinRoot = Layer("CurrencyUI", canvas.GetTransform());
    menu.coins = &coinRoot.AddComponent<CurrencyUI>();
    menu.coins->m_root = Handle<GameObject>(Layer("Root", coinRoot.GetTransform()));
    menu.coins->Show();

    GameObject& guide = Layer("GuideUI", canvas.GetTransform());
    menu.guide = &guide.AddComponent<GuideUI>();
    // The card comes from the registered template, hence the need to register templates first.
    GameObject* card = Object::Instantiate(*PrefabRegistry::Find(StorylineUI::TEMPLATE_PATH), &guide.GetTransform());
    menu.story = card->GetComponent<StorylineUI>();
    // Links the card to the tutorial layer and that layer to the manager, completing the chain
    // from the manager down to the card.
    menu.guide->m_storyUIs = Handle<StorylineUI>(menu.story);
    menu.manager->m_guideUI = Handle<GuideUI>(menu.guide);
    return menu;
}
