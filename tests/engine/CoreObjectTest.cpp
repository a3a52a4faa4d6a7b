// Game objects and components: lifecycle hooks, activation through the hierarchy, deferred
// destroy and the Refs that read empty afterwards, component look-up, prefabs and transforms.
#include "CoreTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/StableArray.h"
#include "engine/core/TransformChainStamp.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <set>
#include <vector>

using namespace Engine;
using EngineTests::HookRecorder;
using EngineTests::Journal;

namespace {

// Builds small object trees in a fresh World, changes them through the public calls and checks
// hooks, activity, Refs, look-ups and poses. Hook tests compare the whole Journal, so a missing,
// extra or misplaced hook fails, and they clear it once the setup hooks are of no interest. Each
// Journal is declared before its World and so outlives the recorders writing to it. Destroy only
// marks its target, so those tests step a frame before expecting empty Refs. Transform tests
// compare floats exactly where no rounding is allowed and within a tolerance elsewhere.
constexpr float kFrame = 1.0f / 60.0f;

TEST(CoreLifecycle, ActivationPropagatesThroughTheHierarchy) {
    Journal journal;
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    GameObject& sleeper = world.CreateObject("sleeper", &child);
    // Switched off before its component is added, so that component gets its create hook but no
    // enable hook.
    sleeper.SetActive(false);
    child.AddComponent<HookRecorder>(journal, "child");
    sleeper.AddComponent<HookRecorder>(journal, "sleeper");
    EXPECT_EQ(journal, (Journal{"child:create", "child:enable", "sleeper:create"}));

    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The own flag is untouched by the parent; only the state in the hierarchy changes.
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(false);  // no change, no hooks
    sleeper.SetActive(true);  // its parent chain is still inactive
    EXPECT_FALSE(sleeper.ActiveInHierarchy());
    parent.SetActive(true);
    // The sleeper has no disable entry because it was never enabled. Its own flag was set while
    // the parent was off, so its first enable comes with the parent's return, after the child
    // above it.
    EXPECT_EQ(journal, (Journal{"child:disable", "child:enable", "sleeper:enable"}));
}

TEST(CoreLifecycle, AnInactiveComponentGetsItsFirstFrameOnceItIsActive) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("object");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "");
    // Disabled before any frame has run, so the step below gives it neither a first frame nor a
    // normal one.
    recorder.SetEnabled(false);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"create", "enable", "disable"}));
    journal.clear();
    recorder.SetEnabled(true);
    world.Step(kFrame);
    // The first-frame hook was postponed, not lost, and the ordinary frame hooks follow it in the
    // same step.
    EXPECT_EQ(journal, (Journal{"enable", "first", "frame", "late"}));
}

TEST(CoreLifecycle, ReparentingUnderAnInactiveObjectDisables) {
    Journal journal;
    World world;
    GameObject& inactive = world.CreateObject("inactive");
    inactive.SetActive(false);
    GameObject& mover = world.CreateObject("mover");
    mover.AddComponent<HookRecorder>(journal, "");
    journal.clear();
    // The disable hook runs inside this call; no frame is stepped before the check.
    mover.SetParent(&inactive);
    EXPECT_EQ(journal, (Journal{"disable"}));
    EXPECT_EQ(inactive.FindChild("mover"), &mover);
    // The mover has left the scene's root list, so only the inactive object remains there.
    EXPECT_TRUE(world.Scenes().ActiveScene()->Roots().size() == 1);
}

