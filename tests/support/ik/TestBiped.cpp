/*
 * Builds a bare skeleton of named bones from fixed offsets and attaches a BipedIk that refers to
 * them, so that the solver can be tested without a model. Create lays out the trunk from the
 * pelvis up, then hangs the legs on the pelvis and the arms on the neck.
 */
#include "ik/TestBiped.h"

#include "engine/scene/GameObject.h"

namespace {

Transform& Bone(const std::string& name, Transform& parent, const Vector3& localPosition)
{
    Transform& bone = GameObject::Create(name, &parent).GetTransform();
    bone.SetLocalPosition(localPosition);
    return bone;
}

// side: -1 left, +1 right (a dancer facing +Z has her right at +X).
IkLimbBones Leg(Transform& pelvis, const std::string& prefix, float side, float kneeBend)
{
    Transform& thigh = Bone(prefix + "Thigh", pelvis, {0.085f * side, -0.04f, 0.f});
    // The calf goes forward by the bend and the foot back by the same amount, so the ankle stays
    // straight below the hip while the knee sticks out.
    Transform& calf = Bone(prefix + "Calf", thigh, {0.f, -0.41f, kneeBend});
    Transform& foot = Bone(prefix + "Foot", calf, {0.f, -0.40f, -kneeBend});
    Bone(prefix + "Toe0", foot, {0.f, -0.05f, 0.09f});
    return IkLimbBones{thigh, calf, foot};
}

IkLimbBones Arm(Transform& neck, const std::string& prefix, float side)
{
    // The offsets run straight outwards: 0.03, 0.13, 0.25 and 0.22 put the hand 0.63 to the side
    // of the neck.
    Transform& clavicle = Bone(prefix + "Clavicle", neck, {0.03f * side, -0.02f, 0.f});
    Transform& upperArm = Bone(prefix + "UpperArm", clavicle, {0.13f * side, 0.f, 0.f});
    Transform& forearm = Bone(prefix + "Forearm", upperArm, {0.25f * side, 0.f, 0.f});
    Transform& hand = Bone(prefix + "Hand", forearm, {0.22f * side, 0.f, 0.f});
    Bone(prefix + "Finger2", hand, {0.08f * side, 0.f, 0.f});
    return IkLimbBones{upperArm, forearm, hand};
}

}  // namespace

TestBiped TestBiped::Create(std::string name, bool straightLimbs)
{
    TestBiped biped;
    biped.root = &GameObject::Create(std::move(name));
    Transform& skeleton = Bone("Bip001", biped.root->GetTransform(), {0.f, 0.92f, 0.f});
    Transform& pelvis = Bone("Bip001 Pelvis", skeleton, {0.f, 0.f, 0.f});
    Transform& spine = Bone("Bip001 Spine", pelvis, {0.f, 0.09f, 0.f});
    Transform& spine1 = Bone("Bip001 Spine1", spine, {0.f, 0.11f, 0.f});
    Transform& spine2 = Bone("Bip001 Spine2", spine1, {0.f, 0.11f, 0.f});
    Transform& neck = Bone("Bip001 Neck", spine2, {0.f, 0.13f, 0.f});
    Transform& head = Bone("Bip001 Head", neck, {0.f, 0.07f, 0.f});
    // A slight bend gives the leg a bending plane; with straight limbs hip, knee and ankle lie on
    // one line. The arms are straight in both cases.
    const float kneeBend = straightLimbs ? 0.f : 0.005f;

    biped.bones.pelvis = pelvis;
    biped.bones.head = head;
    biped.bones.spine = {spine, spine1, spine2, neck};
    biped.bones.leftLeg = Leg(pelvis, "Bip001 L ", -1.f, kneeBend);
    biped.bones.rightLeg = Leg(pelvis, "Bip001 R ", 1.f, kneeBend);
    biped.bones.leftArm = Arm(neck, "Bip001 L ", -1.f);
    biped.bones.rightArm = Arm(neck, "Bip001 R ", 1.f);
    biped.ik = &biped.root->AddComponent<BipedIk>();
    // The references are passed on once all the bones are filled in.
    biped.ik->SetReferences(biped.bones);
    return biped;
}
