/*
 * Flies a handful of coins to a target in random order, then reports the end and removes itself.
 * Awake lists the coin indexes, FlyCoinMethod draws from that list and launches one coin per
 * frame, and Launch moves each coin and destroys it on landing. An object serves one flight, since
 * the list and flyCount are not reset.
 */
#include "meta/FlyCoin.h"

#include "engine/core/Random.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Widget/TemplateUi.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <array>

namespace {
constexpr Vector2 CoinSize{54.f, 54.f};
constexpr Color CoinRim{0.86f, 0.58f, 0.08f, 1.f};
// A loose handful: the coins start spread around the flight's origin.
constexpr std::array<Vector2, FlyCoin::CoinCount> CoinOffsets{{
    {0.f, 0.f}, {-40.f, 18.f}, {38.f, 24.f}, {-18.f, -36.f}, {30.f, -30.f}, {-52.f, -12.f}, {54.f, -4.f}, {6.f, 44.f},
}};
}  // namespace

void FlyCoin::Awake()
{
    indexs.clear();
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        indexs.push_back(i);
    }
}

Routine FlyCoin::FlyCoinMethod(Vector3 target)
{
    timers.clear();
    while (flyCount < static_cast<int>(coins.size()) && !indexs.empty()) {
        const int picked = Random::Range(0, static_cast<int>(indexs.size()));
        const int index = indexs[static_cast<std::size_t>(picked)];
        // A drawn index leaves the list, so no coin is launched twice.
        indexs.erase(indexs.begin() + picked);
        const float delay = Random::Range(MinDelay, MaxDelay);
        timers.push_back(delay);
        if (!first) {
            first = true;
            // Set once, from the first coin launched: its delay plus the flight time.
            FirstFlytoTime = delay + FlyTime;
        }
        if (Transform* coin = coins[static_cast<std::size_t>(index)].Get()) {
            Launch(*coin, target, delay);
        }
        ++flyCount;
        co_await WaitFrame();
    }
    const float longest = timers.empty() ? 0.f : *std::max_element(timers.begin(), timers.end());
    // Counted from after the last launch, so even a last coin with the longest delay has landed by
    // then.
    co_await WaitSeconds(longest + FlyTime);
    // Calls a copy, so the callback stays alive even if it replaces FlyEnd while running.
    if (auto end = FlyEnd) {
        end();
    }
    Object::Destroy(GetGameObject());
}

void FlyCoin::Launch(Transform& coin, Vector3 target, float delay)
{
    GameObject& coinObject = coin.GetGameObject();
    // Holds a handle because the coin may already be gone when the tween completes.
    Handle<GameObject> landed(coinObject);
    Tween::Move(coin, target, FlyTime).SetDelay(delay).SetEase(Ease::InCubic).OnComplete([landed] {
        SoundManagerPlayer::PlayEffect("Audio/coin");
        if (landed) {
            Object::Destroy(*landed.Get());
        }
    });
}

GameObject& BuildFlyCoins(BuildContext& context)
{
    GameObject& root = context.CreateUI("Cions");
    TemplateUi::Place(root, Vector2(0.5f), Vector2(0.f), Vector2(160.f));
    auto& flight = root.AddComponent<FlyCoin>();
    for (int i = 0; i < FlyCoin::CoinCount; ++i) {
        Image& rim = TemplateUi::Box(root.GetTransform(), "Coin" + std::to_string(i), CoinRim,
                                     CoinOffsets[static_cast<std::size_t>(i)], CoinSize);
        TemplateUi::Box(rim.GetTransform(), "Face", TemplateUi::Gold, Vector2(0.f), CoinSize - Vector2(12.f));
        // Only the rim is listed; the face is its child and travels with it.
        flight.coins.push_back(Handle<Transform>(rim.GetTransform()));
    }
    return root;
}
