#pragma once
#include "TestWorld.h"
#include "services/config/ConfigEnums.h"

#include <string>
#include <vector>

class GameObject;

// A headless world on the small outfit catalogue of tests/fixtures/outfits: hair 301 (default),
// 302 (with a spring chain and a collider the dancer lacks), 303 (a model that does not exist);
// cloth 201 (default), 202 (hides the shoe bandage), 203 (red material), 204 (a bone the dancer
// lacks); shoes 401 (default), 402; bandages 501 (default), 502; shoe sets 701 (default: 401 and
// 501), 702 (402 and 502), 703 (no shoe or bandage of its own); partner cloth 801 and hair 1001.
class OutfitWorld : public TestWorld {
public:
    OutfitWorld();

    // A fresh copy of the fixture dancer: skeleton "Bip01" (Pelvis, Spine, Head with a collider,
    // LFoot, RFoot) and a body mesh.
    GameObject& Dancer(const char* model = "dancer/dancer");

    // The names of the objects worn in the type's slot once the frame's destroys have run; empty
    // when there is no slot.
    std::vector<std::string> Worn(GameObject& dancer, EItemType type);
};
