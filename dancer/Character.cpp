/*
 * Poses a dancer by inverse kinematics towards target nodes that the player drags. Init matches
 * bones by name across the start, end and base poses, creates the nodes and connects their
 * handles; InitNext reuses those nodes for a further pose. While m_inited is set and m_isEnd is
 * not, Update copies the limb nodes into the solver's goals. CalculateProgress turns the targets'
 * progress into one match value and moves the face with it. PlayEnd and PlayEndWithOutRigidBody
 * stop the updates and hand the body to an animation or to the ragdoll, whose parts InitRigidBody
 * must have collected first.
 */
#include "dancer/Character.h"

#include "dancer/AnchorCtlUIManager.h"
#include "dancer/BoneLocator.h"
#include "dancer/DescendantSearch.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/RigidBodyFlag.h"
#include "dancer/PoseLevel.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "sdk/ik/BipedIk.h"

#include <array>

namespace {
// The anchors in the rig's order: the four limbs (as the solver's limbs), the head, the pelvis.
constexpr std::array<EIkLimb, 4> Limbs{EIkLimb::LeftFoot, EIkLimb::RightFoot, EIkLimb::LeftHand, EIkLimb::RightHand};
// These tables, the PoseBones arrays and the list from Targets() share one index: 0 and 1 are the
// feet, 2 and 3 the hands, 4 the head, 5 the pelvis. Tests such as i < 2 depend on it, so a
// reordering must touch them all.
constexpr std::array<EAnchorUIType, 4> LimbAnchors{EAnchorUIType::LeftFoot, EAnchorUIType::RightFoot, EAnchorUIType::LeftHand,
                                                   EAnchorUIType::RightHand};
constexpr std::array<const char*, 6> NodeNames{"leftFoot", "rightFoot", "leftHand", "rightHand", "head", "pelvis"};
constexpr std::array<const char*, 4> HandleBones{"Bip001 L Toe01", "Bip001 R Toe01", "Bip001 L Finger2", "Bip001 R Finger2"};
constexpr std::size_t Head = 4;
constexpr std::size_t Pelvis = 5;
// Zero stars drop the dancer only from this level on; the first levels keep her standing.
constexpr int RagdollFromLevel = 4;

// Lists the starting bone itself first, then each child's branch, so a parent comes before its
// descendants.
void CollectSubtree(Transform& from, std::vector<Transform*>& out)
{
    out.push_back(&from);
    for (Transform* child : from.Children()) {
        CollectSubtree(*child, out);
    }
}

// An inactive child is skipped with its whole branch, and the starting object is not entered. When
// two bones share a name, the one visited later replaces the earlier one.
void MapActiveChildren(Transform& from, std::map<std::string, Handle<Transform>, std::less<>>& map)
{
    for (Transform* child : from.Children()) {
        if (!child->GetGameObject().IsActiveSelf()) {
            continue;
        }
        map.insert_or_assign(child->GetGameObject().GetName(), Handle<Transform>(child));
        MapActiveChildren(*child, map);
    }
}
}  // namespace

// The bones one pose set-up works with, each null when a skeleton lacks it.
struct Character::PoseBones {
    std::array<Transform*, 6> own{};    // the dancer's feet, hands, head and pelvis
    std::array<Transform*, 6> start{};  // their namesakes in the start pose
    std::array<Transform*, 6> end{};    // and in the end pose
};

void Character::Start() { InitRigidBody(); }

void Character::Update()
{
    // Once the pose has ended, no new goals are sent, even if a node moves.
    if (m_inited && !m_isEnd) {
        UpdateGoals();
    }
}

