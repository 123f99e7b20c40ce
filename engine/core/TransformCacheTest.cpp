/*
 * Checks that cached world transforms equal a computation from local values, and that component
 * searches follow changes to the world. FromScratch is the reference, ExpectBitEqual compares a
 * transform with it, and MakeChain builds the hierarchy that each case then changes. The search
 * test is one sequence of adds, removals and activation, where each expectation depends on the
 * steps before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;

// World values recomputed up the chain from local values only, as they were before caching.
struct Fresh {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// Must use the same expressions in the same order as Transform::UpdateWorld; an algebraically
// equal form could round differently and fail the bit comparison.
Fresh FromScratch(const Transform* t) {
    if (!t->parent()) return {t->localPosition(), t->localRotation(), t->localScale()};
    const Fresh p = FromScratch(t->parent());
    return {p.position + p.rotation * Vector3::Scale(p.scale, t->localPosition()),
            (p.rotation * t->localRotation()).normalized(),
            Vector3::Scale(p.scale, t->localScale())};
}

// Stricter than ==: 0.0 and -0.0 count as different, while two NaNs with the same bits count as
// equal.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
void ExpectBitEqual(const Transform* t, const std::string& what) {
    const Fresh f = FromScratch(t);
    // These reads also fill the cache, which is how the check before a change warms it.
    const Vector3 p = t->position();
    const Quaternion r = t->rotation();
    const Vector3 s = t->lossyScale();
    const std::string where = what + " at " + t->gameObject()->name;
    EXPECT_TRUE(Same(p.x, f.position.x) && Same(p.y, f.position.y) && Same(p.z, f.position.z))
        << where;
    EXPECT_TRUE(Same(r.x, f.rotation.x) && Same(r.y, f.rotation.y) && Same(r.z, f.rotation.z) &&
                Same(r.w, f.rotation.w))
        << where;
    EXPECT_TRUE(Same(s.x, f.scale.x) && Same(s.y, f.scale.y) && Same(s.z, f.scale.z)) << where;
}

struct Chain {
    std::vector<Transform*> t;  // root, a, b (middle), c, leaf; plus a separate root "other"
    Transform* other;
};
Chain MakeChain() {
    Chain c;
    const char* names[] = {"root", "a", "b", "c", "leaf"};
    Transform* parent = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto* go = GameObject::Create(names[i]);
        // Linked without keeping world values, then given local ones that differ per level: b, at
        // i = 2, gets position (1.1, 0.4, 0.5). A value taken from the wrong level therefore
        // shows.
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition({0.5f * i + 0.1f, 1.0f - 0.3f * i, 0.25f * i});
        go->transform()->SetLocalRotation(Quaternion::Euler({7.0f * i, 13.0f * i + 5, 3.0f}));
        go->transform()->SetLocalScale({1.0f + 0.1f * i, 1.0f, 0.9f});
        c.t.push_back(go->transform());
        parent = go->transform();
    }
    c.other = GameObject::Create("other")->transform();
    c.other->SetLocalPosition({-3, 2, 9});
    // Turned and unevenly scaled, so moving a subtree under it with local values kept changes
    // position, rotation and scale alike.
    c.other->SetLocalRotation(Quaternion::Euler({0, 90, 30}));
    c.other->SetLocalScale({2, 0.5f, 1});
    return c;
}

// Every transform is read first so each cache is warm, then one change is made in the
// middle of the hierarchy; every read after it must equal a fresh computation, bit for bit.
TEST(TransformCache, WorldValuesMatchAFreshComputationAfterEachChange) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"move the root", [](Chain& c) { c.t[0]->SetLocalPosition({4, -1, 2}); }},
        {"move the middle", [](Chain& c) { c.t[2]->SetPosition({1, 2, 3}); }},
        {"rotate the middle", [](Chain& c) { c.t[2]->Rotate({10, 20, 30}); }},
        {"rotate the root in world space", [](Chain& c) { c.t[0]->Rotate({0, 1, 0}, 45, true); }},
        {"scale the middle", [](Chain& c) { c.t[2]->SetLocalScale({2, 3, 0.5f}); }},
        {"translate a leaf's parent", [](Chain& c) { c.t[3]->Translate({1, 0, 0}); }},
        {"re-parent the middle, world kept", [](Chain& c) { c.t[2]->SetParent(c.other, true); }},
        {"re-parent the middle, local kept", [](Chain& c) { c.t[2]->SetParent(c.other, false); }},
        {"detach the middle", [](Chain& c) { c.t[2]->SetParent(nullptr); }},
        {"move the new parent after re-parenting",
         [](Chain& c) {
             c.t[2]->SetParent(c.other, true);
             // Fills the leaf's cache under the new parent, so the changes below must make it
             // dirty again through the new link.
             c.t[4]->position();
             c.other->SetLocalPosition({0, 0, -5});
             c.other->SetLocalScale({1, 1, 3});
         }},
        {"move the old parent after re-parenting",
         [](Chain& c) {
             c.t[3]->SetParent(c.other, true);
             // With the leaf's cache filled, moving a, which is no longer above it, must leave its
             // values right.
             c.t[4]->position();
             c.t[1]->SetLocalPosition({8, 8, 8});
         }},
        {"destroy the middle's parent's object",
         [](Chain& c) {
             // Detached first, since destroying a takes its whole subtree with it.
             c.t[2]->SetParent(nullptr, false);
             World::DestroyImmediate(c.t[1]->gameObject());
             // Leaves b, c and the leaf to check; a is destroyed and its pointer must not be read
             // again.
             c.t.erase(c.t.begin(), c.t.begin() + 2);
         }},
        {"detach the children", [](Chain& c) { c.t[1]->DetachChildren(); }},
    };
    for (const auto& kase : cases) {
        // Declared inside the loop, so each case starts with a world and chain of its own.
        Testing::TestWorld world;
        Chain chain = MakeChain();
        for (Transform* t : chain.t) ExpectBitEqual(t, std::string("before ") + kase.name);
        kase.change(chain);
        for (Transform* t : chain.t) ExpectBitEqual(t, kase.name);
        ExpectBitEqual(chain.other, kase.name);
    }
}

// Objects and components added or removed after a search are seen by the next one, in
// creation order, and disabled or destroyed ones are left out as before.
class Marker : public Component {};
// A derived type, so a search for Marker must return it and a search for SubMarker must leave
// plain Markers out.
class SubMarker : public Marker {};

TEST(FindObjectsByType, FollowsAddsRemovalsAndActivation) {
    Testing::TestWorld world;
    auto* a = GameObject::Create("a")->AddComponent<Marker>();
    EXPECT_EQ(FindObjectsByType<Marker>(), std::vector<Marker*>{a});
    auto* bgo = GameObject::Create("b");
    auto* b = bgo->AddComponent<SubMarker>();
    // Added last but to the earlier object: results go by object first, then by component within
    // it, so a2 comes before b.
    auto* a2 = a->gameObject()->AddComponent<Marker>();
    EXPECT_EQ(FindObjectsByType<Marker>(), (std::vector<Marker*>{a, a2, b}));
    EXPECT_EQ(FindObjectsByType<SubMarker>(), std::vector<SubMarker*>{b});
    bgo->SetActive(false);
    EXPECT_EQ(FindObjectsByType<Marker>(), (std::vector<Marker*>{a, a2}));
    EXPECT_EQ(FindObjectsByType<Marker>(true), (std::vector<Marker*>{a, a2, b}));
    EXPECT_EQ(FindFirstObjectByType<SubMarker>(), nullptr);
    EXPECT_EQ(FindFirstObjectByType<SubMarker>(true), b);
    // Only the component goes; its object stays and still yields a2.
    World::DestroyImmediate(a);
    EXPECT_EQ(FindObjectsByType<Marker>(true), (std::vector<Marker*>{a2, b}));
    World::Destroy(bgo, 0);  // at the end of the frame
    world.Step(1);
    EXPECT_EQ(FindObjectsByType<Marker>(true), std::vector<Marker*>{a2});
    EXPECT_EQ(FindFirstObjectByType<Marker>(), a2);
}

}  // namespace
