// 2D trigger contacts between boxes on user-interface objects: a new overlap is reported once to
// both sides, only between a trigger and a body, and a listener may switch colliders off while
// contacts are being reported.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;

// Places boxes in a World, runs the trigger step and checks who was told about whom. Each box made
// by the fixture has a recorder beside it, which writes "listener<other" into a shared journal
// when a contact begins. Most tests call the trigger step directly, without running a frame, so
// positions change only when the test moves something. The physics world remembers overlaps
// between steps, which is why several tests step more than once.
class ContactRecorder : public Component, public ITriggerListener2D {
public:
    explicit ContactRecorder(Journal& journal, bool hideOther = false) : _journal(journal), _hideOther(hideOther) {}
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        _journal.push_back(GetGameObject().Name() + "<" + other.GetGameObject().Name());
        if (_hideOther) other.GetGameObject().SetActive(false);
    }

private:
    Journal& _journal;
    bool _hideOther;
};

class PhysicsTrigger : public ::testing::Test {
protected:
    World world;
    // Members are destroyed in reverse order, so the journal goes before the World; a recorder
    // must not write to it from a teardown hook.
    Journal journal;

    BoxCollider2D& Box(const std::string& name, glm::vec2 position, bool trigger, bool body, bool hidesOther = false) {
        // Uses the current World and not the fixture's, so that a test which opens a World of its
        // own gets its boxes there.
        GameObject& object = World::Current().CreateObject(name);
        object.GetTransform().SetPosition({position, 0});
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize({100, 100});
        box.SetTrigger(trigger);
        // Without gravity the body stays where it was placed, even when whole frames are run.
        if (body) object.AddComponent<Rigidbody2D>().SetGravityScale(0);
        object.AddComponent<ContactRecorder>(journal, hidesOther);
        return box;
    }
    void Step() { world.GetPhysics().StepTriggers(); }
};

TEST_F(PhysicsTrigger, ANewOverlapIsReportedOnceToBothSides) {
    BoxCollider2D& item = Box("item", {0, 0}, true, false);
    Box("receiver", {500, 500}, false, true);
    Step();
    EXPECT_TRUE(journal.empty());
    // The centres are now 50 and 40 apart, less than the box size of 100 on both axes, so the
    // boxes overlap. The second step that follows must add nothing.
    item.GetTransform().SetPosition({450, 460, 0});
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"item<receiver", "receiver<item"}));
}

TEST_F(PhysicsTrigger, LeavingAndComingBackIsANewContact) {
    BoxCollider2D& item = Box("item", {500, 500}, true, false);
    Box("receiver", {500, 500}, false, true);
    Step();
    item.GetTransform().SetPosition({0, 0, 0});
    // This step has to see the boxes apart; without it the return would count as the same lasting
    // contact. Two contacts heard by two sides make four entries.
    Step();
    item.GetTransform().SetPosition({520, 480, 0});
    Step();
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PhysicsTrigger, ContactNeedsATriggerAndABody) {
    struct Case {
        const char* what;
        bool triggerA, bodyA, triggerB, bodyB;
        bool reported;
    };
    // A contact needs at least one trigger and at least one body in the pair, and both may belong
    // to the same box, as in the second case.
    const Case cases[] = {
        {"trigger meets body", true, false, false, true, true},
        {"trigger with body meets plain box", true, true, false, false, true},
        {"no trigger", false, true, false, true, false},
        {"no body", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World caseWorld;
        journal.clear();
        // The boxes are 50 apart and always overlap, so the flags alone decide the outcome.
        Box("a", {0, 0}, c.triggerA, c.bodyA);
        Box("b", {50, 50}, c.triggerB, c.bodyB);
        caseWorld.GetPhysics().StepTriggers();
        EXPECT_EQ(!journal.empty(), c.reported);
    }
}

TEST_F(PhysicsTrigger, AnUnsimulatedBodyTakesItsCollidersOut) {
    Box("item", {0, 0}, true, false);
    BoxCollider2D& receiver = Box("receiver", {0, 0}, false, true);
    // The collider itself stays enabled; switching off the body beside it is enough to end its
    // contacts.
    receiver.GetComponent<Rigidbody2D>()->SetSimulated(false);
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTrigger, TouchingEdgesAreNoOverlapAndScaleGrowsTheBox) {
    BoxCollider2D& item = Box("item", {100, 0}, true, false);
    Box("receiver", {0, 0}, false, true);
    Step();
    EXPECT_TRUE(journal.empty());
    // At 100 apart the edges just meet at x 50. Scaled by 1.2 the item is 120 wide and reaches
    // from 40 to 160, which overlaps the receiver by 10.
    item.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    Step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PhysicsTrigger, AListenerMaySwitchTheOtherSideOffMidReport) {
    Box("receiver", {10, 10}, false, true, true);
    Box("first", {0, 0}, true, false);
    // The two items overlap each other as well, but neither has a body, so the pair adds nothing
    // to the journal.
    Box("second", {20, 20}, true, false);
    Step();
    // The receiver hears both items and hides each; a hidden item hears nothing afterwards.
    EXPECT_EQ(journal, (Journal{"receiver<first", "receiver<second"}));
}

TEST_F(PhysicsTrigger, TheFrameLoopReportsContactsAfterEachFixedStep) {
    Box("item", {0, 0}, true, false);
    Box("receiver", {0, 0}, false, true);
    world.Step(0.05f);  // two fixed steps of 0.02 s
    // Both fixed steps see the overlap, yet only the first reports it, giving two entries and not
    // four.
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
