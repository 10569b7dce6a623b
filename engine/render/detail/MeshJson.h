#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

class Mesh;

namespace engine::detail {

// Builds a mesh from its JSON description (see Mesh::LoadFromFile). Null, with one error line
// naming `source`, when the description is unusable; a single bad primitive is skipped with a
// warning.
std::shared_ptr<Mesh> ReadMeshJson(const nlohmann::json& json, const std::string& source);

}  // namespace engine::detail
