#pragma once

// Lets model files (".prefab.json") carry a BipedIk with its bones named:
//   {"type": "BipedIk", "pelvis": "Bip001 Pelvis", "head": "Bip001 Head",
//    "spine": ["Bip001 Spine", ...], "leftLeg": [thigh, calf, foot], "rightLeg": [...],
//    "leftArm": [upper arm, forearm, hand], "rightArm": [...]}
// A bone that the model lacks stays empty (the model loader names it), and the solver leaves that
// limb alone. Safe to call again.
void RegisterBipedIkModelReader();
