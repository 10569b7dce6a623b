#pragma once
#include <string>

namespace Nuvo::Core::Singleton {

// Called once right after a singleton was made and bound; reading Instance inside it returns the
// same instance.
class ISingletonCreateHandler {
public:
    virtual ~ISingletonCreateHandler() = default;
    virtual void OnSingletonCreated() = 0;
};

class IMonoSingletonAwakeHandler {
public:
    virtual ~IMonoSingletonAwakeHandler() = default;
    virtual void OnSingletonAwake() = 0;
};

class IMonoSingletonDestroyHandler {
public:
    virtual ~IMonoSingletonDestroyHandler() = default;
    virtual void OnSingletonDestroy() = 0;
};

class IMonoSingletonQuitHandler {
public:
    virtual ~IMonoSingletonQuitHandler() = default;
    virtual void OnSingletonQuit() = 0;
};

class IResourceSingletonProvider {
public:
    virtual ~IResourceSingletonProvider() = default;
    [[nodiscard]] virtual std::string SingletonResourcePath() const = 0;
};

}  // namespace Nuvo::Core::Singleton
