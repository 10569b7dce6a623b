#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

// Primitive meshes generated in code, and a combiner that merges placed, coloured parts into one
// mesh, each part rigidly bound to one bone (weight 1) when a bone is given; a part that carries
// its own bone weights (a blended skin) keeps them.
// Conventions: capsules and cones stand on the origin along +Y; quads and discs lie in the XY
// plane facing -Z; planes lie in the XZ plane facing +Y; boxes, spheres and ellipsoids are centred.
class MeshBuilder {
public:
    // A capsule from a sphere of radius0 at the origin to one of radius1 at (0, length, 0).
    static Mesh Capsule(float radius0, float radius1, float length, int segments = 12);
    static Mesh Sphere(float radius, int segments = 12);
    static Mesh Ellipsoid(const Vector3& radii, int segments = 12);
    static Mesh Box(const Vector3& size);
    static Mesh Quad(const Vector2& size);
    static Mesh Disc(float radius, int segments = 24);
    static Mesh Cone(float radius, float height, int segments = 16);
    static Mesh Plane(const Vector2& size, int subdivisions = 1);

    struct Part {
        Matrix4x4 placement{1.f};          // part space to the combined mesh's space
        Color color{1.f, 1.f, 1.f, 1.f};   // multiplies the part's vertex colours
        int bone = -1;                     // bone index, -1 for no skinning data
        Rect uvRegion{0.f, 0.f, 1.f, 1.f}; // the part's 0..1 uv mapped into this region
        int subMesh = 0;
    };
    void Add(const Mesh& part, const Part& how);
    // Bind poses are passed through; weights exist when any part named a bone.
    [[nodiscard]] Mesh Build(std::string name, std::vector<Matrix4x4> bindPoses = {}) const;

private:
    struct Placed {
        Mesh mesh;
        Part how;
    };
    std::vector<Placed> m_parts;
};
