#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Clips and controllers written inline as the JSON of their files.
std::shared_ptr<AnimationClip> ClipFromJson(std::string_view json, std::string name = "clip");
using ClipTable = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;
std::shared_ptr<AnimatorController> ControllerFromJson(std::string_view json, const ClipTable& clips);

// A clip that holds "Bone"'s local position x at `x` (one key) for `length` seconds.
std::shared_ptr<AnimationClip> HoldX(std::string name, float x, float length = 1.0f, std::string_view wrap = "Loop");
// A clip that moves "Bone"'s local position x from 0 to `length` over `length` seconds.
std::shared_ptr<AnimationClip> RampX(std::string name, float length, std::string_view wrap);

// A skinned mesh renderer on `object` whose one-triangle mesh has the named blend shapes.
SkinnedMeshRenderer& AddBlendShapeMesh(GameObject& object, const std::vector<std::string>& shapeNames);

// A dancer "Root" with the children "Bone" and "Arm" and an animator on the root, in a headless
// world; clips name the children.
class AnimatorTest : public ::testing::Test {
protected:
    [[nodiscard]] float X(const GameObject& object) const { return object.GetTransform().GetLocalPosition().x; }
    [[nodiscard]] float BoneX() const { return X(m_bone); }
    [[nodiscard]] float ArmX() const { return X(m_arm); }
    [[nodiscard]] AnimatorStateInfo Info(int layer = 0) const { return m_animator.GetCurrentAnimatorStateInfo(layer); }
    void Use(std::string_view controllerJson, const ClipTable& clips)
    {
        m_animator.SetController(ControllerFromJson(controllerJson, clips));
    }

    TestWorld m_world;
    GameObject& m_root = GameObject::Create("Root");
    GameObject& m_bone = GameObject::Create("Bone", &m_root.GetTransform());
    GameObject& m_arm = GameObject::Create("Arm", &m_root.GetTransform());
    Animator& m_animator = m_root.AddComponent<Animator>();
};

// A clip that holds "<path>"'s local position x at `x`.
std::shared_ptr<AnimationClip> HoldPathX(std::string name, std::string_view path, float x, float length = 1.0f);