// The hierarchy state is kept per object, so it must follow every change of an own flag and of a
// parent, wherever in the chain it happens, and read the same as the chain of own flags.
TEST(CoreLifecycle, HierarchyStateFollowsFlagsAndParents) {
    // Each case makes one change to the chain root, mid, leaf and the separate inactive object,
    // and names the state expected of mid and leaf. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    struct Case {
        const char* what;
        void (*change)(GameObject& root, GameObject& mid, GameObject& leaf, GameObject& off);
        bool mid, leaf;
    };
    const Case cases[] = {
        {"nothing changed", [](GameObject&, GameObject&, GameObject&, GameObject&) {}, true, true},
        {"root off", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.SetActive(false); }, false, false},
        {"root off and on",
         [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.SetActive(false);
             r.SetActive(true);
         },
         true, true},
        {"leaf off, root off and on",
         [](GameObject& r, GameObject&, GameObject& l, GameObject&) {
             // The leaf's own flag must survive the root going off and on, so the root's return
             // may not wake it.
             l.SetActive(false);
             r.SetActive(false);
             r.SetActive(true);
         },
         true, false},
        {"mid under an inactive object",
         [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.SetParent(&o); }, false, false},
        {"mid under an inactive object, then a root",
         [](GameObject&, GameObject& m, GameObject&, GameObject& o) {
             // Leaving the inactive parent has to bring mid and the leaf below it back, since
             // their own flags were on all along.
             m.SetParent(&o);
             m.SetParent(nullptr);
         },
         true, true},
        {"the inactive object under the leaf, mid turned on under it",
         [](GameObject&, GameObject& m, GameObject& l, GameObject& o) {
             // Here the inactive object joins the subtree while mid is off. Turning mid on must
             // wake mid and the leaf but stop at the object whose own flag is off.
             m.SetActive(false);
             o.SetParent(&l);
             m.SetActive(true);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps one change from leaking into the next.
        World world;
        GameObject& root = world.CreateObject("root");
        GameObject& mid = world.CreateObject("mid", &root);
        GameObject& leaf = world.CreateObject("leaf", &mid);
        GameObject& off = world.CreateObject("off");
        off.SetActive(false);
        c.change(root, mid, leaf, off);
        EXPECT_EQ(mid.ActiveInHierarchy(), c.mid);
        EXPECT_EQ(leaf.ActiveInHierarchy(), c.leaf);
        // New objects take their state from the parent at creation. No case turns the inactive
        // object on, so a child made under it starts inactive wherever it has been moved; one made
        // under the leaf matches the leaf.
        EXPECT_FALSE(world.CreateObject("new", &off).ActiveInHierarchy());
        EXPECT_EQ(world.CreateObject("new", &leaf).ActiveInHierarchy(), c.leaf);
    }
}

// A hook sees the new state everywhere in the subtree, also below the object it belongs to,
// before the hooks of that subtree have run.
TEST(CoreLifecycle, HooksReadTheNewStateOfTheWholeSubtree) {
    // Records, from inside its own hooks, whether another object is active at that moment.
    struct Watcher : Component {
        explicit Watcher(GameObject& w) : watched(&w) {}
        GameObject* watched;
        std::vector<bool> seen;
        void OnEnable() override { seen.push_back(watched->ActiveInHierarchy()); }
        void OnDisable() override { seen.push_back(watched->ActiveInHierarchy()); }
    };
    World world;
    GameObject& root = world.CreateObject("root");
    // The leaf sits two levels below the watcher, so its state must have been updated before the
    // hook of the object at the top runs.
    GameObject& leaf = world.CreateObject("leaf", &world.CreateObject("mid", &root));
    auto& watcher = root.AddComponent<Watcher>(leaf);
    // Drops the entry made by the enable hook when the component was added.
    watcher.seen.clear();
    root.SetActive(false);
    root.SetActive(true);
    // False is read during the disable hook and true during the enable hook; a state updated only
    // after the hooks would give the reverse.
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true}));
}