void Character::UpdateGoals()
{
    BipedIk* ik = m_bipedIk.Get();
    if (ik == nullptr) {
        return;
    }
    const std::array<IKTargetRoot*, 4> nodes{m_leftFootFlag.Get(), m_rightFootFlag.Get(), m_leftHandFlag.Get(), m_rightHandFlag.Get()};
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        if (nodes[i] == nullptr) {
            continue;
        }
        ik->SetGoalPosition(Limbs[i], nodes[i]->GetTransform().GetPosition());
        ik->SetGoalRotation(Limbs[i], nodes[i]->GetTransform().GetRotation());
        ik->SetPositionWeight(Limbs[i], 1.f);
        // The rotation goal is passed on but weighted 0, so a limb is pulled to its node's
        // position without being turned to match it.
        ik->SetRotationWeight(Limbs[i], 0.f);
    }
}

// A component the object lacks leaves its handle empty. Only the solver is required by Init; the
// others are tested where they are used.
void Character::InitComponents()
{
    m_rigidBody = Handle<RigidBody>(GetComponent<RigidBody>());
    m_boxCollider = Handle<BoxCollider>(GetComponent<BoxCollider>());
    m_bipedIk = Handle<BipedIk>(GetComponent<BipedIk>());
    m_animator = Handle<Animator>(GetComponent<Animator>());
}

Character::BoneMap Character::MapBones(GameObject& pose)
{
    BoneMap map;
    MapActiveChildren(pose.GetTransform(), map);
    return map;
}

void Character::AttachFace()
{
    Transform* mesh = FindDescendant(GetTransform(), "girl_face_001");
    Transform* face = FindDescendant(GetTransform(), "Face");
    if (mesh == nullptr || face == nullptr) {
        Log::Warning("Character->Init: no \"girl_face_001\" or \"Face\" under " + GetGameObject().GetName() + "; the face stays as it is");
        return;
    }
    // The mesh moves under the animated "Face" node and its local placement is reset, so it sits
    // exactly on that node and follows its animation.
    mesh->SetParent(face, false);
    mesh->SetLocalPosition(Vector3(0.f));
    mesh->SetLocalRotation(Quat::Identity);
    mesh->SetLocalScale(Vector3(1.f));
    m_face = Handle<Animation>(face->GetGameObject().GetComponent<Animation>());
    ResetAnim();
}

void Character::PlayFace(const std::string& clip)
{
    Animation* face = m_face.Get();
    if (face == nullptr || !face->Play(clip)) {
        Log::Warning("Character->PlayFace: no face clip " + clip + " on " + GetGameObject().GetName());
    }
}

// Freezes the happy clip at its last frame. With speed 0 the clip does not advance by itself, and
// UpdateBodyFace moves its time by hand.
void Character::ResetAnim()
{
    PlayFace(HAPPY_ANIM);
    if (AnimationState* happy = m_face ? m_face->GetState(HAPPY_ANIM) : nullptr) {
        happy->SetSpeed(0.f);
        happy->SetNormalizedTime(1.f);
    }
}

// The maps must be filled before CreateLocators, which looks up each bone in them. For a later
// pose this replaces the maps and the locator list.
void Character::SetUpPose(GameObject& startPose, GameObject& endPose, GameObject& basePose, Transform& root)
{
    m_root = Handle<Transform>(&root);
    m_poseStartBonesMap = MapBones(startPose);
    m_poseEndBonesMap = MapBones(endPose);
    m_poseBaseBonesMap = MapBones(basePose);
    CreateLocators();
}

void Character::CreateLocators()
{
    m_boneLocatorList.clear();
    std::vector<Transform*> bones;
    for (Transform* child : GetTransform().Children()) {
        CollectSubtree(*child, bones);
    }
    for (Transform* bone : bones) {
        const std::string& name = bone->GetGameObject().GetName();
        const auto end = m_poseEndBonesMap.find(name);
        const auto start = m_poseStartBonesMap.find(name);
        // A bone gets a locator only if both the start and the end pose have a bone of that name;
        // others are left as they stand.
        if (end == m_poseEndBonesMap.end() || start == m_poseStartBonesMap.end() || !end->second || !start->second) {
            continue;
        }
        // A bone that was set up for an earlier pose keeps its locator, which just receives the
        // new placements.
        BoneLocator* locator = bone->GetGameObject().GetComponent<BoneLocator>();
        if (locator == nullptr) {
            locator = &bone->GetGameObject().AddComponent<BoneLocator>();
        }
        locator->SetTargetTransform(end->second->GetLocalPosition(), end->second->GetLocalRotation());
        locator->SetStartTransform(start->second->GetLocalPosition(), start->second->GetLocalRotation());
        // Puts the bone into the start pose right away.
        locator->AlignWithStartTransform();
        m_boneLocatorList.emplace_back(locator);
    }
}

