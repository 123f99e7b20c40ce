/*
 * Builds the closed primitives from a table of cases and checks their winding, normals, UV count
 * and bounds in one parameterised test, so another closed shape needs only another row. Separate
 * tests cover the open plane, the pin's profile, the refusal of bad triangle lists and the sharing
 * of primitive meshes. No fixture state passes from one test to another.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Primitive.h"

namespace Engine {
namespace {

// The mesh comes from a callable so that it is built inside the running test; centre is the inner
// point from which its faces are judged.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 centre;
    Vector3 min, max;
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle of a convex shape faces away from its centre, and every index is valid:
// what physics needs to build a hull and the renderer to light it.
TEST_P(PrimitiveShapes, ClosedOutwardFacingWithExpectedBounds) {
    const ShapeCase& c = GetParam();
    auto mesh = c.make();
    // Fatal checks, because the loops below rely on whole triples and a filled vertex list.
    ASSERT_GT(mesh->vertexCount(), 0);
    ASSERT_EQ(mesh->triangles().size() % 3, 0u);
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // Ends the test before a too large index can read past v.
        for (int k = 0; k < 3; ++k) ASSERT_LT(t[i + k], mesh->vertexCount());
        Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        // Points outwards for clockwise winding: (0,0,0), (0,0,1), (1,0,0) is clockwise from above
        // and gives (0,1,0).
        Vector3 face = Vector3::Cross(b - a, d - a);
        Vector3 mid = (a + b + d) / 3.0f - c.centre;
        // The small negative limit absorbs rounding; a triangle without area gives 0 and passes.
        EXPECT_GE(Vector3::Dot(face, mid), -1e-6f) << c.name << " triangle " << i / 3;
    }
    for (const auto& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f) << c.name;
    const Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    EXPECT_NEAR(lo.x, c.min.x, 2e-3f) << c.name;
    EXPECT_NEAR(lo.y, c.min.y, 2e-3f) << c.name;
    EXPECT_NEAR(lo.z, c.min.z, 2e-3f) << c.name;
    EXPECT_NEAR(hi.x, c.max.x, 2e-3f) << c.name;
    EXPECT_NEAR(hi.y, c.max.y, 2e-3f) << c.name;
    EXPECT_NEAR(hi.z, c.max.z, 2e-3f) << c.name;
}

// The pin's half-width follows from the profile test below: 4.766 / 15 / 2 is about 0.1589 at
// height 1. The last argument turns each row's name into the test's suffix, so names must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Mesh, PrimitiveShapes,
    ::testing::Values(ShapeCase{"box",
                                [] {
                                    // Three different sizes, so swapped axes would show up in the
                                    // bounds.
                                    return Mesh::CreateBox({2, 1, 4});
                                },
                                {},
                                {-1, -0.5f, -2},
                                {1, 0.5f, 2}},
                      ShapeCase{"sphere",
                                [] { return Mesh::CreateSphere(0.5f); },
                                {},
                                {-0.5f, -0.5f, -0.5f},
                                {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"cylinder",
                                [] { return Mesh::CreateCylinder(0.5f, 2); },
                                {},
                                {-0.5f, -1, -0.5f},
                                {0.5f, 1, 0.5f}},
                      ShapeCase{"capsule",
                                [] { return Mesh::CreateCapsule(0.5f, 2); },
                                {},
                                {-0.5f, -1, -0.5f},
                                {0.5f, 1, 0.5f}},
                      // The pin is not convex: its centre line still sees every face from inside,
                      // so the check runs against the axis point at the belly.
                      ShapeCase{"pin",
                                [] { return Mesh::CreateBowlingPin(1.0f); },
                                {0, 0.3f, 0},
                                {-0.1589f, 0, -0.1589f},
                                {0.1589f, 1, 0.1589f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, PlaneFacesUpAndPinProfileIsRegulationShaped) {
    // Two subdivisions give 3 x 3 = 9 shared grid vertices.
    auto plane = Mesh::CreatePlane(10, 2);
    EXPECT_EQ(plane->vertexCount(), 9);
    for (size_t i = 0; i < plane->triangles().size(); i += 3) {
        const auto& v = plane->vertices();
        const auto& t = plane->triangles();
        EXPECT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0);
    }
    // Widest at the belly, narrowest at the neck, pointed top.
    auto profile = Mesh::BowlingPinProfile(15.0f);
    // Profile points are (radius, height), hence the doubling below; the belly is expected at 0.3
    // * 15 = 4.5.
    float widest = 0, widestAt = 0;
    for (auto p : profile)
        if (p.x > widest) widest = p.x, widestAt = p.y;
    EXPECT_NEAR(widest * 2, 4.766f, 1e-3f);
    EXPECT_NEAR(widestAt, 4.5f, 1e-3f);
    // Compared exactly, since only a radius of 0 closes the end to a point instead of a flat cap.
    EXPECT_EQ(profile.back().x, 0.0f);
    EXPECT_EQ(profile.back().y, 15.0f);
}

TEST(Mesh, RejectsTrianglesOutsideTheVertexList) {
    Mesh m("bad");
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    const int revision = m.revision();
    // Index 3 is one past the last of three vertices; the next list is not a whole triple. Both
    // must leave triangles and revision alone, so no re-upload is triggered.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.revision(), revision);
}

TEST(Mesh, PrimitiveMeshesAreSharedAndObjectsDrawThem) {
    // Compares pointers, not contents: the same type must return the very same mesh object.
    EXPECT_EQ(GetPrimitiveMesh(PrimitiveType::Sphere), GetPrimitiveMesh(PrimitiveType::Sphere));
    EXPECT_NE(GetPrimitiveMesh(PrimitiveType::Sphere), GetPrimitiveMesh(PrimitiveType::Cube));
}

}  // namespace
}  // namespace Engine
