#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class BuildContext;
class GameObject;
class Transform;

// The flight of the coin images of "Effects/Cions": one coin launches per frame, in random order,
// each after a random delay, and moves to the target in 0.7 s; the effect removes itself once the
// last one has landed.
class FlyCoin : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "Effects/Cions";
    static constexpr int CoinCount = 8;
    static constexpr float FlyTime = 0.7f;
    static constexpr float MinDelay = 0.15f;
    static constexpr float MaxDelay = 0.8f;

    void Awake() override;

    // The launch sequence toward a world position. Its first launch runs at once, so
    // FirstFlytoTime is known as soon as the sequence has started.
    Routine FlyCoinMethod(Vector3 target);

    std::vector<Handle<Transform>> coins;
    float FirstFlytoTime = 0.f;  // when the first launched coin lands, from the launch
    std::function<void()> FlyEnd;

private:
    void Launch(Transform& coin, Vector3 target, float delay);

    std::vector<int> indexs;
    int flyCount = 0;
    std::vector<float> timers;
    bool first = false;
};

// The template "Effects/Cions": eight gold coins around its centre.
GameObject& BuildFlyCoins(BuildContext& context);