// Gives the pose's bone with the same name as the dancer's. A null bone returns null silently,
// because the skeleton has none to look for; a name the pose lacks is logged.
Transform* Character::FindIn(const BoneMap& map, const Transform* bone, const char* pose) const
{
    if (bone == nullptr) {
        return nullptr;
    }
    const auto found = map.find(bone->GetGameObject().GetName());
    if (found == map.end() || !found->second) {
        Log::Warning(std::string("Character->Init: the ") + pose + " pose has no " + bone->GetGameObject().GetName() +
                     "; that anchor is left out");
        return nullptr;
    }
    return found->second.Get();
}

// Needs the solver to be present; Init and InitNext both check that before calling. Entries
// without a match stay null, so the indices keep their meaning.
Character::PoseBones Character::FindPoseBones() const
{
    const BipedIkReferences& refs = m_bipedIk->GetReferences();
    PoseBones bones;
    bones.own = {refs.leftLeg.end.Get(), refs.rightLeg.end.Get(), refs.leftArm.end.Get(), refs.rightArm.end.Get(), refs.head.Get(),
                 refs.pelvis.Get()};
    for (std::size_t i = 0; i < bones.own.size(); ++i) {
        bones.start[i] = FindIn(m_poseStartBonesMap, bones.own[i], "start");
        bones.end[i] = FindIn(m_poseEndBonesMap, bones.own[i], "end");
    }
    return bones;
}

// The pelvis node steers the pelvis bone fully in position and rotation, while the spine goal gets
// no weight and does not pull against it.
void Character::WirePelvisConstraint()
{
    BipedIk* ik = m_bipedIk.Get();
    IKTargetPelvisRoot* pelvis = m_pelvisFlag.Get();
    if (ik == nullptr || pelvis == nullptr) {
        return;
    }
    ik->SetPelvisTarget(Handle<Transform>(&pelvis->GetTransform()));
    ik->SetPelvisPositionWeight(1.f);
    ik->SetPelvisRotationWeight(1.f);
    ik->SetSpinePositionWeight(0.f);
}

// Entries are null for anchors that were not made, so callers must test each one; the places are
// kept so that the index still names the anchor.
std::vector<IKRootBase*> Character::Targets() const
{
    return {m_leftFootFlag.Get(), m_rightFootFlag.Get(), m_leftHandFlag.Get(), m_rightHandFlag.Get(), m_headFlag.Get(), m_pelvisFlag.Get()};
}

