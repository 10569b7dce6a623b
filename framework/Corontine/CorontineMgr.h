#pragma once
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "framework/Corontine/CorontineHandler.h"

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Nuvo::Core {

// The pool of routine queues, all on one persistent scene object "CorontineMgr", so that plain
// objects can run routines. A handler is handed out for one caller's exclusive use and given back
// when that caller is done; the pool only grows.
class CorontineMgr : public Singleton::GeneralDefaultSingleton<CorontineMgr>, public Singleton::ISingletonCreateHandler {
public:
    void OnSingletonCreated() override;

    CorontineHandler& GenCorontineHandler();
    // Ignores an empty or destroyed handler and one not handed out (so a second return is harmless);
    // otherwise stops it, resets it and puts it back at the end of the pool.
    void RemoveCorontineHandler(const Handle<CorontineHandler>& handler);

private:
    GameObject& HandlerObject();

    std::vector<Handle<CorontineHandler>> m_corontineHandler;    // handed out, not yet returned
    std::vector<Handle<CorontineHandler>> m_cacheCorontineList;  // idle
    Handle<GameObject> m_corontineGo;
    bool m_inited = false;
};

}  // namespace Nuvo::Core
