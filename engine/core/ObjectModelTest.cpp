/*
 * Pins down the object model's contract: callback order, deferred destruction, lookups, scene
 * reloads, template copies and transform parenting. Probe components append their callbacks to one
 * shared log, and many tests compare it with the exact sequence they expect. The fixture empties
 * the log before each of its tests and owns a TestWorld, whose Step and Advance calls move the
 * simulation forward. Make builds a Probe inside a BuildScope, so tests interested in later
 * callbacks clear the log after calling it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;

std::vector<std::string> g_log;

// Start records the update count so that the log itself shows whether an Update came first.
class Probe : public Component {
public:
    std::string id;
    int updates = 0;
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override {
        g_log.push_back(id + ".Start(updates=" + std::to_string(updates) + ")");
    }
    void Update() override {
        ++updates;
        g_log.push_back(id + ".Update");
    }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

class ObjectModel : public ::testing::Test {
protected:
    // The log is global and outlives a fixture, so entries left by the previous test would break
    // the exact comparisons.
    void SetUp() override { g_log.clear(); }
    // Without go, a new object named id is made. The scope ends as Make returns, so on an active
    // object the caller finds Awake and OnEnable already logged.
    Probe* Make(const std::string& id, GameObject* go = nullptr) {
        World::BuildScope scope;  // id is set before Awake, like a designer value
        if (!go) go = GameObject::Create(id);
        auto* p = go->AddComponent<Probe>();
        p->id = id;
        return p;
    }
    Testing::TestWorld world;
};

TEST_F(ObjectModel, CallbackOrderForNewComponents) {
    Make("a");
    Make("b");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_log.clear();
    world.Step();
    // Start runs before the first Update, components in creation order.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start(updates=0)", "b.Start(updates=0)",
                                               "a.Update", "b.Update"}));
}

TEST_F(ObjectModel, BuildScopeHoldsAwakeUntilTheBuildIsComplete) {
    {
        // The inner block ends the scope before the final comparison, because closing it is what
        // should release the callbacks.
        World::BuildScope scope;
        auto* go = GameObject::Create("x");
        auto* p = go->AddComponent<Probe>();
        EXPECT_TRUE(g_log.empty());
        p->id = "x";
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
}

TEST_F(ObjectModel, InactiveObjectAwakesOnFirstActivation) {
    auto* go = GameObject::Create("p");
    // Deactivated before the Probe is added, so even the end of Make's scope must not awaken it.
    go->SetActive(false);
    Make("p", go);
    EXPECT_TRUE(g_log.empty());
    world.Step();
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start(updates=0)",
                                               "p.Update"}));
}

TEST_F(ObjectModel, DeactivatingAParentDisablesTheSubtree) {
    auto* parent = Make("parent");
    auto* child = Make("child");
    child->transform()->SetParent(parent->transform());
    g_log.clear();
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child's own flag stays set; it is inactive through its parent.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    world.Step();
    EXPECT_EQ(child->updates, 0);
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrame) {
    // A subscriber destroys a later subscriber of the same raise: the later one still
    // runs in this raise, is gone at the end of the frame, and never runs again.
    auto* first = Make("first");
    auto* second = Make("second");
    Ref<Probe> secondRef(second);
    Event<> e;
    int secondCalls = 0;
    e += Delegate<void()>::Keyed(static_cast<const Object*>(first), [&] {
        // This handler runs on both raises. By the second one the Probe is gone, so the guard on
        // the Ref keeps it from being dereferenced.
        if (secondRef) Destroy(secondRef->gameObject());
    });
    e += Delegate<void()>::Keyed(static_cast<const Object*>(second), [&] { ++secondCalls; });
    e.Invoke();
    EXPECT_EQ(secondCalls, 1);
    // Destroy was requested during the raise, yet the object must stay alive until the step
    // finishes the frame.
    EXPECT_TRUE(secondRef);
    world.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(secondRef.Get(), nullptr);
    e.Invoke();
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(FindObjectsByType<Probe>().size(), 1u);
}

TEST_F(ObjectModel, DestroyWithDelayWaitsScaledTime) {
    auto* p = Make("late");
    Ref<Probe> ref(p);
    Destroy(p->gameObject(), 0.5f);
    // 0.45 falls short of the 0.5 delay; the next 0.1 brings the total to 0.55 and past it.
    world.Advance(0.45f);
    EXPECT_TRUE(ref);
    world.Advance(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "late.OnDestroy"), g_log.end());
}

TEST_F(ObjectModel, DestroyingAComponentLeavesTheObject) {
    auto* p = Make("c");
    GameObject* go = p->gameObject();
    // Passes the component, not its game object, so the object must survive.
    Destroy(p);
    world.Step();
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(ObjectModel, LookupsFindInCreationOrderAndSkipInactive) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid");
    auto* leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* leafProbe = Make("leafProbe", leaf);
    EXPECT_EQ(FindFirstObjectByType<Probe>(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(FindFirstObjectByType<Probe>(), b);
    EXPECT_EQ(FindFirstObjectByType<Probe>(true), a);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), leafProbe);
    // The upward search starts at the object itself, so leaf's own Transform is found before
    // mid's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    // Paths for Transform::Find start below the transform, while the path given to
    // GameObject::Find includes the root's name.
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
    EXPECT_EQ(root->transform()->Find("mid/nothing"), nullptr);
    EXPECT_EQ(GameObject::Find("root/mid/leaf"), leaf);
    leaf->tag = "Pin";
    EXPECT_EQ(GameObject::FindWithTag("Pin"), leaf);
}

TEST_F(ObjectModel, ReloadKeepsObjectsMarkedDontDestroyOnLoad) {
    SceneManager::RegisterScene("Reload", [] {
        auto* go = GameObject::Create("sceneObject");
        go->AddComponent<Probe>()->id = "scene";
    });
    SceneManager::LoadSceneNow("Reload");
    // Made after the load, so the scene's Probe comes first in creation order and is what the
    // lookup for sceneRef finds.
    auto* kept = Make("kept");
    DontDestroyOnLoad(kept->gameObject());
    // Not marked itself; it must survive the reload through its parent.
    auto* child = GameObject::Create("keptChild");
    child->transform()->SetParent(kept->transform());
    Ref<Probe> keptRef(kept);
    Ref<Probe> sceneRef(FindFirstObjectByType<Probe>());
    ASSERT_TRUE(sceneRef);
    ASSERT_EQ(sceneRef->id, "scene");

    int loadedEvents = 0;
    SceneManager::sceneLoaded() += [&](Scene s, LoadSceneMode) {
        ++loadedEvents;
        EXPECT_EQ(s.name, "Reload");
        // The new scene's objects exist when the notification comes.
        EXPECT_NE(GameObject::Find("sceneObject"), nullptr);
    };
    auto op = SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().name);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());  // completes on a later frame, never during the call
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(GameObject::Find("kept/keptChild"), nullptr);
    // The old Probe must be dead although the rebuilt scene holds one with the same id.
    EXPECT_FALSE(sceneRef);
    EXPECT_EQ(FindObjectsByType<Probe>().size(), 2u);  // kept + the rebuilt scene's
}

TEST_F(ObjectModel, TemplatesAndCopiesAreAwakenedAfterPlacement) {
    Templates::Register("pinTemplate", [] {
        auto* go = GameObject::Create("Pin");
        auto* p = go->AddComponent<Probe>();
        p->id = "pin";
        auto* model = GameObject::Create("Model");
        model->transform()->SetParent(go->transform(), false);
        model->transform()->SetLocalPosition({0, 1, 0});
        return go;
    });
    auto* parent = GameObject::Create("Lane");
    parent->transform()->SetPosition({10, 0, 0});
    // The position is in world space: with the parent at (10, 0, 0), the local position becomes
    // (0, 0, 5). Model sits one unit above the pin, at (10, 1, 5).
    GameObject* pin = Templates::Instantiate("pinTemplate", {10, 0, 5}, Quaternion::identity(),
                                             parent->transform());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->name, "Pin(Clone)");
    EXPECT_EQ(pin->transform()->parent(), parent->transform());
    EXPECT_EQ(pin->transform()->localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(pin->transform()->Find("Model")->position(), Vector3(10, 1, 5));
    // A single pair carrying the id shows that one Probe awoke, once, and after the template had
    // set its id.
    EXPECT_EQ(g_log, (std::vector<std::string>{"pin.Awake", "pin.OnEnable"}));

    g_log.clear();
    // Copies a live object instead of a registered template. The copy has its own Probe, and the
    // id must be carried over before Awake logs it.
    GameObject* copy = Templates::Instantiate(pin, {0, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->id, "pin");
    EXPECT_NE(copy->GetComponent<Probe>(), pin->GetComponent<Probe>());
    EXPECT_NE(copy->transform()->Find("Model"), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"pin.Awake", "pin.OnEnable"}));
    EXPECT_EQ(Templates::Instantiate("noSuchTemplate"), nullptr);
}

TEST_F(ObjectModel, ACopyUnderAParentKeepsTheOriginalsLocalPlacement) {
    Testing::TestWorld world;
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
    // The original sits in a plain list; the copy goes into one drawn at half size, as a
    // row's template is copied into a scaled canvas.
    auto* list = GameObject::Create("List");
    list->transform()->SetPosition({10, 0, 0});
    auto* row = GameObject::Create("Row");
    row->transform()->SetParent(list->transform(), false);
    row->transform()->SetLocalPosition({0, 3, 0});
    row->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    auto* text = GameObject::Create("Text");
    text->transform()->SetParent(row->transform(), false);
    text->transform()->SetLocalPosition({1, 0, 0});
    auto* scaled = GameObject::Create("Scaled");
    scaled->transform()->SetPosition({-5, 0, 0});
    // Half size makes the possible results differ: keeping the row's world size would need a local
    // scale of 2.
    scaled->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});

    // Given a parent but no position, the copy keeps its local values: local scale 1 under 0.5
    // gives a lossy scale of 0.5.
    GameObject* copy = Templates::Instantiate(row, scaled->transform());
    ASSERT_NE(copy, nullptr);
    Transform* t = copy->transform();
    EXPECT_EQ(t->parent(), scaled->transform());
    EXPECT_TRUE(near(t->localPosition(), {0, 3, 0}));
    EXPECT_TRUE(near(t->localScale(), {1, 1, 1}));
    EXPECT_TRUE(near(t->lossyScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(near(t->localRotation().eulerAngles(), {0, 0, 30}));
    EXPECT_TRUE(near(t->Find("Text")->localPosition(), {1, 0, 0}));

    // Without a parent the original's world position is kept: x = 10 from the list and y = 3 from
    // the row, not the local (0, 3, 0).
    GameObject* loose = Templates::Instantiate(row);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
    EXPECT_TRUE(near(loose->transform()->position(), {10, 3, 0}));
}

TEST(TransformMath, ParentingKeepsOrSetsWorldPlacement) {
    Testing::TestWorld world;
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child");
    child->transform()->SetPosition({1, 2, 5});
    // Passing true keeps the world placement. The offset (0, 0, 2) turned back by 90 degrees about
    // y is (-2, 0, 0), and divided by the parent's scale of 2 it is (-1, 0, 0).
    child->transform()->SetParent(parent->transform(), true);
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
    EXPECT_TRUE(near(child->transform()->position(), {1, 2, 5}));
    // 90 degrees about y turns forward (z) into right (x).
    EXPECT_TRUE(near(parent->transform()->forward(), {1, 0, 0}));
    EXPECT_TRUE(near(child->transform()->localPosition(), {-1, 0, 0}));
    // Passing false keeps the local values instead, so (-1, 0, 0) becomes the world position.
    child->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(near(child->transform()->position(), {-1, 0, 0}));
    // Three different nonzero angles, so a wrong axis order would show. x stays short of 90, where
    // turns about y and z can no longer be told apart.
    Vector3 e = Quaternion::Euler(30, 45, 60).eulerAngles();
    EXPECT_TRUE(near(e, {30, 45, 60})) << e.x << " " << e.y << " " << e.z;
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(child->transform()->GetSiblingIndex(), 0);
    auto* second = GameObject::Create("second");
    second->transform()->SetParent(parent->transform());
    second->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    // A transform can't be parented under its own descendant.
    parent->transform()->SetParent(second->transform());
    // second is a child of parent, so accepting the call would form a cycle; parent must stay at
    // the root.
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

}  // namespace