void Character::Init(GameObject& startPose, GameObject& endPose, GameObject& basePose, Transform& root, Transform& pelvisRoot,
                     const Quaternion& /*targetRotation*/)
{
    m_root = Handle<Transform>(&root);
    AttachFace();
    const Vector3 position = GetTransform().GetPosition();
    // Three points span an upright plane through the dancer: at (2, 0, 5) they are (2, 0, 5), (3,
    // 0, 5) and (2, 1, 5), which is the plane z = 5. SetUpTargets gives it to every target.
    m_plane = Plane(position, position + Vec3::Right, position + Vec3::Up);
    InitComponents();
    if (m_bipedIk.Get() == nullptr) {
        Log::Warning("Character->Init: " + GetGameObject().GetName() + " has no BipedIk; nothing to pose");
        return;
    }
    SetUpPose(startPose, endPose, basePose, root);

    // The six nodes at their start-pose bones; an anchor whose bones are missing gets none.
    const PoseBones bones = FindPoseBones();
    for (std::size_t i = 0; i < bones.own.size(); ++i) {
        if (bones.start[i] == nullptr || bones.end[i] == nullptr) {
            continue;
        }
        // The pelvis node hangs under its own root, apart from the other five, so moving one root
        // does not carry the other's nodes along unless the scene nests them.
        GameObject& node = GameObject::Create(NodeNames[i], i == Pelvis ? &pelvisRoot : &root);
        node.GetTransform().SetPosition(bones.start[i]->GetPosition());
        node.GetTransform().SetRotation(bones.start[i]->GetRotation());
        if (i < Limbs.size()) {
            IKTargetRoot& target = node.AddComponent<IKTargetRoot>();
            (i == 0 ? m_leftFootFlag : i == 1 ? m_rightFootFlag : i == 2 ? m_leftHandFlag : m_rightHandFlag) = Handle<IKTargetRoot>(&target);
        } else if (i == Head) {
            m_headFlag = Handle<IKTargetHeadRoot>(&node.AddComponent<IKTargetHeadRoot>());
        } else {
            m_pelvisFlag = Handle<IKTargetPelvisRoot>(&node.AddComponent<IKTargetPelvisRoot>());
        }
    }
    // Without a pelvis target no handles are made and m_inited is not set here.
    if (!SetUpTargets(bones)) {
        return;
    }
    CreateHandles(bones);
    BindMoveOffset();
    m_inited = true;
    m_isEnd = false;
}

// Gives the targets their plane, poses, bone chains and ignore flags. It serves both Init and
// InitNext, so it must work on targets that were already set up. Both pelvis bones must exist
// before the call when there is a pelvis target, because they are dereferenced; false means that
// target is missing.
bool Character::SetUpTargets(const PoseBones& bones)
{
    IKTargetPelvisRoot* pelvis = m_pelvisFlag.Get();
    if (pelvis == nullptr) {
        Log::Warning("Character->Init: no pelvis anchor for " + GetGameObject().GetName() + "; the pose is not set up");
        return false;
    }
    WirePelvisConstraint();
    const BipedIkReferences& refs = m_bipedIk->GetReferences();
    const std::array<const IkLimbBones*, 4> limbs{&refs.leftLeg, &refs.rightLeg, &refs.leftArm, &refs.rightArm};
    Transform& startPelvis = *bones.start[Pelvis];
    Transform& endPelvis = *bones.end[Pelvis];
    Transform& pelvisNode = pelvis->GetTransform();
    for (IKRootBase* target : Targets()) {
        if (target != nullptr) {
            target->SetPlane(m_plane);
        }
    }

    const std::array<IKTargetRoot*, 4> limbTargets{m_leftFootFlag.Get(), m_rightFootFlag.Get(), m_leftHandFlag.Get(), m_rightHandFlag.Get()};
    for (std::size_t i = 0; i < limbTargets.size(); ++i) {
        IKTargetRoot* target = limbTargets[i];
        Transform* first = limbs[i]->upper.Get();
        Transform* baseEnd = FindIn(m_poseBaseBonesMap, bones.own[i], "base");
        Transform* baseFirst = FindIn(m_poseBaseBonesMap, first, "base");
        if (target == nullptr || first == nullptr || bones.own[i] == nullptr) {
            continue;
        }
        // Only the feet take this distance; the hands keep the value they were made with.
        if (i < 2) {
            target->RemindMinDistance = m_remindFootMinDistance;
        }
        target->SetOriginTargetTrans(*bones.start[i], *bones.end[i], startPelvis, endPelvis, pelvisNode, *bones.own[i]);
        // A foot's chain is its whole leg; a hand's is everything under its clavicle.
        std::vector<Transform*> chain;
        CollectSubtree(i < 2 ? *first : (first->GetParent() != nullptr ? *first->GetParent() : *first), chain);
        target->SetLocators(chain);
        // The limb's lengths are taken with the base pose's bones, so a limb missing from that
        // pose skips this step and keeps the rest of its set-up.
        if (baseEnd != nullptr && baseFirst != nullptr) {
            target->SetRootBoneAndBoneLength(*first, *baseEnd, *baseFirst);
        }
        // The callback answers whether an anchor takes part, so its result is inverted. The
        // fallback of true leaves the anchor in play when nobody answers.
        target->SetIgnore(!OnCheckIgnoreAnchor.CallOr(true, LimbAnchors[i]));
    }
    if (IKTargetHeadRoot* head = m_headFlag.Get()) {
        head->m_basePelvisTrans = Handle<Transform>(FindIn(m_poseBaseBonesMap, bones.own[Pelvis], "base"));
        head->SetOriginTargetTrans(*bones.start[Head], *bones.end[Head], startPelvis, endPelvis, pelvisNode, *bones.own[Pelvis]);
        // The head's chain starts at the pelvis target node, not the pelvis bone, then runs
        // through the spine bones to the head.
        std::vector<Transform*> chain{&pelvisNode};
        for (const Handle<Transform>& spine : refs.spine) {
            chain.push_back(spine.Get());
        }
        chain.push_back(bones.own[Head]);
        head->SetLocators(chain);
        // CalculateProgress leaves out a target with this flag, both from the sum and from the
        // count.
        head->m_isIgnore = !OnCheckIgnoreAnchor.CallOr(true, EAnchorUIType::Head);
    }
    pelvis->SetOriginTargetTrans(startPelvis, endPelvis, startPelvis, endPelvis);
    pelvis->m_isIgnore = !OnCheckIgnoreAnchor.CallOr(true, EAnchorUIType::Pelvis);
    return true;
}