TEST(CoreLifecycle, ParentingUnderADescendantIsRefused) {
    World world;
    world.GetLogger().SetEcho(false);
    // Capture starts before the refused calls, so that their message can be looked up afterwards.
    world.GetLogger().StartCapture();
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    root.SetParent(&child);
    // An object counts as its own descendant here and is refused as well. Both refusals leave the
    // tree as it was.
    root.SetParent(&root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(world.GetLogger().HasLine("Cannot parent 'root' under its own descendant 'child'"));
}

TEST(CoreDestroy, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    Journal journal;
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    auto& recorder = child.AddComponent<HookRecorder>(journal, "child");
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<HookRecorder> recorderRef(recorder);
    // A Ref converted to the base type must empty together with the one it was made from.
    Ref<Component> asComponent(recorderRef);

    Destroy(parent);
    Destroy(parent);  // twice is once
    // Until the frame ends, the marked objects are still alive and reachable through their Refs.
    EXPECT_TRUE(parentRef && childRef && recorderRef);
    EXPECT_TRUE(parent.IsDestroyPending());
    journal.clear();
    world.Step(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    // The doomed child still gets a complete frame, its first-frame hook included, before disable
    // and destroy. It was never marked itself but goes with its parent, and the double Destroy
    // leaves a single destroy entry.
    EXPECT_EQ(journal, (Journal{"child:first", "child:frame", "child:late", "child:disable", "child:destroy"}));
    EXPECT_TRUE(world.Scenes().ActiveScene()->Roots().empty());
}

TEST(CoreDestroy, DestroyingOneComponentKeepsTheObject) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("object");
    auto& doomed = object.AddComponent<HookRecorder>(journal, "doomed");
    auto& kept = object.AddComponent<HookRecorder>(journal, "kept");
    Ref<HookRecorder> doomedRef(doomed);
    Destroy(doomed);
    world.Step(kFrame);
    EXPECT_FALSE(doomedRef);
    // The component has left the object's list, not merely been marked.
    EXPECT_EQ(object.Components().size(), 1u);
    EXPECT_EQ(object.GetComponent<HookRecorder>(), &kept);
}

// Destroy hooks that destroy more objects and reach their siblings.
class ChainDestroyer : public Component {
public:
    Ref<GameObject> next;
    // Must be set before the object is destroyed, because the hook writes through it without a
    // check.
    int* destroyed = nullptr;
    // Marks the next link while the World is already destroying this one, then looks up a sibling,
    // which must still be attached at that point.
    void OnDestroy() override {
        ++*destroyed;
        if (next) Destroy(*next);
        if (auto* sibling = GetComponent<HookRecorder>()) sibling->Note("seen by sibling");
    }
};

TEST(CoreDestroy, DestroyHooksMayDestroyMoreInTheSameFrame) {
    Journal journal;
    World world;
    int destroyed = 0;
    Ref<GameObject> previous;
    std::vector<Ref<GameObject>> all;
    for (int i = 0; i < 4; ++i) {
        GameObject& object = world.CreateObject("link");
        object.AddComponent<HookRecorder>(journal, "");
        auto& link = object.AddComponent<ChainDestroyer>();
        link.destroyed = &destroyed;
        // Each link points to the one made before it, and the first has an empty Ref, which ends
        // the chain.
        link.next = previous;
        previous = Ref<GameObject>(object);
        all.push_back(previous);
    }
    // Only the newest link is destroyed here; its hook reaches the third, and so on down to the
    // first, all within one step.
    Destroy(*previous);
    world.Step(kFrame);
    EXPECT_EQ(destroyed, 4);
    for (auto& ref : all) EXPECT_FALSE(ref);
    // The recorders have empty names, so their notes appear without a prefix. Four notes mean that
    // every link still found its sibling.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "seen by sibling"), 4);
}

// Does not derive from Component, so look-ups by this type have to find it through the component's
// dynamic type.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int Health() const = 0;
};

class Fortress : public Component, public Damageable {
public:
    int Health() const override { return 7; }
};

