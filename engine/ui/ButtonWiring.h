#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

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
