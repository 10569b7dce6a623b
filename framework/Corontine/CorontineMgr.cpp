/*
 * Lends out coroutine queues and takes them back for reuse, creating one only when no idle one is
 * left. A handler moves from the idle list to the handed-out list and, on return, is stopped and
 * reset before it becomes idle again.
 */
#include "framework/Corontine/CorontineMgr.h"

#include <algorithm>

namespace Nuvo::Core {

void CorontineMgr::OnSingletonCreated()
{
    if (m_inited) {
        return;
    }
    m_inited = true;
    HandlerObject();
}

GameObject& CorontineMgr::HandlerObject()
{
    // Made again should something have destroyed it; the handlers it carried went with it.
    if (!m_corontineGo) {
        GameObject& object = GameObject::Create("CorontineMgr");
        Object::KeepAcrossLoads(object);
        m_corontineGo = Handle<GameObject>(object);
    }
    return *m_corontineGo;
}

CorontineHandler& CorontineMgr::GenCorontineHandler()
{
    // Idle handles can go dead when the carrying object is destroyed, so they are purged before
    // the front one is taken and dereferenced.
    std::erase_if(m_cacheCorontineList, [](const Handle<CorontineHandler>& h) { return !h; });
    Handle<CorontineHandler> handler;
    if (m_cacheCorontineList.empty()) {
        handler = Handle<CorontineHandler>(HandlerObject().AddComponent<CorontineHandler>());
    } else {
        handler = m_cacheCorontineList.front();
        m_cacheCorontineList.erase(m_cacheCorontineList.begin());
    }
    m_corontineHandler.push_back(handler);
    return *handler;
}

void CorontineMgr::RemoveCorontineHandler(const Handle<CorontineHandler>& handler)
{
    if (!handler) {
        return;
    }
    const auto found = std::find(m_corontineHandler.begin(), m_corontineHandler.end(), handler);
    if (found == m_corontineHandler.end()) {
        return;
    }
    // Stop must come before Reset, because Reset does not stop a running routine.
    handler->CorontineStop();
    handler->Reset();
    m_corontineHandler.erase(found);
    m_cacheCorontineList.push_back(handler);
}

}  // namespace Nuvo::Core
