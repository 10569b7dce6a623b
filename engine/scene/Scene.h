#pragma once
#include <string>
#include <vector>

class GameObject;

// A loaded scene, by value: a small id into the engine's scene table.
struct Scene {
    int id = 0;

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& other) const { return id == other.id; }
};
