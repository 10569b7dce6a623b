/*
 * Sets up a dancer and three pose figures in a headless world, without running a whole level, and
 * moves her anchors by placing their nodes directly. The constructor builds the scene and fills
 * the static hooks of the dancer classes with default answers; PoseAs then swaps in the figures'
 * poses and the rules of one configured level. Init hands the figures to the dancer, and only then
 * can Goal, Start and MoveTowardsGoal be used, since they read her pelvis anchor. The hooks are
 * shared static state, bound to this fixture's own hooks object.
 */
#include "game/RigFixture.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Quat.h"
#include "engine/resources/Resources.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"
#include "dancer/DescendantSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {
// The path has to be registered, so a world on the game content must exist before the first call.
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
    // at() throws for a node name outside the six anchors.
    return bones.at(target.GetGameObject().GetName());
}

Vector3 Flat(Vector3 point) { return {point.x, point.y, 0.f}; }  // the dancer stands at z 0, facing +z
}  // namespace

RigFixture::RigFixture(bool rendering) : m_world(std::make_unique<TestWorld>(GameWorldOptions(GameContent(), rendering)))
{
    m_character = Object::Instantiate<Character>(*PrefabRegistry::Find("girlModel/girl_character"));
    m_base = &Figure("girlModel/girl_pose_origin", "BasePose");
    m_start = &Figure("girlModel/girl_pose_origin", "OriginPose");
    m_end = &Figure("girlModel/girl_pose_target", "PoseGirl");
    // Left and right arms get opposite angles, so that the pose is mirrored about the body.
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
    // The hook calls the member when it is asked, not a copy of it, so a test or PoseAs can
    // replace the rule later without setting the hook again.
    Character::OnCheckIgnoreAnchor.Set(*m_hooks, [this](EAnchorUIType type) { return allowed(static_cast<int>(type)); });
    AnchorCtlUI::OnCheckIgnoreAnchor.Set(*m_hooks, [this](EAnchorUIType type) { return allowed(static_cast<int>(type)); });
    // Reads the clamp member at call time too, so the three kinds of anchor follow one height
    // band.
    const auto clamped = [this](Vector3 position) { return clamp(position); };
    IKTargetRoot::OnAlignMoveRange.Set(*m_hooks, clamped);
    IKTargetHeadRoot::OnAlignMoveRange.Set(*m_hooks, clamped);
    IKTargetPelvisRoot::OnAlignMoveRange.Set(*m_hooks, clamped);
    // This offset is static and would otherwise keep the value that an earlier fixture's PoseAs
    // left.
    IKTargetPelvisRoot::m_originPoseOffset = Vector3(0.f);
    IKTargetHeadRoot::OnGetRotAngle.Set(*m_hooks, [] { return 0.f; });
    IKTargetHeadRoot::OnGetRotAxis.Set(*m_hooks, [] { return Vector3(0.f, 1.f, 0.f); });
    IKTargetPelvisRoot::OnLevelWinType.Set(*m_hooks, [this] { return m_character->m_winType; });
    m_world->Step();
}

RigFixture::~RigFixture() = default;

// The name has to be that of a descendant of the figure.
Transform& RigFixture::Bone(GameObject& figure, std::string_view name)
{
    Transform* bone = FindDescendant(figure.GetTransform(), name);
    EXPECT_NE(bone, nullptr) << name;
    return *bone;
}

