#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <type_traits>

// Setters for the parts a screen holds by handle; a part that is not there (not built, or gone
// with its scene) is left alone.
class HandleWidgets {
public:
    // Shows or hides the object, or a component's object.
    template <class T>
    static void SetShown(const Handle<T>& part, bool shown)
    {
        if (!part) {
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            part->SetActive(shown);
        } else {
            part->GetGameObject().SetActive(shown);
        }
    }

    static void SetText(const Handle<Text>& label, const std::string& text)
    {
        if (label) {
            label->SetText(text);
        }
    }
};
