#pragma once
#include <functional>

namespace Nuvo::Core {

// Hands actions to one thread, where they run at a point the dispatcher chooses.
class IThreadDispatcher {
public:
    using Action = std::function<void()>;

    virtual ~IThreadDispatcher() = default;
    [[nodiscard]] virtual bool IsOnThread() const = 0;  // the calling thread is the dispatcher's
    virtual void Enqueue(Action action) = 0;           // callable from any thread
};

}  // namespace Nuvo::Core
