/*
 * Keeps one process-wide map from type to hook order; setting a type again replaces its value.
 */
#include "engine/scene/ExecutionOrder.h"

#include <unordered_map>

namespace {
std::unordered_map<std::type_index, int>& Orders()
{
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}
}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) { Orders()[type] = order; }

int ExecutionOrder::Get(std::type_index type)
{
    // Uses find rather than operator[], so asking for an unset type inserts no entry.
    const auto it = Orders().find(type);
    return it == Orders().end() ? 0 : it->second;
}

void ExecutionOrder::Clear() { Orders().clear(); }
