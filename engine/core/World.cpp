/*
 * Owns the game objects and drives their components through Awake, OnEnable, Start, the three
 * frame passes, OnDisable and OnDestroy. Attaching a component activates it, or defers that while
 * a BuildScope is open; enabling queues it for RunPendingStarts, and starting puts it in the pass
 * lists. Destruction marks objects dead at once but frees them later, in ProcessDestroys or
 * ProcessDestroysNoTimers. The state sits in one WorldState without locks, and since callbacks may
 * change it at many points, life tokens tell whether the object behind a raw pointer still lives.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// A queued destroy. The pointer may outlive its object, so life is checked before it is used; due
// is on the Time::timeAsDouble scale.
struct PendingDestroy {
    Object* object;
    std::shared_ptr<const bool> life;
    double due;
};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> behaviours;  // creation order; destroyed ones until the sweep
    // The components each frame pass (fixed, update, late) may call, by creation serial; a
    // null where one left. While a pass runs its list keeps its shape: who joins it then
    // waits in `joining` and is merged in after.
    struct PassEntry {
        // Unique and growing with creation, the sort key of the pass lists; a nulled entry keeps
        // it, so binary search still works.
        unsigned long long serial;
        Component* c;
    };
    std::vector<PassEntry> passes[3];
    std::vector<PassEntry> joining[3];
    int runningPass = -1;
    bool passesDirty = false;
    bool behavioursDirty = false;
    unsigned long long serials = 0;
    // May name a component twice, when it is enabled, disabled and enabled again before its Start;
    // the started_ check drops the second.
    std::vector<std::pair<Component*, std::shared_ptr<const bool>>> pendingStart;
    std::vector<Component*> deferredActivation;
    // Runs parallel to deferredActivation: the same index belongs to the same component.
    std::vector<std::shared_ptr<const bool>> deferredLife;
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<std::unique_ptr<Object>> graveyard;
    int buildDepth = 0;
    int activeSceneId = 1;
    bool objectsDirty = false;
    std::vector<World::TypeIndexBase*> indices;
};
WorldState& W() {
    static WorldState w;
    return w;
}

// Keeps an exception in one callback from stopping the lifecycle steps and callbacks that follow.
template <class F>
void Guarded(Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, c);
    } catch (...) {
        Debug::LogError("Unknown exception in a component callback", c);
    }
}

// A destroyed behaviour stays listed until the sweep (its memory lives as long, and every
// walk of the list skips what is not alive).
void ForgetBehaviour(WorldState& w, const Component* c) {
    if (c->IsBehaviour()) w.behavioursDirty = true;
}

bool BySerial(const WorldState::PassEntry& e, unsigned long long serial) {
    return e.serial < serial;
}

void SweepBehaviours(WorldState& w) {
    if (w.behavioursDirty) {
        w.behavioursDirty = false;
        std::erase_if(w.behaviours, [](const Component* c) { return !c || !c->IsAlive(); });
    }
    // A running pass walks its list by index, and erasing entries would shift it; the flag stays
    // set and a later sweep does the work.
    if (w.passesDirty && w.runningPass < 0) {
        w.passesDirty = false;
        for (auto& pass : w.passes)
            std::erase_if(pass, [](const WorldState::PassEntry& e) { return !e.c; });
    }
}

// Lists a parent before its children, which is also the order in which DestroyImmediate calls
// OnDisable and OnDestroy.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

// ---- GameObject ----

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->name = name;
    go->sceneId_ = World::activeSceneId();
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go.get();
    // The transform bypasses Attach and counts as awoken and started, so it gets no Awake or
    // Start; it is the first entry of components_.
    t->awoken_ = true;
    t->started_ = true;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    GameObject* raw = go.get();
    World::Register(std::move(go));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->cloner_ = cloner;
    c->name = name;
    components_.push_back(std::move(component));
    // Indices learn of the component before it is activated, so they are current when its Awake
    // runs.
    World::NotifyAdded(c);
    World::OnComponentAdded(c);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::PropagateActive(this);
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (!c->destroying_) out.push_back(c.get());
    return out;
}

// Returns active objects only. A name with a slash starts at a root: for a/b/c the root must be
// called a, and b/c is looked up below it; if that fails, later roots of the same name are tried.
GameObject* GameObject::Find(const std::string& name) {
    size_t slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (const auto& go : World::objects()) {
        if (!go->IsAlive() || go->destroying_ || !go->activeInHierarchy_) continue;
        if (slash == std::string::npos) {
            if (go->name == name) return go.get();
        } else if (!go->transform_->parent() && go->name == head) {
            Transform* t = go->transform_->Find(name.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const auto& go : World::objects())
        if (go->IsAlive() && !go->destroying_ && go->activeInHierarchy_ && go->tag == tag)
            return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (const auto& go : World::objects())
        if (go->IsAlive() && !go->destroying_ && go->activeInHierarchy_ && go->tag == tag)
            out.push_back(go.get());
    return out;
}

// ---- Component ----

Component::Component() = default;
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || destroying_) return;
    if (value)
        World::ActivateComponent(this);
    else
        World::DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}
bool Component::CompareTag(const std::string& t) const {
    return tag() == t;
}

std::shared_ptr<Coroutine> Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name +
                            "' is inactive or the component is disabled",
                        this);
        return nullptr;
    }
    return CoroutineScheduler::Start(this, std::move(routine));
}
void Component::StopCoroutine(const std::shared_ptr<Coroutine>& c) {
    CoroutineScheduler::Stop(c);
}
void Component::StopAllCoroutines() {
    CoroutineScheduler::StopAll(this);
}

// ---- World ----

const std::vector<std::unique_ptr<GameObject>>& World::objects() {
    return W().objects;
}

// Inside a scope added components are only queued, so a hierarchy under construction can be
// completed before its first Awake. Scopes nest, and the outermost one activates.
World::BuildScope::BuildScope() {
    ++W().buildDepth;
}
World::BuildScope::~BuildScope() {
    WorldState& w = W();
    if (--w.buildDepth > 0) return;
    // Activation may build again (a component instantiating a template in Awake).
    while (!w.deferredActivation.empty()) {
        // Moved out before the walk, as an Awake may open and close a scope of its own, which
        // refills and drains these lists.
        auto list = std::move(w.deferredActivation);
        auto lives = std::move(w.deferredLife);
        w.deferredActivation.clear();
        w.deferredLife.clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (*lives[i]) ActivateComponent(list[i]);
    }
}
bool World::InBuildScope() {
    return W().buildDepth > 0;
}

void World::Register(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    W().objects.push_back(std::move(go));
    for (const auto& c : raw->components_)
        for (TypeIndexBase* index : W().indices) index->Added(c.get(), true);
}

void World::RegisterIndex(TypeIndexBase* index) {
    W().indices.push_back(index);
}

void World::NotifyAdded(Component* c) {
    const auto& objs = W().objects;
    const bool newest = !objs.empty() && objs.back().get() == c->gameObject_;
    for (TypeIndexBase* index : W().indices) index->Added(c, newest);
}

void World::NotifyRemoved(const GameObject* go) {
    for (const auto& c : go->components_)
        for (TypeIndexBase* index : W().indices) index->Removed(c.get());
}

void World::OnComponentAdded(Component* c) {
    WorldState& w = W();
    if (c->IsBehaviour()) w.behaviours.push_back(c);
    // Serials start at 1, which leaves 0 free as the start value of RunPass's cursor. Set before
    // activation, since joining a pass sorts by it.
    c->serial_ = ++w.serials;
    if (w.buildDepth > 0) {
        w.deferredActivation.push_back(c);
        w.deferredLife.push_back(c->LifeToken());
        return;
    }
    ActivateComponent(c);
}

// Awake runs once, even for a disabled component, as long as its object is active; OnEnable needs
// the component enabled as well. Each flag is set before its callback, so activation reached again
// from inside it does not repeat the call.
void World::ActivateComponent(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || c->destroying_ || !go->activeInHierarchy() || !c->IsBehaviour()) return;
    if (W().buildDepth > 0 && !c->awoken_) return;  // the scope activates it when it closes
    auto life = c->LifeToken();
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded(c, [c] { c->Awake(); });
        // Awake may have destroyed the component or switched its object off; then OnEnable must
        // not follow.
        if (!*life || c->destroying_ || !go->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        // A component that has started goes straight back into the passes; a new one joins them in
        // RunPendingStarts.
        if (c->started_) JoinPasses(c);
        Guarded(c, [c] { c->OnEnable(); });
        if (*life && !c->started_) W().pendingStart.emplace_back(c, life);
    }
}

void World::DeactivateComponent(Component* c) {
    // Pairs each OnDisable with an earlier OnEnable, so a second call in a row does nothing.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    LeavePasses(c);
    CoroutineScheduler::StopAll(c);
    Guarded(c, [c] { c->OnDisable(); });
}

void World::PropagateActive(GameObject* go) {
    Transform* parent = go->transform_->parent();
    bool now = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    auto life = go->LifeToken();
    std::vector<Component*> comps;
    // Raw copies, as callbacks may add or destroy components. One destroyed here stays readable
    // until the graveyard is emptied.
    for (const auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!*life) return;
        if (now)
            ActivateComponent(c);
        else
            DeactivateComponent(c);
    }
    auto kids = go->transform_->children();
    for (Transform* child : kids)
        if (*life && child->IsAlive()) PropagateActive(child->gameObject());
}

void World::RunPendingStarts() {
    WorldState& w = W();
    // Start may create components that want their own Start, so up to 8 rounds run in one call;
    // what is left waits for the next call.
    for (int pass = 0; pass < 8 && !w.pendingStart.empty(); ++pass) {
        auto list = std::move(w.pendingStart);
        w.pendingStart.clear();
        for (auto& [c, life] : list) {
            // An inactive or disabled component is dropped, not requeued: its next activation
            // queues it again because started_ is still false.
            if (!*life || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            JoinPasses(c);
            Guarded(c, [c = c] { c->Start(); });
        }
    }
}

void World::JoinPasses(Component* c) {
    if (c->inPasses_ || c->destroying_ || !c->IsBehaviour()) return;
    WorldState& w = W();
    c->inPasses_ = true;
    static constexpr unsigned char kIdle[3] = {Component::kIdleFixedUpdate,
                                               Component::kIdleUpdate,
                                               Component::kIdleLateUpdate};
    for (int k = 0; k < 3; ++k) {
        if (c->idlePasses_ & kIdle[k]) continue;
        // The running list must not shift, so the component waits in joining; the other lists take
        // it at its sorted place now.
        if (k == w.runningPass) {
            w.joining[k].push_back({c->serial_, c});
            continue;
        }
        auto& pass = w.passes[k];
        auto at = std::lower_bound(pass.begin(), pass.end(), c->serial_, BySerial);
        if (at != pass.end() && at->serial == c->serial_)
            at->c = c;
        else
            pass.insert(at, {c->serial_, c});
    }
}

void World::LeavePasses(Component* c) {
    if (!c->inPasses_) return;
    WorldState& w = W();
    c->inPasses_ = false;
    for (int k = 0; k < 3; ++k) {
        auto& pass = w.passes[k];
        auto at = std::lower_bound(pass.begin(), pass.end(), c->serial_, BySerial);
        if (at != pass.end() && at->serial == c->serial_ && at->c == c) {
            // Nulled, not erased, since RunPass may be in the middle of this list.
            at->c = nullptr;
            w.passesDirty = true;
        }
        std::erase_if(w.joining[k], [c](const WorldState::PassEntry& e) { return e.c == c; });
    }
}

// Calls in creation order every component that is started, enabled and alive when its turn
// comes, as a walk of all of them would: one that joins during the pass is called in it when
// its turn is still ahead; components made during the pass wait for the next frame. One found
// to leave the pass to the base is dropped from it at its next turn.
template <void (Component::*Method)()>
void World::RunPass(int index, unsigned char idleBit) {
    WorldState& w = W();
    auto& list = w.passes[index];
    auto& joining = w.joining[index];
    // Components added during the pass get serials above this and wait: with a limit of 12, one
    // created now is 13 and is not called even if it reaches joining.
    const unsigned long long limit = w.serials;
    const int outer = w.runningPass;
    w.runningPass = index;
    const size_t n = list.size();
    size_t i = 0;
    unsigned long long cursor = 0;
    for (;;) {
        while (i < n && !list[i].c) ++i;
        Component* c = i < n ? list[i].c : nullptr;
        unsigned long long serial = c ? list[i].serial : ~0ull;
        // The list size stands for no candidate. Otherwise the lowest serial after the cursor wins
        // if it precedes the next listed one: with cursor 5, next listed 9 and joining 3 and 7, 7
        // runs now and 3 gets no turn in this pass.
        size_t fromJoining = joining.size();
        for (size_t j = 0; j < joining.size(); ++j)
            if (joining[j].serial > cursor && joining[j].serial <= limit &&
                joining[j].serial < serial) {
                serial = joining[j].serial;
                fromJoining = j;
            }
        if (fromJoining < joining.size())
            c = joining[fromJoining].c;
        else if (c)
            ++i;
        else
            break;
        // Called entries stay in joining, and the cursor is what keeps them from being called
        // again.
        cursor = serial;
        if (c->idlePasses_ & idleBit) {
            // Its class leaves this pass to the base: it never needs a turn in it again.
            if (fromJoining < joining.size())
                joining.erase(joining.begin() + static_cast<std::ptrdiff_t>(fromJoining));
            else
                list[i - 1].c = nullptr;
            w.passesDirty = true;
            continue;
        }
        if (!c->started_ || !c->enabledCalled_ || c->destroying_) continue;
        try {
            (c->*Method)();
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
    }
    w.runningPass = outer;
    // A nested run of the same pass leaves the merge to the outer run, which is still walking this
    // list.
    if (outer == index) return;
    // This list is no longer being walked, so inserting may shift it; a component that left and
    // came back fills its own nulled slot.
    for (const WorldState::PassEntry& e : joining) {
        auto at = std::lower_bound(list.begin(), list.end(), e.serial, BySerial);
        if (at != list.end() && at->serial == e.serial)
            at->c = e.c;
        else
            list.insert(at, e);
    }
    joining.clear();
}

void World::RunFixedUpdate() {
    RunPass<&Component::FixedUpdate>(0, Component::kIdleFixedUpdate);
}
void World::RunUpdate() {
    RunPass<&Component::Update>(1, Component::kIdleUpdate);
}
void World::RunLateUpdate() {
    RunPass<&Component::LateUpdate>(2, Component::kIdleLateUpdate);
}

void World::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    W().pendingDestroy.push_back(
        {object, object->LifeToken(), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    WorldState& w = W();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // The whole subtree is marked before any callback, so a callback that destroys one of
        // these objects again returns at once.
        for (GameObject* g : subtree) g->destroying_ = true;
        for (GameObject* g : subtree)
            for (const auto& c : g->components_) DeactivateComponent(c.get());
        for (GameObject* g : subtree) {
            for (const auto& cp : g->components_) {
                Component* c = cp.get();
                if (c->destroying_) continue;
                c->destroying_ = true;
                LeavePasses(c);
                CoroutineScheduler::StopAll(c);
                // A component whose Awake never ran gets no OnDestroy.
                if (c->awoken_ && c->IsBehaviour()) Guarded(c, [c] { c->OnDestroy(); });
            }
        }
        go->transform_->DropParent();
        // Objects are marked dead only after the last callback, so an OnDestroy can still reach
        // the other objects of the subtree as living ones.
        for (GameObject* g : subtree) {
            for (const auto& c : g->components_) {
                c->MarkDestroyed();
                ForgetBehaviour(w, c.get());
            }
            g->MarkDestroyed();
        }
        w.objectsDirty = true;
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying_) return;
        if (!c->IsBehaviour()) {
            Debug::LogError("A transform can't be destroyed on its own; destroy its game object");
            return;
        }
        GameObject* go = c->gameObject_;
        DeactivateComponent(c);
        c->destroying_ = true;
        LeavePasses(c);
        CoroutineScheduler::StopAll(c);
        if (c->awoken_) Guarded(c, [c] { c->OnDestroy(); });
        c->MarkDestroyed();
        ForgetBehaviour(w, c);
        if (go) {
            auto& comps = go->components_;
            for (auto it = comps.begin(); it != comps.end(); ++it)
                if (it->get() == c) {
                    // Kept in the graveyard, not freed, because the caller may be one of its own
                    // methods.
                    w.graveyard.push_back(std::move(*it));
                    comps.erase(it);
                    for (TypeIndexBase* index : w.indices) index->Removed(c);
                    break;
                }
        }
        return;
    }
    object->DestroyNow();
}

void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    if (go->transform_->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // DestroySceneObjects takes roots with ids of 0 and up, so -1 exempts the subtree; DestroyAll
    // ignores the id.
    for (GameObject* g : subtree) g->sceneId_ = -1;
}

void World::ProcessDestroys() {
    WorldState& w = W();
    const double now = Time::timeAsDouble();
    // A destroy may queue more (OnDestroy destroying others): loop until settled.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : w.pendingDestroy) (p.due <= now + 1e-9 ? due : later).push_back(p);
        if (due.empty()) break;
        // Stored before destroying, so whatever OnDestroy queues is added to the remaining timers
        // and looked at in the next round.
        w.pendingDestroy = std::move(later);
        for (auto& p : due)
            if (*p.life) DestroyImmediate(p.object);
    }
    if (w.objectsDirty) {
        w.objectsDirty = false;
        auto& objs = w.objects;
        for (auto& go : objs)
            if (!go->IsAlive()) {
                NotifyRemoved(go.get());
                w.graveyard.push_back(std::move(go));
            }
        std::erase_if(objs, [](const std::unique_ptr<GameObject>& go) { return !go; });
    }
    // Must precede clearing the graveyard: the sweep asks each listed component whether it is
    // alive, and the dead ones' memory is held there.
    SweepBehaviours(w);
    w.graveyard.clear();
}

void World::DestroySceneObjects() {
    // Collected first, because destroying runs callbacks that may change the object list. Each
    // root is checked again, as an earlier one's callbacks may have destroyed it.
    std::vector<GameObject*> roots;
    for (const auto& go : W().objects)
        if (go->IsAlive() && !go->transform_->parent() && go->sceneId_ >= 0)
            roots.push_back(go.get());
    for (GameObject* go : roots)
        if (go->IsAlive()) DestroyImmediate(go);
    // Drops timers of dead objects only; a surviving object keeps its delayed destroy.
    std::erase_if(W().pendingDestroy, [](const PendingDestroy& p) { return !*p.life; });
    ProcessDestroysNoTimers();
}

void World::DestroyAll() {
    std::vector<GameObject*> roots;
    for (const auto& go : W().objects)
        if (go->IsAlive() && !go->transform_->parent()) roots.push_back(go.get());
    for (GameObject* go : roots)
        if (go->IsAlive()) DestroyImmediate(go);
    WorldState& w = W();
    w.pendingDestroy.clear();
    w.pendingStart.clear();
    w.deferredActivation.clear();
    w.deferredLife.clear();
    ProcessDestroysNoTimers();
}

// Frees what is already dead without running delayed destroys, even those that are due.
void World::ProcessDestroysNoTimers() {
    WorldState& w = W();
    auto& objs = w.objects;
    for (auto& go : objs)
        if (go && !go->IsAlive()) {
            NotifyRemoved(go.get());
            w.graveyard.push_back(std::move(go));
        }
    std::erase_if(objs, [](const std::unique_ptr<GameObject>& go) { return !go; });
    SweepBehaviours(w);
    w.objectsDirty = false;
    w.graveyard.clear();
}

template <class F>
static void Broadcast(F&& f) {
    // Works on a copy, so components added by a callback miss this broadcast, and ones destroyed
    // by it are skipped through their life tokens.
    std::vector<Component*> snapshot = W().behaviours;
    std::vector<std::shared_ptr<const bool>> lives;
    for (Component* c : snapshot) lives.push_back(c ? c->LifeToken() : nullptr);
    for (size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot[i];
        if (!c || !*lives[i] || !c->isActiveAndEnabled()) continue;
        Guarded(c, [&] { f(c); });
    }
}

void World::BroadcastFocus(bool focused) {
    Broadcast([focused](Component* c) { c->OnApplicationFocus(focused); });
}
void World::BroadcastPause(bool paused) {
    Broadcast([paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastQuit() {
    Broadcast([](Component* c) { c->OnApplicationQuit(); });
}

int World::activeSceneId() {
    return W().activeSceneId;
}
// Affects objects created from now on; existing ones keep the id they have.
void World::SetActiveSceneId(int id) {
    W().activeSceneId = id;
}

}  // namespace Engine
