#include "game/RigFixture.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "engine/math/Quat.h"
#include "dancer/DescendantSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
TestWorldOptions OnGameContent(bool rendering)
{
    TestWorldOptions options;
    options.content = GameContent();
    options.registerGame = true;
    options.rendering = rendering;
    return options;
}

GameObject& Figure(const char* path, const char* name)
{
    GameObject* figure = Object::Instantiate(*PrefabRegistry::Find(path));
    figure->SetName(name);
    return *figure;
}


// The bone each anchor node stands for.
std::string BoneOf(const IKRootBase& target)
{
    static const std::map<std::string, std::string, std::less<>> bones{
        {"leftFoot", "Bip001 L Foot"}, {"rightFoot", "Bip001 R Foot"}, {"leftHand", "Bip001 L Hand"},
        {"rightHand", "Bip001 R Hand"}, {"head", "Bip001 Head"},       {"pelvis", "Bip001 Pelvis"}};
    return bones.at(target.GetGameObject().GetName());
}

Vector3 Flat(Vector3 point) { return {point.x, point.y, 0.f}; }  // the dancer stands at z 0, facing +z
}  // namespace

RigFixture::RigFixture(bool rendering) : m_world(std::make_unique<TestWorld>(OnGameContent(rendering)))
{
    m_character = Object::Instantiate<Character>(*PrefabRegistry::Find("girlModel/girl_character"));
    m_base = &Figure("girlModel/girl_pose_origin", "BasePose");
    m_start = &Figure("girlModel/girl_pose_origin", "OriginPose");
    m_end = &Figure("girlModel/girl_pose_target", "PoseGirl");
    Bone(*m_start, "Bip001 L UpperArm").SetLocalRotation(Quat::Euler(0.f, 0.f, 80.f));
    Bone(*m_start, "Bip001 R UpperArm").SetLocalRotation(Quat::Euler(0.f, 0.f, -80.f));
    Bone(*m_end, "Bip001 L UpperArm").SetLocalRotation(Quat::Euler(0.f, 0.f, -60.f));
    Bone(*m_end, "Bip001 R UpperArm").SetLocalRotation(Quat::Euler(0.f, 0.f, 60.f));
    Bone(*m_end, "Bip001 R Thigh").SetLocalRotation(Quat::Euler(-70.f, 0.f, 20.f));
    Bone(*m_end, "Bip001 R Calf").SetLocalRotation(Quat::Euler(110.f, 0.f, 0.f));
    Bone(*m_end, "Bip001 Neck").SetLocalRotation(Quat::Euler(0.f, 0.f, 25.f));
    Bone(*m_end, "Bip001 Pelvis").SetLocalPosition({0.12f, -0.05f, 0.f});
    m_root = &GameObject::Create("PoseRoot");
    m_pelvisRoot = &GameObject::Create("PelvisRoot", &m_root->GetTransform());
    GameObject::Create("AnchorCtlUIManager").AddComponent<AnchorCtlUIManager>();
    m_hooks = &GameObject::Create("LevelHooks");
    Character::OnCheckIgnoreAnchor.Set(*m_hooks, [this](EAnchorUIType type) { return allowed(static_cast<int>(type)); });
    AnchorCtlUI::OnCheckIgnoreAnchor.Set(*m_hooks, [this](EAnchorUIType type) { return allowed(static_cast<int>(type)); });
    const auto identity = [](Vector3 position) { return position; };
    IKTargetRoot::OnAlignMoveRange.Set(*m_hooks, identity);
    IKTargetHeadRoot::OnAlignMoveRange.Set(*m_hooks, identity);
    IKTargetPelvisRoot::OnAlignMoveRange.Set(*m_hooks, identity);
    IKTargetHeadRoot::OnGetRotAngle.Set(*m_hooks, [] { return 0.f; });
    IKTargetHeadRoot::OnGetRotAxis.Set(*m_hooks, [] { return Vector3(0.f, 1.f, 0.f); });
    IKTargetPelvisRoot::OnLevelWinType.Set(*m_hooks, [this] { return m_character->m_winType; });
    m_world->Step();
}

RigFixture::~RigFixture() = default;

Transform& RigFixture::Bone(GameObject& figure, std::string_view name)
{
    Transform* bone = FindDescendant(figure.GetTransform(), name);
    EXPECT_NE(bone, nullptr) << name;
    return *bone;
}

void RigFixture::Init()
{
    m_character->Init(*m_start, *m_end, *m_base, m_root->GetTransform(), m_pelvisRoot->GetTransform(), Quat::Identity);
}

Vector3 RigFixture::Goal(IKRootBase& target) const
{
    const Vector3 endPelvis = Flat(Bone(*m_end, "Bip001 Pelvis").GetPosition());
    if (target.GetGameObject().GetName() == "pelvis") {
        return endPelvis;
    }
    const Vector3 pelvisNode = Flat(m_character->GetPelvisFlag()->GetTransform().GetPosition());
    return pelvisNode + Flat(Bone(*m_end, BoneOf(target)).GetPosition()) - endPelvis;
}

Vector3 RigFixture::Start(IKRootBase& target) const
{
    const Vector3 startPelvis = Flat(Bone(*m_start, "Bip001 Pelvis").GetPosition());
    if (target.GetGameObject().GetName() == "pelvis") {
        return startPelvis;
    }
    const Vector3 pelvisNode = Flat(m_character->GetPelvisFlag()->GetTransform().GetPosition());
    return pelvisNode + Flat(Bone(*m_start, BoneOf(target)).GetPosition()) - startPelvis;
}

void RigFixture::MoveTowardsGoal(IKRootBase& target, float shareLeft)
{
    if (!target.Draged()) {
        target.OnBeginDrag();
    }
    const Vector3 goal = Goal(target);
    target.GetTransform().SetPosition(goal + (Start(target) - goal) * shareLeft);
    m_world->Step();
}
