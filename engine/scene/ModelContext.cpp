/*
 * Finds objects by name within a model under construction and prefixes its warnings with the
 * model's path.
 */
#include "engine/scene/ModelContext.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
// Tests the object before its children, so with duplicate names a parent wins over its
// descendants, and an earlier branch over a later one.
Transform* FindDepthFirst(Transform& from, std::string_view name)
{
    if (from.GetGameObject().GetName() == name) {
        return &from;
    }
    for (Transform* child : from.Children()) {
        if (Transform* found = FindDepthFirst(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

Transform* ModelContext::FindObject(std::string_view name, std::string_view field) const
{
    Transform* found = FindDepthFirst(*m_root, name);
    if (found == nullptr) {
        Warn(std::string(field) + " names no object \"" + std::string(name) + "\"");
    }
    return found;
}

void ModelContext::Warn(std::string_view message) const
{
    Log::Warning("ModelLoader->Read: " + m_path + ": " + std::string(message));
}
