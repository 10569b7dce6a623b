/*
 * Keeps one table of factory functions by name, from which Create makes a new behaviour on each
 * call.
 */
#include "engine/anim/AnimatorStateBehaviour.h"

#include <map>

namespace {

// The local static is built on first use, so no initialisation order matters.
std::map<std::string, AnimatorStateBehaviour::Factory, std::less<>>& Factories()
{
    static std::map<std::string, AnimatorStateBehaviour::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void AnimatorStateBehaviour::RegisterFactory(std::string name, Factory factory)
{
    // Registering a name again replaces its factory.
    Factories().insert_or_assign(std::move(name), std::move(factory));
}

std::unique_ptr<AnimatorStateBehaviour> AnimatorStateBehaviour::Create(std::string_view name)
{
    const auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

void AnimatorStateBehaviour::ClearRegistry() { Factories().clear(); }