// Called from Init only; later poses keep these handles. A target exists only where the start and
// end bones were found, which requires the dancer's own bone too, so own[i] is valid here for each
// target present.
void Character::CreateHandles(const PoseBones& bones)
{
    AnchorCtlUIManager* manager = AnchorCtlUIManager::Instance();
    if (manager == nullptr) {
        Log::Warning("Character->Init: no anchor handle manager; the anchors have no handles");
        return;
    }
    const std::array<IKTargetRoot*, 4> limbTargets{m_leftFootFlag.Get(), m_rightFootFlag.Get(), m_leftHandFlag.Get(), m_rightHandFlag.Get()};
    for (std::size_t i = 0; i < limbTargets.size(); ++i) {
        if (limbTargets[i] != nullptr) {
            manager->CreateBodyAnchor(*limbTargets[i], *bones.own[i], LimbAnchors[i], HandleBones[i]);
        }
    }
    if (IKTargetHeadRoot* head = m_headFlag.Get()) {
        manager->CreateHeadAnchor(*head, *bones.own[Head], "");
    }
    manager->CreatePelvisAnchor(*m_pelvisFlag, *bones.own[Pelvis]);
}

void Character::BindMoveOffset()
{
    // The callback holds a handle to the dancer, so an offset reported after she is gone is
    // ignored. It is bound before AlignPosition so that an offset reported by that call already
    // reaches the limbs and head.
    m_pelvisFlag->OnMoveAnchorOffset = [self = Handle<Character>(this)](Vector3 offset, bool dragging) {
        if (self) {
            self->HandleOnMoveAnchorOffset(offset, dragging);
        }
    };
    m_pelvisFlag->AlignPosition();
}

// Moving the pelvis shifts the other five anchors with it. The pelvis is not in the loop because
// it is the source of the offset.
void Character::HandleOnMoveAnchorOffset(const Vector3& offset, bool dragging)
{
    for (IKTargetRoot* limb : {m_leftFootFlag.Get(), m_rightFootFlag.Get(), m_leftHandFlag.Get(), m_rightHandFlag.Get()}) {
        if (limb != nullptr) {
            limb->UpdateMoveOffset(offset, dragging);
        }
    }
    if (IKTargetHeadRoot* head = m_headFlag.Get()) {
        head->UpdateMoveOffset(offset, dragging);
    }
}

