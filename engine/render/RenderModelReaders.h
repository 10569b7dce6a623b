#pragma once

namespace engine::detail {
// Lets model files name MeshRenderer and SkinnedMeshRenderer with a ".mesh.json" mesh (see
// BoneMeshFile). Safe to call again: it registers only what is missing.
void RegisterRenderModelReaders();
}  // namespace engine::detail
