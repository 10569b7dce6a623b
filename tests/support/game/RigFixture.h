#pragma once
#include "TestWorld.h"
#include "engine/math/MathTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

class Character;
class GameObject;
class LevelBaseConfigData;
class LevelConfigData;
class IKRootBase;
class Transform;

// A dancer on the shipped model with the three pose skeletons of one pose: the base pose (arms
// out), a start pose (arms down) and an end pose (arms up, right knee bent, head tilted, pelvis
// shifted), a handle manager, and the level's hooks filled.
class RigFixture {
public:
    explicit RigFixture(bool rendering = false);
    ~RigFixture();

    TestWorld& World() { return *m_world; }
    Character& Girl() { return *m_character; }
    GameObject& StartPose() { return *m_start; }
    GameObject& EndPose() { return *m_end; }
    GameObject& BasePose() { return *m_base; }
    [[nodiscard]] static Transform& Bone(GameObject& figure, std::string_view name);

    // The level's rule: which anchors the player may drag (default all).
    std::function<bool(int anchorType)> allowed = [](int) { return true; };
    // The level's height band for dragged anchors (default none).
    std::function<Vector3(Vector3)> clamp = [](Vector3 position) { return position; };

    // Poses the figures as a pose level does for one of its poses: the base figure takes origin
    // controller 0, the start figure origin controller startIndex, the end figure the target pose;
    // the dancer, both posed figures and the anchor root turn to the level's facing; the figures
    // stand at offset; and the hooks answer for that level (allowed anchors, height band, turn).
    void PoseAs(const LevelConfigData& level, const LevelBaseConfigData& base, std::size_t startIndex, Vector3 offset = {});

    void Init();
    // The next pose of the same level, on the same nodes and handles.
    void InitNext();
    // Begins a drag on the target and puts its node at the given share of the way from its start
    // offset (1) to its goal (0), measured from the pelvis node; then runs a frame.
    void MoveTowardsGoal(IKRootBase& target, float shareLeft);
    [[nodiscard]] Vector3 Goal(IKRootBase& target) const;
    [[nodiscard]] Vector3 Start(IKRootBase& target) const;

private:
    std::unique_ptr<TestWorld> m_world;
    Character* m_character = nullptr;
    GameObject* m_start = nullptr;
    GameObject* m_end = nullptr;
    GameObject* m_base = nullptr;
    GameObject* m_root = nullptr;
    GameObject* m_pelvisRoot = nullptr;
    GameObject* m_hooks = nullptr;
};