// Moves on to another pose with the nodes and handles made by Init, so Init must have succeeded
// first. The handles are shown at once here, while Init leaves them hidden.
void Character::InitNext(GameObject& startPose, GameObject& endPose, GameObject& basePose, Transform& root, Transform& pelvisRoot,
                         const Quaternion& /*targetRotation*/)
{
    if (m_bipedIk.Get() == nullptr || m_pelvisFlag.Get() == nullptr) {
        Log::Warning("Character->InitNext: " + GetGameObject().GetName() + " was never set up; nothing to pose");
        return;
    }
    SetUpPose(startPose, endPose, basePose, root);
    const PoseBones bones = FindPoseBones();
    const std::vector<IKRootBase*> targets = Targets();
    for (std::size_t i = 0; i < bones.own.size(); ++i) {
        if (targets[i] != nullptr && bones.start[i] != nullptr) {
            targets[i]->GetTransform().SetPosition(bones.start[i]->GetPosition());  // rotations stay
        }
    }
    if (bones.start[Pelvis] == nullptr || bones.end[Pelvis] == nullptr) {
        Log::Warning("Character->InitNext: the next pose has no pelvis; the pose is not set up");
        return;
    }
    (void)pelvisRoot;
    SetUpTargets(bones);
    BindMoveOffset();
    if (AnchorCtlUIManager* manager = AnchorCtlUIManager::Instance()) {
        manager->ShowAllAnchor();
    }
    m_inited = true;
    // Lets Update send goals again after EndPose has stopped it.
    m_isEnd = false;
}

float Character::CalculateProgress()
{
    m_totalProgress = 0.f;
    const std::vector<IKRootBase*> targets = Targets();
    if (std::all_of(targets.begin(), targets.end(), [](const IKRootBase* t) { return t == nullptr; })) {
        return 0.f;
    }
    int count = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const IKRootBase* target = targets[i];
        // The pelvis counts only when the level is won by anchor position; for other win types it
        // still moves the body but does not affect the match.
        const bool counted = i != Pelvis || m_winType == LevelWinType::Anchor_Position;
        if (target == nullptr || !counted || target->m_isIgnore) {
            continue;
        }
        // A target's progress runs from 1 at the start pose to 0 at the end pose, so it is
        // inverted. Two counted targets at 0.2 and 0.6 add 0.8 and 0.4, which averages to a match
        // of 0.6.
        m_totalProgress += 1.f - target->Progress();
        ++count;
    }
    // With every target ignored, the sum is 0 and the divisor 1, so the match is 0 instead of a
    // division by zero.
    const float match = m_totalProgress / static_cast<float>(count > 0 ? count : 1);
    UpdateBodyFace(match);
    return match;
}

void Character::UpdateBodyFace(float progress)
{
    if (AnimationState* happy = m_face ? m_face->GetState(HAPPY_ANIM) : nullptr) {
        // The clip runs backwards as the pose improves: a match of 0.25 puts it at 0.75, and a
        // full match at its first frame. The clamp applies to the face only; the recorded progress
        // keeps the raw value.
        happy->SetNormalizedTime(1.f - Math::Clamp01(progress));
    }
    m_recordProgress = progress;
}

// The solver keeps holding the limbs on their last goals, so she keeps the pose the player made
// until the ending's own animation or fall takes over (ReleasePose).
void Character::EndPose()
{
    m_isEnd = true;
    // The casts give the list a single element type, which the braces need. The nodes are only
    // switched off, so they remain for Dispose to destroy.
    for (IKRootBase* target : {static_cast<IKRootBase*>(m_leftFootFlag.Get()), static_cast<IKRootBase*>(m_rightFootFlag.Get()),
                               static_cast<IKRootBase*>(m_leftHandFlag.Get()), static_cast<IKRootBase*>(m_rightHandFlag.Get()),
                               static_cast<IKRootBase*>(m_pelvisFlag.Get()), static_cast<IKRootBase*>(m_headFlag.Get())}) {
        if (target != nullptr) {
            target->GetGameObject().SetActive(false);
        }
    }
}

