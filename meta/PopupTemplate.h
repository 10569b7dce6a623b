#pragma once
#include <string>

class BuildContext;
class Button;
class GameObject;
class Transform;

// The pieces every popup template starts with.
class PopupTemplate {
public:
    // The popup's root, stretched over the parent it is made under.
    static GameObject& Root(BuildContext& context, std::string name);
    // A full-screen dimmed background that takes taps.
    static Button& DimmedBackground(BuildContext& context, Transform& parent, std::string name, float alpha);
};
