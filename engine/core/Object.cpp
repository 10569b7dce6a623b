/*
 * Ties each object's new id and alive flag to a shared token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace {
std::atomic<InstanceId> g_nextInstanceId{1};
}

Object::Object() : m_token(std::make_shared<engine::detail::LifeToken>())
{
    m_token->id = g_nextInstanceId++;
}

Object::~Object() { m_token->alive = false; }
