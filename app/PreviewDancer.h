#pragma once

class GameObject;
class Transform;

// A simply drawn dancer: a 27-bone skeleton with the rig's bone names, its body one rigidly
// skinned mesh of about thirty shaded parts (capsule limbs, torso ellipsoids, a tutu, hair and a
// face whose mouth is the blend shape "Happy"), posed with one arm raised. Used by the preview
// stage and the render benchmark until the game's own dancer content exists.
GameObject& BuildPreviewDancer(Transform* parent = nullptr);
