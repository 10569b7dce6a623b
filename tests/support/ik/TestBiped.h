#pragma once
#include "sdk/ik/BipedIk.h"

#include <string>

class GameObject;
class Transform;

// A dancer-sized skeleton (about 1.55 m, facing +Z, arms out to the sides) with a BipedIk on its
// root and its bone references filled, for tests and benchmarks.
struct TestBiped {
    GameObject* root = nullptr;
    BipedIk* ik = nullptr;
    BipedIkReferences bones;

    // `straightLimbs` builds knees without their small forward bend, so no limb has a bend side.
    static TestBiped Create(std::string name = "Dancer", bool straightLimbs = false);
};
