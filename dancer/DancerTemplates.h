#pragma once

// Registers the dancers' templates: "girlModel/girl_character" (her model with the rig on it), the
// thumbnail and finale figures "girlModel/girl_pose_origin" and "girlModel/girl_final", the
// pirouette's dancer "girlModel/girl_rotate", the photoshoot's "girlModel/girl_photoshoot", and the
// partner's "boyModel/boy_pose" and "boyModel/boy_final". Each is its model file with a body mask on the body mesh, so the outfits
// put on it hide the skin they cover.
void RegisterDancerTemplates();