// Call it before Init or InitNext, which pass the posed figures on to the dancer.
void RigFixture::PoseAs(const LevelConfigData& level, const LevelBaseConfigData& base, std::size_t startIndex, Vector3 offset)
{
    const Quaternion facing = Quat::Euler(0.f, level.m_targetPoseRot, 0.f);
    const auto pose = [offset](GameObject& figure, const std::string& controller, const Quaternion& rotation) {
        figure.GetTransform().SetPosition(offset);
        figure.GetTransform().SetRotation(rotation);
        auto loaded = Resources::Load<AnimatorController>(controller);
        EXPECT_NE(loaded, nullptr) << controller;
        Animator& animator = *figure.GetComponent<Animator>();
        animator.SetController(loaded);
        // An update of zero length applies the controller's pose without advancing time, so the
        // bones can be read at once.
        animator.Update(0.f);
    };
    // A bad index leaves the function here, before a figure or rule has been changed.
    ASSERT_LT(startIndex, level.m_originPoseController.size());
    // The base figure keeps the identity rotation; only the start and end figures take the level's
    // facing.
    pose(*m_base, level.m_originPoseController.front(), Quat::Identity);
    pose(*m_start, level.m_originPoseController[startIndex], facing);
    pose(*m_end, level.m_poseController, facing);
    m_character->GetTransform().SetRotation(facing);
    m_root->GetTransform().SetRotation(facing);
    m_character->m_winType = level.m_winType;
    m_character->m_remindFootMinDistance = level.m_remindFootMinDistance;

    // The level is captured by value, so the rule stays usable after the caller's config is gone.
    allowed = [level](int type) {
        const auto& listed = level.m_controlAnchorUI;
        return level.m_controlAllNode || std::find(listed.begin(), listed.end(), static_cast<EAnchorUIType>(type)) != listed.end();
    };
    // The two bounds may come in either order, while std::clamp needs the lower one first. With z
    // 1.5 and w 0.2 the band is 0.2 to 1.5, and a height of 2 becomes 1.5; x and z pass through.
    const float low = std::min(base.Rect.z, base.Rect.w);
    const float high = std::max(base.Rect.z, base.Rect.w);
    clamp = [low, high](Vector3 position) { return Vector3(position.x, std::clamp(position.y, low, high), position.z); };
    const float angle = level.m_targetPoseRot;
    const Vector3 axis = level.m_rotAxis;
    // Unlike the rules above, the turn is not read through a member, so the hooks themselves are
    // replaced.
    IKTargetHeadRoot::OnGetRotAngle.Set(*m_hooks, [angle] { return angle; });
    IKTargetHeadRoot::OnGetRotAxis.Set(*m_hooks, [axis] { return axis; });
    IKTargetPelvisRoot::m_originPoseOffset = level.m_originPoseOffset;
}

void RigFixture::Init()
{
    m_character->Init(*m_start, *m_end, *m_base, m_root->GetTransform(), m_pelvisRoot->GetTransform(), Quat::Identity);
}

void RigFixture::InitNext()
{
    m_character->InitNext(*m_start, *m_end, *m_base, m_root->GetTransform(), m_pelvisRoot->GetTransform(), Quat::Identity);
}

Vector3 RigFixture::Goal(IKRootBase& target) const
{
    const Vector3 endPelvis = Flat(Bone(*m_end, "Bip001 Pelvis").GetPosition());
    if (target.GetGameObject().GetName() == "pelvis") {
        return endPelvis;
    }
    // The limb's offset is carried to where the pelvis node stands now, so the result changes when
    // the pelvis is moved.
    const Vector3 pelvisNode = Flat(m_character->GetPelvisFlag()->GetTransform().GetPosition());
    return pelvisNode + Flat(Bone(*m_end, BoneOf(target)).GetPosition()) - endPelvis;
}

// The counterpart of Goal on the start figure, measured from the same pelvis node, so that the
// line between the two is the limb's own way.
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
    // The drag begins only once, so repeated calls with falling shares continue a single drag.
    if (!target.Draged()) {
        target.OnBeginDrag();
    }
    const Vector3 goal = Goal(target);
    // With a start height of 0.5, a goal of 1.5 and a share of 0.25, the node goes to 1.25. Both
    // ends are flattened, so it lands at z 0.
    target.GetTransform().SetPosition(goal + (Start(target) - goal) * shareLeft);
    m_world->Step();
}
