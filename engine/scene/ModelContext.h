#pragma once
#include <string>
#include <string_view>

class Transform;

// What a component reader knows about the model being built: its path for log lines and its root,
// below which other objects are found by name.
class ModelContext {
public:
    ModelContext(std::string path, Transform& root) : m_path(std::move(path)), m_root(&root) {}

    [[nodiscard]] const std::string& GetPath() const { return m_path; }
    [[nodiscard]] Transform& GetRoot() const { return *m_root; }

    // The first object of the model with this name, depth first from the root (root included);
    // null and a warning naming the model and the field that asked for it.
    [[nodiscard]] Transform* FindObject(std::string_view name, std::string_view field) const;
    // "ModelLoader->Read: <path>: <message>" at warning level.
    void Warn(std::string_view message) const;

private:
    std::string m_path;
    Transform* m_root;
};
