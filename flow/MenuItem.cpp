/*
 * Fills and runs one item tile: Init writes an item's data into the widgets that BuildMenuItem
 * created, and a tap reports the item's id through the callback. The click listener follows the
 * enabled state, added in OnEnable and removed in OnDisable. A tap does not mark the tile itself;
 * whoever holds the tiles has to pass the chosen id to OnSelected on each, which also clears the
 * earlier mark.
 */
#include "flow/MenuItem.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "framework/Widget/TemplateUi.h"
#include "services/config/Items.h"

namespace Game {

namespace {
constexpr Vector2 TileSize{200.f, 200.f};
constexpr Vector2 IconSize{150.f, 150.f};
constexpr Vector2 SparkleSize{60.f, 60.f};
constexpr Vector2 SparklePosition{70.f, 70.f};
constexpr Vector2 RingSize{212.f, 212.f};
constexpr Vector2 VideoButtonSize{150.f, 56.f};
constexpr Vector2 VideoButtonPosition{0.f, -78.f};
constexpr Color TileColor{1.f, 1.f, 1.f, 1.f};
constexpr Color RingColor{0.85f, 0.36f, 1.f, 0.55f};
constexpr Color SparkleColor{1.f, 0.92f, 0.45f, 0.9f};
constexpr const char* VideoLocation = "MakeShoeItem";
}  // namespace

void MenuItem::Init(const Items_Data& itemData, bool needRv, std::function<void(int)> onSelect)
{
    callback = std::move(onSelect);
    m_id = itemData.id;
    if (m_rvButton) {
        m_rvButton->GetGameObject().SetActive(needRv);
    }
    HandleWidgets::SetShown(selectedFlag, false);
    HandleWidgets::SetShown(particles, !itemData.makeshoe_show_fx);
    if (icon) {
        // An empty path skips the load and ends like a failed one: the warning is logged and a
        // null sprite is set, so a tile that is filled again does not keep its former icon.
        auto sprite = itemData.ui_path.empty() ? nullptr : Resources::Load<Sprite>(itemData.ui_path);
        if (sprite == nullptr) {
            Log::Warning("MenuItem->Init: no icon \"" + itemData.ui_path + "\" for item " + std::to_string(itemData.id));
        }
        icon->SetSprite(std::move(sprite));
    }
}

void MenuItem::Start() { GetTransform().SetLocalScale(Vector3(StartScale)); }

void MenuItem::OnEnable()
{
    if (Button* button = GetGameObject().GetComponent<Button>()) {
        // Registered under this tile as owner so OnDisable can remove it; otherwise every new
        // enable would add a listener, and one tap would report the id several times.
        button->OnClick().AddListener(*this, [this] { OnClick(); });
    }
    if (m_rvButton) {
        // Captures the button's handle rather than the tile and tests it when the reward arrives,
        // as the button may be gone by then. The reward only hides the button; it does not report
        // the item as selected.
        m_rvButton->OnRewardAdsSuccess = [rv = m_rvButton] {
            if (rv) {
                rv->GetGameObject().SetActive(false);
            }
        };
    }
}

void MenuItem::OnDisable()
{
    if (Button* button = GetGameObject().GetComponent<Button>()) {
        button->OnClick().RemoveListeners(*this);
    }
}

void MenuItem::OnClick()
{
    // Runs a copy, so a handler that calls Init on this tile can replace `callback` without
    // destroying the function being executed. An empty callback makes the tap do nothing.
    if (auto run = callback) {
        run(m_id);
    }
}

void MenuItem::OnSelected(int id) { HandleWidgets::SetShown(selectedFlag, id == m_id); }

GameObject& BuildMenuItem(BuildContext& context)
{
    GameObject& root = context.CreateUI("MenuItem");
    TemplateUi::Place(root, Vector2(0.5f), Vector2(0.f), TileSize);
    root.AddComponent<Image>().SetColor(TileColor);
    root.AddComponent<Button>();
    // At 212 against the tile's 200, the ring shows 6 on each side; built first, it stays beneath
    // the icon.
    Image& ring = TemplateUi::Box(root.GetTransform(), "SelectedFlag", RingColor, Vector2(0.f), RingSize);
    // Lets taps pass through to the tile's own button, as for the icon and sparkle below.
    ring.SetRaycastTarget(false);
    Image& itemIcon = TemplateUi::Box(root.GetTransform(), "Icon", TileColor, Vector2(0.f), IconSize);
    itemIcon.SetRaycastTarget(false);
    Image& sparkle = TemplateUi::Box(root.GetTransform(), "Particles", SparkleColor, SparklePosition, SparkleSize);
    sparkle.SetRaycastTarget(false);
    GameRvButton& video = BuildGameRvButton(context, root.GetTransform(), "RvButton", "FREE", VideoLocation,
                                            VideoButtonPosition, VideoButtonSize);
    auto& item = root.AddComponent<MenuItem>();
    item.selectedFlag = Handle<GameObject>(ring.GetGameObject());
    item.icon = Handle<Image>(itemIcon);
    item.particles = Handle<GameObject>(sparkle.GetGameObject());
    item.m_rvButton = Handle<GameRvButton>(video);
    return root;
}

}  // namespace Game
