/*
 * Reads a path's points and closed flag from model JSON into a SplinePath, through a reader
 * registered under that component's name.
 */
#include "sdk/spline/SplinePathModelReader.h"

#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "sdk/spline/SplinePath.h"

struct SplinePathFields {
    std::vector<Vector3> points;
    bool closed = false;
};
JSON_FIELDS(SplinePathFields, points, closed);

namespace {
void ReadSplinePath(Component& component, const nlohmann::ordered_json& json, const ModelContext&)
{
    SplinePathFields fields;
    ReadJson(json, fields);
    // The cast relies on this reader being registered with SplinePath as its component type.
    auto& path = static_cast<SplinePath&>(component);
    path.SetClosed(fields.closed);
    path.SetControlPoints(std::move(fields.points));
}
}  // namespace

void RegisterSplinePathModelReader()
{
    if (TypeRegistry::FindReader("SplinePath") == nullptr) {
        TypeRegistry::RegisterComponent<SplinePath>("SplinePath", &ReadSplinePath);
    }
}
