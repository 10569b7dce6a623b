/*
 * Keeps the registry behind Light::GetLights: enabling a light adds it, disabling it removes it,
 * and the list is created on first use.
 */
#include "engine/render/Light.h"

#include "engine/render/detail/EnabledList.h"

namespace {
engine::detail::EnabledList<Light>& Lights()
{
    static engine::detail::EnabledList<Light> lights;
    return lights;
}
}  // namespace

std::vector<Light*> Light::GetLights() { return Lights().Live(); }

void Light::OnEnable() { Lights().Add(*this); }

void Light::OnDisable() { Lights().Remove(*this); }
