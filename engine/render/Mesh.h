#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

// Triangle mesh data. Setters bump the revision so backends re-upload; the vertex list is
// what physics reads to build convex colliders. Winding is clockwise seen from outside
// (left-handed, y up), normals point outwards.
class Mesh : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);
    // Indices outside the vertex list are rejected with an error log (the mesh keeps its
    // previous triangles).
    bool SetTriangles(std::vector<int> t);
    void Clear();
    void RecalculateNormals();

    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    int revision() const { return revision_; }

    // Built-in shapes, centred on the origin unless noted.
    // Box of the given size (flat-shaded faces).
    static std::shared_ptr<Mesh> CreateBox(Vector3 size = Vector3::one());
    // Square in the XZ plane facing up, `size` units wide.
    static std::shared_ptr<Mesh> CreatePlane(float size = 10.0f, int subdivisions = 1);
    // Square in the XY plane facing -z (towards a default camera).
    static std::shared_ptr<Mesh> CreateQuad(float size = 1.0f);
    static std::shared_ptr<Mesh> CreateSphere(float radius = 0.5f, int segments = 24,
                                              int rings = 16);
    // Along the y axis, total height `height`, capped.
    static std::shared_ptr<Mesh> CreateCylinder(float radius = 0.5f, float height = 2.0f,
                                                int segments = 24);
    // Along the y axis, total height `height` including both half-sphere ends.
    static std::shared_ptr<Mesh> CreateCapsule(float radius = 0.5f, float height = 2.0f,
                                               int segments = 24, int capRings = 8);
    // Surface of revolution about the y axis. `profile` lists (radius, height) from bottom
    // to top; a first or last radius of 0 closes that end to a point, otherwise the end
    // gets a flat cap.
    static std::shared_ptr<Mesh> CreateLathe(const std::vector<Vector2>& profile,
                                             int segments = 24);
    // A ten-pin bowling pin standing on the origin (base at y 0), `height` tall, with the
    // regulation proportions: the belly, 0.32 of the height across, at 0.3 of the height.
    static std::shared_ptr<Mesh> CreateBowlingPin(float height = 1.0f, int segments = 24);
    static std::vector<Vector2> BowlingPinProfile(float height = 1.0f);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    int revision_ = 0;
};

}  // namespace Engine
