/*
 * Merges meshes that hang on separate bones into one mesh in this object's own space. Awake forces
 * the first build, and LateUpdate asks for another on drawn frames. Rebuild first works out where
 * each piece now sits and returns early if that matches the placement kept from the last build.
 * The merged mesh object is created once and refilled after that.
 */
#include "content/visuals/RigidSkin.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Render.h"
#include "engine/render/RenderBackend.h"

namespace Content::Visuals {

using Engine::Matrix4x4;
using Engine::Vector2;
using Engine::Vector3;

void RigidSkin::Awake() {
    Rebuild(true);
}

// The mesh only follows the bones: with no backend drawing it the build is skipped, and the
// next frame that is drawn builds it from the bones as they are then.
void RigidSkin::LateUpdate() {
    if (!Engine::Render::backend().drawsFrames()) return;
    Rebuild(false);
}

void RigidSkin::Rebuild(bool force) {
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<Engine::MeshFilter>();
    // Bones are measured relative to this object, so moving the whole figure needs no new vertices
    // beyond what rounding causes.
    const Matrix4x4 toLocal = transform()->localToWorldMatrix().inverse();
    std::vector<Matrix4x4> placed;
    placed.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        const Engine::Transform* bone = piece.bone.Get();
        const Matrix4x4 boneWorld = bone ? bone->localToWorldMatrix() : Matrix4x4::identity();
        placed.push_back(toLocal * boneWorld *
                         Matrix4x4::TRS(piece.position, piece.rotation, Vector3::one()));
    }
    // The comparison is bitwise, so even a rounding difference causes a rebuild. It covers
    // placement only: after swapping a piece's mesh in place, call Rebuild with force.
    const bool same =
        !force && merged_ && filter->sharedMesh == merged_ && placed.size() == placed_.size() &&
        std::memcmp(placed.data(), placed_.data(), placed.size() * sizeof(Matrix4x4)) == 0;
    if (same) return;
    placed_ = std::move(placed);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& mesh = pieces[i].mesh;
        // A piece without a mesh still has its entry in placed_, which keeps both lists on the
        // same index.
        if (!mesh) continue;
        const int base = static_cast<int>(vertices.size());
        const Matrix4x4& m = placed_[i];
        for (const Vector3& v : mesh->vertices()) vertices.push_back(m.MultiplyPoint(v));
        for (const Vector3& n : mesh->normals())
            normals.push_back(m.MultiplyVector(n).normalized());
        // Missing normals are padded, as are the texture coordinates below, so the arrays stay
        // aligned with the vertices when the next piece is appended.
        normals.resize(vertices.size(), Vector3::up());
        for (const Vector2& t : mesh->uv()) uv.push_back(t);
        uv.resize(vertices.size());
        for (int index : mesh->triangles()) triangles.push_back(base + index);
    }
    if (!merged_) merged_ = std::make_shared<Engine::Mesh>(gameObject()->name);
    merged_->Clear();
    merged_->SetVertices(std::move(vertices));
    merged_->SetNormals(std::move(normals));
    merged_->SetUV(std::move(uv));
    merged_->SetTriangles(std::move(triangles));
    filter->sharedMesh = merged_;
}

}  // namespace Content::Visuals
