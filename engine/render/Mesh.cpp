/*
 * Holds mesh data and builds the primitive shapes. Setters replace a whole array and raise
 * revision_, so a user of the mesh can tell that it changed. The shape functions gather vertices
 * in a Builder, whose Tri settles the winding, and Finish passes the arrays to a new Mesh,
 * vertices first because SetTriangles checks indices against them. Cylinder, capsule and pin are
 * profiles turned by CreateLathe.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    ++revision_;
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    ++revision_;
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++revision_;
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++revision_;
}
bool Mesh::SetTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        Debug::LogError("Mesh '" + name + "': triangle index count must be a multiple of 3");
        return false;
    }
    // The whole list is checked before it is stored, so a bad index leaves the old triangles and
    // the revision as they were. With 4 vertices, 0 to 3 are valid.
    for (int i : t)
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh '" + name + "': triangle index " + std::to_string(i) +
                            " is outside the " + std::to_string(vertexCount()) + " vertices");
            return false;
        }
    triangles_ = std::move(t);
    ++revision_;
    return true;
}
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    ++revision_;
}

// Adds each triangle's cross product to its three corners and normalizes the sums. The cross
// product is twice as long as the triangle's area, so large faces weigh more. Vertices shared
// between faces come out smooth; a hard edge needs separate vertices, as in CreateBox.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        Vector3 f = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    ++revision_;
}

Vector3 Mesh::boundsMin() const {
    if (vertices_.empty()) return Vector3::zero();
    // Starting from a real vertex and not from zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vector3 m = vertices_[0];
    for (const auto& v : vertices_) m = Vector3::Min(m, v);
    return m;
}
Vector3 Mesh::boundsMax() const {
    if (vertices_.empty()) return Vector3::zero();
    Vector3 m = vertices_[0];
    for (const auto& v : vertices_) m = Vector3::Max(m, v);
    return m;
}

namespace {

// Each Add appends to v, n and uv together, so the index it returns fits all three.
struct Builder {
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(Vector3 p, Vector3 normal, Vector2 texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // Orients the triangle so that cross(b - a, c - a) points along `outward`.
    void Tri(int a, int b, int c, Vector3 outward) {
        Vector3 f = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (f.sqrMagnitude() < 1e-16f) return;  // degenerate (a closed pole)
        // Swapping two corners reverses the cross product, so callers need only a rough outward
        // direction and can list corners either way round.
        if (Vector3::Dot(f, outward) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    void Quad(int a, int b, int c, int d, Vector3 outward) {
        // Splits along the diagonal from a to c, so the four corners must follow each other around
        // the edge.
        Tri(a, b, c, outward);
        Tri(a, c, d, outward);
    }
    std::shared_ptr<Mesh> Finish(const std::string& name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(t));
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    struct Face {
        Vector3 n, u, w;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        // Each face gets four vertices of its own, 24 in all, so normals stay flat and every face
        // carries the full texture.
        int idx[4];
        const float su[4] = {-1, 1, 1, -1}, sw[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            // p is a corner of a cube from -1 to 1, which the half size then scales: for size (2,
            // 4, 6), corner (1, -1, 1) becomes (1, -2, 3).
            Vector3 p = f.n + f.u * su[i] + f.w * sw[i];
            idx[i] = b.Add(Vector3::Scale(p, h), f.n, {(su[i] + 1) / 2, (sw[i] + 1) / 2});
        }
        b.Quad(idx[0], idx[1], idx[2], idx[3], f.n);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Mesh::CreatePlane(float size, int subdivisions) {
    Builder b;
    const int s = std::max(1, subdivisions);
    for (int z = 0; z <= s; ++z)
        for (int x = 0; x <= s; ++x) {
            float fx = float(x) / s, fz = float(z) / s;
            b.Add({(fx - 0.5f) * size, 0, (fz - 0.5f) * size}, Vector3::up(), {fx, fz});
        }
    for (int z = 0; z < s; ++z)
        for (int x = 0; x < s; ++x) {
            // A row has s + 1 vertices. With s 2, the cell at x 1, z 1 starts at 1 * 3 + 1 = 4 and
            // has corners 4, 5, 8 and 7.
            int i = z * (s + 1) + x;
            b.Quad(i, i + 1, i + s + 2, i + s + 1, Vector3::up());
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Mesh::CreateQuad(float size) {
    Builder b;
    const float h = size / 2;
    int a = b.Add({-h, -h, 0}, Vector3::back(), {0, 0});
    int c = b.Add({h, -h, 0}, Vector3::back(), {1, 0});
    int d = b.Add({h, h, 0}, Vector3::back(), {1, 1});
    int e = b.Add({-h, h, 0}, Vector3::back(), {0, 1});
    b.Quad(a, c, d, e, Vector3::back());
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> Mesh::CreateSphere(float radius, int segments, int rings) {
    Builder b;
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * r / rings;  // from the top
        // Runs to segments inclusive: the last column repeats the first position with u 1 instead
        // of 0, or the texture would run backwards across the last segment.
        for (int s = 0; s <= segments; ++s) {
            float th = 2 * Mathf::PI * s / segments;
            Vector3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            b.Add(n * radius, n, {float(s) / segments, 1.0f - float(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // i is on the upper ring and j on the one below. At a pole one ring shrinks to a
            // point, so one of the two triangles has no real area and Tri drops it.
            int i = r * (segments + 1) + s, j = i + segments + 1;
            Vector3 out = (b.n[i] + b.n[i + 1] + b.n[j] + b.n[j + 1]);
            b.Tri(i, i + 1, j + 1, out);
            b.Tri(i, j + 1, j, out);
        }
    return b.Finish("Sphere");
}

// Turns a profile of (radius, height) points around the y axis. The points should run from bottom
// to top, because the wall normals and the caps, down at the first point and up at the last,
// depend on that order.
std::shared_ptr<Mesh> Mesh::CreateLathe(const std::vector<Vector2>& profile, int segments) {
    Builder b;
    segments = std::max(3, segments);
    const int count = static_cast<int>(profile.size());
    if (count < 2) {
        Debug::LogError("Mesh::CreateLathe needs at least two profile points");
        return b.Finish("Lathe");
    }
    std::vector<float> along(count, 0.0f);
    for (int i = 1; i < count; ++i)
        along[i] = along[i - 1] + Vector2::Distance(profile[i], profile[i - 1]);
    // v follows the distance along the profile, so uneven point spacing doesn't stretch the
    // texture. The 1 avoids dividing by zero when all points coincide.
    const float total = along.back() > 0 ? along.back() : 1.0f;
    const int ring = segments + 1;
    for (int i = 0; i < count; ++i) {
        // Takes the direction from both neighbours, clamped at the ends. A wall rising straight up
        // has d (0, 2), which gives the normal (1, 0), away from the axis.
        Vector2 d = profile[std::min(i + 1, count - 1)] - profile[std::max(i - 1, 0)];
        Vector2 pn = Vector2(d.y, -d.x).normalized();  // outward in the (radius, height) plane
        for (int s = 0; s <= segments; ++s) {
            float th = 2 * Mathf::PI * s / segments;
            float c = std::cos(th), sn = std::sin(th);
            b.Add({profile[i].x * c, profile[i].y, profile[i].x * sn},
                  Vector3(pn.x * c, pn.y, pn.x * sn).normalized(),
                  {float(s) / segments, along[i] / total});
        }
    }
    for (int i = 0; i + 1 < count; ++i)
        for (int s = 0; s < segments; ++s) {
            int a = i * ring + s, c = a + ring;
            Vector3 out = b.n[a] + b.n[a + 1] + b.n[c] + b.n[c + 1];
            b.Tri(a, a + 1, c + 1, out);
            b.Tri(a, c + 1, c, out);
        }
    auto cap = [&](int i, Vector3 normal) {
        // An end point on the axis already closes the shape, so it gets no cap.
        if (profile[i].x <= 1e-6f) return;
        int centre = b.Add({0, profile[i].y, 0}, normal, {0.5f, 0.5f});
        int first = -1, prev = -1;
        for (int s = 0; s <= segments; ++s) {
            float th = 2 * Mathf::PI * s / segments;
            float c = std::cos(th), sn = std::sin(th);
            // The rim is added again with the cap's normal; sharing the wall's vertices would
            // round off the edge.
            int k = b.Add({profile[i].x * c, profile[i].y, profile[i].x * sn}, normal,
                          {0.5f + c / 2, 0.5f + sn / 2});
            // The first rim point only sets prev; each later one adds a triangle to the fan, and
            // the last repeats the first position to close it.
            if (prev >= 0) b.Tri(centre, prev, k, normal);
            if (first < 0) first = k;
            prev = k;
        }
    };
    cap(0, Vector3::down());
    cap(count - 1, Vector3::up());
    return b.Finish("Lathe");
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
    auto m = CreateLathe({{radius, -height / 2}, {radius, height / 2}}, segments);
    m->name = "Cylinder";
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(2, capRings);
    // height includes the round ends: height 2 and radius 0.5 give 0.5, with equators at y -0.5
    // and 0.5 and poles at -1 and 1. A height under two radii clamps to 0, which leaves a sphere.
    const float half = std::max(height / 2 - radius, 0.0f);
    std::vector<Vector2> profile;
    for (int i = 0; i <= capRings; ++i) {  // bottom pole up to the equator
        float a = -Mathf::PI / 2 + (Mathf::PI / 2) * i / capRings;
        profile.push_back({radius * std::cos(a), -half + radius * std::sin(a)});
    }
    for (int i = 0; i <= capRings; ++i) {  // equator up to the top pole
        float a = (Mathf::PI / 2) * i / capRings;
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
    }
    // The cosine at the poles isn't exactly zero in floating point, so the radius is set to put
    // both poles on the axis.
    profile.front().x = 0;
    profile.back().x = 0;
    auto m = CreateLathe(profile, segments);
    m->name = "Capsule";
    return m;
}

std::vector<Vector2> Mesh::BowlingPinProfile(float height) {
    // Diameters (inches) at heights (inches) of a 15-inch regulation pin, with the head
    // rounded off to a point.
    static const float table[][2] = {
        {0.000f, 2.030f},  {0.750f, 2.828f},  {2.250f, 3.906f},  {3.375f, 4.510f},
        {4.500f, 4.766f},  {5.875f, 4.563f},  {7.250f, 3.703f},  {8.625f, 2.472f},
        {9.375f, 1.797f},  {10.000f, 1.870f}, {10.875f, 2.080f}, {11.750f, 2.361f},
        {12.500f, 2.515f}, {13.250f, 2.450f}, {13.900f, 2.150f}, {14.400f, 1.700f},
        {14.750f, 1.100f}, {14.940f, 0.500f}, {15.000f, 0.000f},
    };
    std::vector<Vector2> profile;
    const float k = height / 15.0f;
    // Halves diameters to radii and scales to the wanted height: at height 30, k is 2 and the row
    // (4.5, 4.766) becomes radius 4.766 at height 9.
    for (const auto& row : table) profile.push_back({row[1] / 2 * k, row[0] * k});
    return profile;
}

std::shared_ptr<Mesh> Mesh::CreateBowlingPin(float height, int segments) {
    // The profile starts with a radius above zero and ends at zero, so the lathe adds a flat base
    // but no top cap.
    auto m = CreateLathe(BowlingPinProfile(height), segments);
    m->name = "BowlingPin";
    return m;
}

}  // namespace Engine
