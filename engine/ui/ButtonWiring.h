#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <functional>
#include <utility>

// Routes a button's taps to one handler of its owner, replacing what the owner listened with
// before, so a popup set up again for a new showing never acts twice per tap.
template <class C>
void WireButton(const Handle<Button>& button, C& owner, void (C::*handler)())
{
    if (!button) {
        return;
    }
    button->OnClick().RemoveListeners(owner);
    button->OnClick().AddListener(owner, [&owner, handler] { (owner.*handler)(); });
}

// Takes every listener off the button and, when an action is given, routes its taps to it: a
// panel filled again for a new step acts only on that step's action.
inline void RewireButton(const Handle<Button>& button, const Object& owner, std::function<void()> action)
{
    if (!button) {
        return;
    }
    button->OnClick().RemoveAllListeners();
    if (action) {
        button->OnClick().AddListener(owner, std::move(action));
    }
}
