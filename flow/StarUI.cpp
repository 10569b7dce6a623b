/*
 * Counts the player's stars up on screen as new ones fly in and land. AddStar shows the counter
 * and starts the StarFly routine, which launches the stars one at a time; each landing raises a
 * shared count and rewrites the number. When the last wait is over, the routine hides the counter
 * and runs the callback. The new stars must already be in the stored total, as the routine
 * subtracts them to find where the counting starts.
 */
#include "flow/StarUI.h"

#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/LeadBoardManager.h"
#include "framework/Widget/TemplateUi.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <string>

namespace {
constexpr Vector2 PillSize{200.f, 76.f};
constexpr Vector2 PillPosition{130.f, -70.f};  // from the top-left corner
constexpr Vector2 StarSize{56.f, 56.f};
}  // namespace

// The leaderboard counts the player's stars the same way.
int StarUI::GetAllStars() { return LeadBoardManager::GetAllStars(); }

void StarUI::Start()
{
    ShowStars(GetAllStars());
    Hide();
}

void StarUI::AddStar(int addStar, Transform* target, std::function<void()> callback)
{
    Show();
    // Held as a handle because the routine outlives this call and the target may be destroyed
    // between launches.
    Handle<Transform> parent(target != nullptr ? target : m_starFlyOrigin.Get());
    StartRoutine(StarFly(std::max(addStar, 0), parent, std::move(callback)));
}

Routine StarUI::StarFly(int addStar, Handle<Transform> parent, std::function<void()> callback)
{
    co_await WaitFrame();
    // With a total of 12 and 3 new stars the record is 9, and the landings show 10, 11 and 12.
    const int record = GetAllStars() - addStar;
    // Shared with the tweens' completions, which raise it later, outside this loop.
    const auto landed = std::make_shared<int>(0);
    for (int i = 0; i < addStar; ++i) {
        if (parent) {
            LaunchStar(*parent, landed, record);
        } else {
            Log::Warning("StarUI->StarFly: the stars' parent is gone; star " + std::to_string(i + 1) + " does not fly");
        }
        co_await WaitSeconds(LaunchInterval);
    }
    // For 3 stars the launches take 0.9 s and this wait 1.4 s, so the counter hides at about 2.3
    // s; the last star, launched at 0.6 s, lands at about 1.4 s.
    co_await WaitSeconds(static_cast<float>(addStar) * LaunchInterval + HideDelay);
    Hide();
    if (auto done = callback) {
        done();
    }
}

void StarUI::LaunchStar(Transform& parent, const std::shared_ptr<int>& landed, int record)
{
    const auto prefab = PrefabRegistry::Find(STAR_TEMPLATE);
    GameObject* star = prefab ? Object::Instantiate(*prefab, &parent) : nullptr;
    if (star == nullptr || !m_starFlyOrigin || !m_starFlyTarget) {
        Log::Error("StarUI->LaunchStar: no star to fly (\"" + STAR_TEMPLATE + "\", origin or target missing)");
        return;
    }
    Transform& flying = star->GetTransform();
    // A world position, so the star starts at the origin whatever parent it was given.
    flying.SetPosition(m_starFlyOrigin->GetPosition());
    flying.SetLocalScale(Vector3(StartScale));
    Tween::Scale(flying, 1.f, FlyTime).SetEase(Ease::InCubic);
    // The star hangs under a parent that may be destroyed in mid-flight, so the landing checks
    // this handle first.
    Handle<GameObject> arrived(star);
    Tween::Move(flying, m_starFlyTarget->GetPosition(), FlyTime)
        .SetEase(Ease::InCubic)
        .SetOwner(*this)
        .OnComplete([this, landed, record, arrived] {
            SoundManagerPlayer::PlayEffect("Audio/coin");
            ++*landed;
            ShowStars(record + *landed);
            if (arrived) {
                arrived->SetActive(false);
            }
        });
}

void StarUI::SetRootActive(bool active)
{
    if (m_root) {
        m_root->SetActive(active);
    }
}

void StarUI::ShowStars(int stars)
{
    if (m_star) {
        m_star->SetText(std::to_string(stars));
    }
}

StarUI& BuildStarUI(BuildContext& context, Transform& parent)
{
    GameObject& object = context.CreateUI("StarUI", &parent);
    UiFactory::Stretch(*object.GetRectTransform());
    auto& counter = object.AddComponent<StarUI>();
    // Hiding switches off this child only, so the object that holds the component, and the fly
    // origin beside it, stay active.
    GameObject& root = context.CreateUI("Root", &object.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    counter.m_root = Handle<GameObject>(root);

    const TemplateUi::Counter pill = TemplateUi::CounterPill(root.GetTransform(), Vector2(0.f, 1.f), PillPosition, PillSize);
    TemplateUi::Label(pill.icon.GetTransform(), "Mark", "\u2605", 52, TemplateUi::White, Vector2(0.f), StarSize);
    counter.m_starFlyTarget = Handle<Transform>(pill.icon.GetTransform());
    counter.m_star = Handle<Text>(pill.number);

    GameObject& origin = context.CreateUI("FlyOrigin", &object.GetTransform());
    TemplateUi::Place(origin, Vector2(0.5f), Vector2(0.f, 120.f), Vector2(10.f));
    counter.m_starFlyOrigin = Handle<Transform>(origin.GetTransform());
    return counter;
}

GameObject& BuildFlyStar(BuildContext& context)
{
    GameObject& root = context.CreateUI("Star");
    TemplateUi::Place(root, Vector2(0.5f), Vector2(0.f), StarSize);
    TemplateUi::Label(root.GetTransform(), "Mark", "\u2605", 60, TemplateUi::Gold, Vector2(0.f), StarSize);
    return root;
}