TEST(CoreLookup, ComponentsAreFoundByInterfaceOnTheObjectItsParentsAndChildren) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& middle = world.CreateObject("middle", &root);
    GameObject& leaf = world.CreateObject("leaf", &middle);
    auto& fortress = middle.AddComponent<Fortress>();

    // The plain look-up stays on the object itself and does not climb to the middle one.
    EXPECT_EQ(leaf.GetComponent<Damageable>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<Damageable>(), &fortress);
    EXPECT_EQ(root.GetComponentInChildren<Damageable>(), &fortress);
    EXPECT_EQ(root.GetComponentsInChildren<Fortress>().size(), 1u);

    // The Ref is held through the interface, yet must still notice when the component behind it is
    // destroyed.
    Ref<Damageable> asInterface(leaf.GetComponentInParent<Damageable>());
    // Stops the test on an empty Ref, since the next line dereferences it.
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(asInterface->Health(), 7);
    Destroy(middle);
    world.Step(kFrame);
    EXPECT_FALSE(asInterface);
}

TEST(CoreLookup, InstanceIdsAreUniqueAcrossWorlds) {
    std::set<int32_t> ids;
    for (int w = 0; w < 2; ++w) {
        // Lives for one pass only, so the second world starts after the first is gone and still
        // may not reuse its ids.
        World world;
        for (int i = 0; i < 3; ++i) {
            GameObject& object = world.CreateObject("o");
            ids.insert(object.GetInstanceID());
            // Objects and components go into one set, so they may not share ids either: 2 worlds *
            // 3 objects * 2 ids = 12.
            ids.insert(object.AddComponent<Fortress>().GetInstanceID());
        }
    }
    EXPECT_EQ(ids.size(), 12u);
}

TEST(CorePrefab, InstantiateBuildsTheTreeUnderTheParent) {
    World world;
    GameObject& pool = world.CreateObject("pool");
    // The function receives the root already made and fills it in. It runs once per instance, so
    // each gets its own component and its own body.
    Prefab unit{"Unit", [](GameObject& root) {
                    root.AddComponent<Fortress>();
                    GameObject::Create("body", &root);
                }};
    GameObject& a = Instantiate(unit, &pool);
    GameObject& b = Instantiate(unit, &pool);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.Name(), "Unit");
    EXPECT_EQ(a.Parent(), &pool);
    EXPECT_NE(a.FindChild("body"), nullptr);
    EXPECT_NE(b.GetComponent<Fortress>(), nullptr);
    // Counts direct children only: the two roots, not the bodies under them.
    EXPECT_EQ(pool.Children().size(), 2u);
    // Without a build function there is nothing to instantiate, and the call throws instead of
    // returning a bare object.
    EXPECT_THROW(Instantiate(Prefab{"Empty", {}}), std::invalid_argument);
}

