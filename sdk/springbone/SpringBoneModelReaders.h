#pragma once

// Lets model files name "SpringBone" (stiffness, drag, gravity [x, y, z], radius, colliders: the
// names of objects of the same model that carry a collider) and "SpringBoneCollider" (offset
// [x, y, z], radius). Safe to call again: it registers only what is missing.
void RegisterSpringBoneModelReaders();
