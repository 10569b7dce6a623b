/*
 * Records completion once and notifies listeners; repeated Complete calls change nothing.
 */
#include "engine/scene/AsyncOperation.h"

void AsyncOperation::Complete(bool failed)
{
    if (m_done) {
        return;
    }
    // Set before the event, so listeners already see the operation done.
    m_done = true;
    m_failed = failed;
    m_completed.Invoke();
}

void AsyncOperation::OnCompleted(const Object& owner, std::function<void()> fn)
{
    if (m_done) {
        fn();
        return;
    }
    m_completed.AddListener(owner, std::move(fn));
}
