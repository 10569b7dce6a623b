#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

class BuildContext;
class GameObject;
class Text;
class Transform;

// The star counter of the persistent menu: the sum of the player's best stars, to which the new
// stars of a won level fly. It shows only during a flight and on the screens that show the stars.
class StarUI : public Component {
public:
    static inline const std::string STAR_TEMPLATE = "Effects/Star";
    static constexpr float LaunchInterval = 0.3f;
    static constexpr float FlyTime = 0.8f;
    static constexpr float StartScale = 2.5f;
    static constexpr float HideDelay = 0.5f;  // after the last star's share of the flight

    [[nodiscard]] static StarUI* Instance() { return m_instance.Get(); }
    // The best stars of every level from 1 to the current one (a replay aside).
    [[nodiscard]] static int GetAllStars();

    void Awake() override { m_instance = Handle<StarUI>(this); }
    void Start() override;

    // Flies `addStar` new stars (their best stars already stored) to the counter under `target`
    // (none: the counter's own origin); the callback runs once the counter has hidden again.
    void AddStar(int addStar, Transform* target = nullptr, std::function<void()> callback = nullptr);
    void Show() { SetRootActive(true); }
    void Hide() { SetRootActive(false); }

    Handle<GameObject> m_root;
    Handle<Transform> m_starFlyTarget;  // the counter's icon, where the stars land
    Handle<Transform> m_starFlyOrigin;  // where the stars start, and their default parent
    Handle<Text> m_star;

private:
    Routine StarFly(int addStar, Handle<Transform> parent, std::function<void()> callback);
    void LaunchStar(Transform& parent, const std::shared_ptr<int>& landed, int record);
    void SetRootActive(bool active);
    void ShowStars(int stars);

    static inline Handle<StarUI> m_instance;
};

// The counter under `parent`: a pill at the top left with the star icon and the total.
StarUI& BuildStarUI(BuildContext& context, Transform& parent);
// The template "Effects/Star": one gold star.
GameObject& BuildFlyStar(BuildContext& context);