// The tolerance is absolute and must hold on every axis.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(CoreTransform, WorldPoseFollowsTheParentChain) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    p.SetLocalScale(glm::vec3(2.0f));
    c.SetLocalPosition({0, 0, 1});

    // A quarter turn about +y takes +z to +x; scale 2 doubles the offset.
    EXPECT_TRUE(Near(c.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(c.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(c.LossyScale(), glm::vec3(2.0f)));
    // The inverse has to undo translation, rotation and scale together to get back to the local
    // offset.
    EXPECT_TRUE(Near(p.InverseTransformPoint(c.Position()), c.LocalPosition()));

    // The world offset from the parent is (0, 0, 4). Undoing the quarter turn gives (-4, 0, 0),
    // and halving for the scale gives (-2, 0, 0).
    c.SetPosition({10, 0, 4});
    EXPECT_TRUE(Near(c.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(Near(c.Position(), {10, 0, 4}));

    // Passing true keeps the world pose, so the parent's scale and turn have to be folded into the
    // child's own local values.
    child.SetParent(nullptr, true);
    EXPECT_TRUE(Near(c.Position(), {10, 0, 4}));
    EXPECT_TRUE(Near(c.LossyScale(), glm::vec3(2.0f)));
    EXPECT_TRUE(Near(c.Forward(), {1, 0, 0}));
}

// Containers at the origin, unturned and unscaled, change no float of the poses under them.
TEST(CoreTransform, IdentityContainersInTheChainChangeNothing) {
    World world;
    GameObject& posed = world.CreateObject("posed");
    posed.GetTransform().SetLocalPosition({3.3f, -1.7f, 8.1f});
    posed.GetTransform().SetLocalRotation(glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3))));
    posed.GetTransform().SetLocalScale({1.5f, 0.5f, 2.5f});
    GameObject& direct = world.CreateObject("direct", &posed);
    GameObject& outer = world.CreateObject("outer", &posed);
    GameObject& inner = world.CreateObject("inner", &outer);
    GameObject& nested = world.CreateObject("nested", &inner);
    // Both get the same local pose; they differ only in the two identity containers above the
    // nested one.
    for (Transform* t : {&direct.GetTransform(), &nested.GetTransform()}) {
        t->SetLocalPosition({0.3f, 1.9f, -4.2f});
        t->SetLocalRotation(glm::angleAxis(1.1f, glm::normalize(glm::vec3(-2, 1, 0.5f))));
        t->SetLocalScale({0.9f, 1.1f, 1.3f});
    }
    const Transform& d = direct.GetTransform();
    Transform& n = nested.GetTransform();
    // Exact comparison on purpose: multiplying through an identity link could still round a value,
    // and a tolerance would hide it.
    EXPECT_EQ(n.Position(), d.Position());
    EXPECT_EQ(n.Rotation(), d.Rotation());
    EXPECT_EQ(n.LossyScale(), d.LossyScale());
    EXPECT_EQ(n.LocalToWorld(), d.LocalToWorld());

    // The setters convert world values to local ones, so the way down the chain must skip identity
    // links as exactly as the way up.
    n.SetPosition({5, 6, 7});
    n.SetRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0)));
    direct.GetTransform().SetPosition({5, 6, 7});
    direct.GetTransform().SetRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0)));
    EXPECT_EQ(n.LocalPosition(), d.LocalPosition());
    EXPECT_EQ(n.LocalRotation(), d.LocalRotation());

    // Only identity links above: world and local poses are the same floats.
    GameObject& loose = world.CreateObject("loose", &world.CreateObject("plain"));
    loose.GetTransform().SetPosition({1.25f, -3.5f, 9.75f});
    EXPECT_EQ(loose.GetTransform().LocalPosition(), glm::vec3(1.25f, -3.5f, 9.75f));
    EXPECT_EQ(loose.GetTransform().Position(), glm::vec3(1.25f, -3.5f, 9.75f));
}

// Whether a link is an identity one is kept as its pose changes: a container moved away and back
// must count again as posed and then as identity for the objects under it.
TEST(CoreTransform, AContainerMovedAwayAndBackIsFollowed) {
    World world;
    GameObject& container = world.CreateObject("container");
    // The pool between the two stays an identity link throughout, so the container's changes have
    // to be noticed through it.
    Transform& unit = world.CreateObject("unit", &world.CreateObject("pool", &container)).GetTransform();
    unit.SetLocalPosition({1, 2, 3});
    Transform& c = container.GetTransform();
    c.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(unit.Position(), glm::vec3(11, 2, 3));
    c.SetLocalScale({2, 2, 2});
    // Undoing the offset 10 and the scale 2 gives (2, 2, 3) / 2 = (1, 1, 1.5), exact in floats.
    unit.SetPosition({12, 2, 3});
    EXPECT_EQ(unit.LocalPosition(), glm::vec3(1, 1, 1.5f));
    c.SetLocalPosition({0, 0, 0});
    c.SetLocalScale({1, 1, 1});
    // With the container back at identity, world and local must agree; a stale mark or pose would
    // still shift or halve the result.
    unit.SetPosition({4, 5, 6});
    EXPECT_EQ(unit.LocalPosition(), glm::vec3(4, 5, 6));
    // The quarter turn about +y takes (4, 5, 6) to (6, 5, -4). The sine and cosine round, hence
    // the tolerance.
    c.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(unit.Position(), glm::vec3(6, 5, -4), 1e-5f)));
}

