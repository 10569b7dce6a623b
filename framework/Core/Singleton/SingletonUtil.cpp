/*
 * Calls a singleton's optional lifecycle hooks, found by dynamic_cast so that a null pointer or a
 * class without the interface is passed over, and keeps the process-wide list of reset callbacks,
 * which ResetAll runs in registration order.
 */
#include "framework/Core/Singleton/SingletonUtil.h"

#include <vector>

namespace Nuvo::Core::Singleton {

namespace {
std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonUtil::CallOnCreateIfPossible(Object* singleton)
{
    if (auto* handler = dynamic_cast<ISingletonCreateHandler*>(singleton)) {
        handler->OnSingletonCreated();
    }
}

void SingletonUtil::CallOnAwakeIfPossible(Object* singleton)
{
    if (auto* handler = dynamic_cast<IMonoSingletonAwakeHandler*>(singleton)) {
        handler->OnSingletonAwake();
    }
}

void SingletonUtil::CallOnDestroyIfPossible(Object* singleton)
{
    if (auto* handler = dynamic_cast<IMonoSingletonDestroyHandler*>(singleton)) {
        handler->OnSingletonDestroy();
    }
}

void SingletonUtil::CallOnQuitIfPossible(Object* singleton)
{
    if (auto* handler = dynamic_cast<IMonoSingletonQuitHandler*>(singleton)) {
        handler->OnSingletonQuit();
    }
}

void SingletonUtil::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SingletonUtil::RegisterResetOnce(bool& registered, std::function<void()> reset)
{
    if (registered) {
        return;
    }
    registered = true;
    RegisterReset([&registered, reset = std::move(reset)] {
        // Cleared before the reset runs, so a reset that registers again is accepted. The flag is
        // held by reference and must outlive the list.
        registered = false;
        reset();
    });
}

void SingletonUtil::ResetAll()
{
    // The list is moved out first: a reset that registers again appends to the emptied list, not
    // to the vector being looped over.
    auto resets = std::move(Resets());
    Resets().clear();
    InstanceContainer::Clear();
    for (auto& reset : resets) {
        reset();
    }
}

}  // namespace Nuvo::Core::Singleton