// With the solver off, an animation or the ragdoll can move the bones without being pulled back to
// the last goals.
void Character::ReleasePose()
{
    if (BipedIk* ik = m_bipedIk.Get()) {
        ik->SetEnabled(false);
    }
}

void Character::PlaceAtPelvis()
{
    const Transform* pelvis = m_bipedIk ? m_bipedIk->GetReferences().pelvis.Get() : nullptr;
    if (pelvis == nullptr) {
        return;
    }
    // Read before the move, because the skeleton shifts along with its root. A pelvis at (1.2,
    // 0.9, 0.1) puts the root at (1.2, 0, 0.1), on the ground below it.
    const Vector3 at = pelvis->GetPosition();
    GetTransform().SetPosition(Vector3(at.x, 0.f, at.z));
}

// Chooses the ending by stars. At zero the result is false and the callback is not run; she falls
// from level 4 on and otherwise holds her pose. Two or more start the success sequence. One star
// plays the sad ending if the level's funnel row asks for it.
bool Character::PlayEnd(int stars, std::function<void()> callback)
{
    EndPose();
    if (stars <= 0) {
        LevelManager* levels = LevelManager::Instance();
        if (levels != nullptr && levels->CurLevel() >= RagdollFromLevel) {
            ReleasePose();
            SetRagdollEnabled(true);
        }
        return false;
    }
    PlaceAtPelvis();
    if (stars >= 2) {
        StartRoutine(SuccessSequence(std::move(callback)));
        return true;
    }
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const std::optional<LevelFunnels_Data> row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    if (row && row->one_star_sad_anim) {
        PlayFace(SAD_ANIM);
        const PoseLevel* level = PoseLevel::Instance();
        if (Animator* animator = m_animator.Get(); animator != nullptr && level != nullptr) {
            // Swapped before the sequence starts, so the "End" state it plays comes from the sad
            // controller.
            animator->SetController(Resources::Load<AnimatorController>(level->m_levelBaseConfig.m_girlSadAnimator));
        }
        StartRoutine(EndAnimationSequence(std::move(callback), 2));
    } else if (callback) {
        // Without a sad ending there is nothing to wait for, so the callback runs before this
        // method returns.
        callback();
    }
    return true;
}

// Zero stars drop her at any level here, unlike in PlayEnd, and success does not wait for the body
// to come to rest.
bool Character::PlayEndWithOutRigidBody(int stars, std::function<void()> callback)
{
    EndPose();
    if (stars <= 0) {
        ReleasePose();
        SetRagdollEnabled(true);
        return false;
    }
    if (stars >= 2) {
        StartRoutine(EndAnimationSequence(std::move(callback), 1));
    }
    return true;
}

// The callback is passed by value because the coroutine outlives the call that started it; a
// reference could dangle at the first wait.
Routine Character::SuccessSequence(std::function<void()> callback)
{
    co_await WaitForBodyToSleep();
    co_await WaitSeconds(0.3f);
    co_await EndAnimationSequence(std::move(callback), 2);
}

// Takes the body from physics and solver to the "End" animation. The frames value also picks the
// variant: 1 adds the short wait below.
Routine Character::EndAnimationSequence(std::function<void()> callback, int frames)
{
    if (frames == 1) {
        co_await WaitSeconds(0.05f);  // the ending without physics first lets the last drag settle
    }
    UpdateBodyFace(1.f);
    if (RigidBody* body = m_rigidBody.Get()) {
        // Gravity and collisions must stop moving the body before its rotation is reset and the
        // animation takes over.
        body->SetKinematic(true);
    }
    if (BoxCollider* box = m_boxCollider.Get()) {
        box->SetEnabled(false);
    }
    GetTransform().SetLocalRotation(Quat::Identity);
    co_await WaitFrames(frames);
    // Placed again after the wait, from where the pelvis is by then, and while the solver still
    // holds the pose.
    PlaceAtPelvis();
    ReleasePose();
    if (Animator* animator = m_animator.Get()) {
        animator->SetEnabled(true);
        animator->Play("End");
    } else {
        Log::Warning("Character->PlayEnd: " + GetGameObject().GetName() + " has no animator for \"End\"");
    }
    if (callback) {
        // Runs as soon as the animation has been started, not when it finishes.
        callback();
    }
}