// A cache of a chain (the camera's, under node labels) holds while every link is set to the pose
// it already has, and lets go at the first set that changes a bit, a zero's sign included.
TEST(CoreTransform, SettingThePoseItAlreadyHasIsNoChange) {
    World world;
    GameObject& rig = world.CreateObject("rig");
    Transform& camera = world.CreateObject("camera", &rig).GetTransform();
    rig.GetTransform().SetLocalPosition({0, 5, -3});
    camera.SetLocalRotation(glm::angleAxis(0.6f, glm::vec3(1, 0, 0)));
    TransformChainStamp stamp;
    stamp.Take(camera);
    const glm::vec3 world3 = camera.Position();
    const glm::quat worldTurn = camera.Rotation();

    // The world pose is converted back through the rig and must give the very bits already stored,
    // or the stamp would let go.
    camera.SetPosition(world3);
    camera.SetRotation(worldTurn);
    rig.GetTransform().SetLocalScale(glm::vec3(1.0f));
    EXPECT_TRUE(stamp.Holds(camera));

    struct Case {
        const char* what;
        // These lambdas capture the transforms, so a plain function pointer would not do.
        std::function<void()> set;
    };
    const Case cases[] = {
        {"moved", [&] { camera.SetLocalPosition(camera.LocalPosition() + glm::vec3(0, 0, 1e-3f)); }},
        {"turned", [&] { camera.SetLocalRotation(glm::angleAxis(0.61f, glm::vec3(1, 0, 0))); }},
        {"scaled", [&] { camera.SetLocalScale(glm::vec3(2.0f)); }},
        {"parent moved",
         [&] {
             rig.GetTransform().SetLocalPosition({0, 5, -2});
         }},
        {"zero of the other sign",
         [&] {
             // Negative zero equals zero under ==, so only a comparison of bits sees this change.
             // It relies on the previous case having left the rig at {0, 5, -2}; otherwise z would
             // change too and hide what is tested.
             rig.GetTransform().SetLocalPosition({-0.0f, 5, -2});
         }},
    };
    for (const Case& c : cases) {
        // Taken afresh for each case, so the stamp can fail only because of that case's change.
        stamp.Take(camera);
        c.set();
        EXPECT_FALSE(stamp.Holds(camera)) << c.what;
    }
}

// Elements keep their address while the array grows past chunk after chunk.
TEST(CoreStableArray, ElementsStayPutAsTheArrayGrows) {
    StableArray<int, 2> array;
    std::vector<int*> addresses;
    for (int i = 0; i < 19; ++i) {
        // The returned reference is to the stored element, so its address can be compared with
        // later look-ups.
        int& added = array.emplace_back();
        added = i * 10;
        addresses.push_back(&added);
    }
    // Stops here on a wrong size, because the loop below indexes every element.
    ASSERT_EQ(array.size(), 19u);
    for (size_t i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(&array[i], addresses[i]) << "element " << i;
        // The value is checked too, since growth could keep an address and still lose what was
        // there.
        EXPECT_EQ(array[i], static_cast<int>(i) * 10) << "element " << i;
    }
}

TEST(CoreTransform, LookAtTurnsForwardToTheTarget) {
    World world;
    Transform& t = world.CreateObject("looker").GetTransform();
    t.SetPosition({1, 0, 1});
    // The targets lie ahead, to the side, at a slant and straight above. The last gives the
    // direction (0, 1, 0), parallel to world up, where a turn built from that up vector has no
    // sideways axis.
    for (glm::vec3 target : {glm::vec3(1, 0, 5), glm::vec3(-3, 0, 1), glm::vec3(4, 3, 5), glm::vec3(1, 9, 1)}) {
        t.LookAt(target);
        EXPECT_TRUE(Near(t.Forward(), glm::normalize(target - t.Position())));
    }
    glm::quat before = t.Rotation();
    // A zero-length direction cannot be normalized, so the rotation must stay exactly as it was.
    t.LookAt(t.Position());  // no direction: unchanged
    EXPECT_EQ(t.Rotation(), before);
}

}  // namespace
