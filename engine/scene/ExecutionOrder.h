#pragma once
#include <typeindex>

// Per-type order of hooks (lower first, default 0): batches, Start, FixedUpdate, Update, LateUpdate.
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order)
    {
        Set(std::type_index(typeid(T)), order);
    }
    static void Set(std::type_index type, int order);
    [[nodiscard]] static int Get(std::type_index type);
    static void Clear();
};