// Collects the ragdoll parts that SetRagdollEnabled switches; before this has run, that method has
// nothing to act on. Only the first child's branch is searched, so a part under another child is
// not switched.
void Character::InitRigidBody()
{
    if (RigidBody* body = GetComponent<RigidBody>()) {
        RigidBodyFlag* flag = body->GetGameObject().GetComponent<RigidBodyFlag>();
        m_girlRigidBodyFlag = Handle<RigidBodyFlag>(flag != nullptr ? flag : &body->GetGameObject().AddComponent<RigidBodyFlag>());
    }
    m_rigidbodies.clear();
    if (GetTransform().GetChildCount() == 0) {
        return;
    }
    // A rig set up twice (the shows' performer: once when built, again when first enabled) keeps one
    // flag per part.
    for (RigidBody* part : GetTransform().GetChild(0)->GetGameObject().GetComponentsInChildren<RigidBody>()) {
        RigidBodyFlag* flag = part->GetGameObject().GetComponent<RigidBodyFlag>();
        m_rigidbodies.emplace_back(flag != nullptr ? flag : &part->GetGameObject().AddComponent<RigidBodyFlag>());
    }
}

void Character::EnablePhysics() { SetPhysics(true); }

void Character::DisablePhysics() { SetPhysics(false); }

// Switches the main body, its box and the ragdoll parts together. The first two come from
// InitComponents and the parts from InitRigidBody, so whichever has not run yet is passed over.
void Character::SetPhysics(bool enabled)
{
    if (RigidBody* body = m_rigidBody.Get()) {
        body->SetKinematic(!enabled);
    }
    if (BoxCollider* box = m_boxCollider.Get()) {
        box->SetEnabled(enabled);
    }
    SetRagdollEnabled(enabled);
}

void Character::SetRagdollEnabled(bool enabled)
{
    for (const Handle<RigidBodyFlag>& part : m_rigidbodies) {
        if (part) {
            part->SetRigidbodyEnabled(enabled);
        }
    }
}

// Removes the locator components but leaves the bones. Each target's own Dispose runs before its
// object is destroyed, and clearing m_inited stops Update from sending goals.
void Character::Dispose()
{
    for (const Handle<BoneLocator>& locator : m_boneLocatorList) {
        if (locator) {
            Object::Destroy(*locator.Get());
        }
    }
    for (IKRootBase* target : Targets()) {
        if (target != nullptr) {
            target->Dispose();
            Object::Destroy(target->GetGameObject());
        }
    }
    m_inited = false;
}

// Gives 1 at the end pose and 0 at the start. A dancer without a head target counts as fully
// matched.
float Character::GetHeadProgress() const { return m_headFlag ? 1.f - m_headFlag->Progress() : 1.f; }

// A body that keeps jittering would hold up the ending forever, so the wait also stops at a
// deadline. A missing body counts as being at rest.
Routine Character::WaitForBodyToSleep()
{
    const double deadline = Time::GetTime() + SleepWaitSeconds;
    const auto restingOrLate = [body = m_rigidBody, deadline] {
        return !body || body->IsSleeping() || Time::GetTime() >= deadline;
    };
    co_await WaitUntil(restingOrLate);
    if (m_rigidBody && !m_rigidBody->IsSleeping()) {
        Log::Warning("Character->PlayEnd: the body did not come to rest within 3 s; the ending goes on");
    }
}
