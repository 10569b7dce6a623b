#pragma once
#include "framework/Core/Singleton/SingletonUtil.h"

#include <memory>

// A plain game singleton whose Init runs once, right after it was stored (so GetInstance inside
// Init returns the same instance).
class SingletonBase {
public:
    virtual ~SingletonBase() = default;
    virtual void Init() = 0;
    virtual void Update() {}
    virtual void Retain() {}
};

template <class T>
class SingletonTool : public SingletonBase {
public:
    static T* GetInstance()
    {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            Nuvo::Core::Singleton::SingletonUtil::RegisterReset([] { m_instance.reset(); });
            m_instance->Init();
        }
        return m_instance.get();
    }

private:
    static inline std::unique_ptr<T> m_instance;
};
