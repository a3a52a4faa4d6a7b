// The reward transfer: splitting the sum into shares, the flight from emitter to receiver counted
// by trigger contacts, the coin counter and the points bar, the callback 1.5 s after the tenth
// arrival (never with fewer), contacts of other colliders, a destroyed emitter, and a second
// transfer on the same objects.
#include "CaseName.h"
#include "Gameplay/UI/TransferItems/ItemEmitter.h"
#include "Gameplay/UI/TransferItems/ItemTransferController.h"
#include "Gameplay/UI/TransferItems/MoneyCounter.h"
#include "Gameplay/UI/TransferItems/MoveItem.h"
#include "Gameplay/UI/TransferItems/PointsCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Gameplay::UI::TransferItems;

// Plays reward transfers in a simulated world stepped at 60 frames a second and checks what the
// player would see. Start gives the controller a sum range, the emitter makes items carrying
// shares, and each item that touches the receiver raises ReceiveItemEvent, where the fixture logs
// the time and the text shown. Tests then compare those logs with expected values. A receiver has
// to be made before Start, Money or Emitter is used, since that step wires the controller and
// fills in _receiver.
constexpr float FRAME = 1.0f / 60.0f;
// Same x and 800 units apart in y, so a coin has a real flight before it can touch the receiver.
const glm::vec3 EMITTER_AT{540.0f, 1100.0f, 0.0f};
const glm::vec3 RECEIVER_AT{540.0f, 300.0f, 0.0f};

// Serves both as the builder inside the "Coin" prefab and as Drop's way to equip an item, so
// dropped and emitted items carry the same parts.
void BuildCoin(Engine::GameObject& coin) {
    coin.AddComponent<Engine::BoxCollider2D>();
    coin.AddComponent<MoveItem>();
}

class RewardTransferTest : public ::testing::Test {
protected:
    // The objects already exist here, because the member initialisers below have run; only their
    // components and places are still to be set.
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        _canvas.AddComponent<Engine::Canvas>();
        _emitter.GetTransform().SetPosition(EMITTER_AT);
    }

    // A receiver of kind R at RECEIVER_AT, wired to a transfer controller.
    template <typename R>
    R& MakeReceiver() {
        Engine::GameObject& object = _world.CreateObject("Receiver", &_canvas);
        object.GetTransform().SetPosition(RECEIVER_AT);
        object.AddComponent<Engine::Rigidbody2D>();
        object.AddComponent<Engine::BoxCollider2D>().SetSize({360.0f, 120.0f});
        R& receiver = object.template AddComponent<R>();
        // The listener runs after the counter has changed its text: the tests expect "102", not
        // "100", at the first arrival.
        receiver.ReceiveItemEvent.Add(this, [this] { OnArrival(); });
        // The ItemEmitter is added to the shared emitter object here, so call this once per test;
        // a second call would put another emitter on it.
        ItemTransferController::Parts parts{_emitter.AddComponent<ItemEmitter>(), receiver, {"Coin", BuildCoin}};
        _controller.SetParts(parts);
        _receiver = &receiver;
        return receiver;
    }
    MoneyCounter& MakeMoneyCounter() {
        MoneyCounter& counter = MakeReceiver<MoneyCounter>();
        // "Amount" is the child name that Money and OnArrival look up, so the three must agree.
        counter.SetMoneyText(_world.CreateObject("Amount", &counter.GetGameObject()).AddComponent<Engine::Text>());
        return counter;
    }
    // Needs the "Amount" child. A points receiver has none, which is why OnArrival looks for it
    // first.
    std::string Money() const {
        return _receiver->GetGameObject().FindChild("Amount")->GetComponent<Engine::Text>()->GetText();
    }

    void Start(int startSum, int endSum, int maxAmount = 0) {
        _controller.ShowItemWithAnimation(startSum, endSum, maxAmount,
                                          [this] { _callbackAt.push_back(Engine::Time::Now()); });
    }
    // Every arrival records the money text (when there is one) and the time.
    void OnArrival() {
        _arrivalsAt.push_back(Engine::Time::Now());
        if (_receiver->GetGameObject().FindChild("Amount")) _shown.push_back(Money());
    }
    // An item of `sum` placed on the receiver, and frames enough for a physics step to see it.
    void Drop(int sum) {
        // Skips the controller and the emitter: the item starts in contact with the receiver, so a
        // test decides when each arrival happens.
        Engine::GameObject& item = _world.CreateObject("Dropped", &_canvas);
        item.GetTransform().SetPosition(RECEIVER_AT);
        BuildCoin(item);
        item.GetComponent<MoveItem>()->Init(sum);
        _world.RunFor(2 * FRAME, FRAME);
    }
    ItemEmitter& Emitter() const { return *_emitter.GetComponent<ItemEmitter>(); }
    void RunUntilArrivals(size_t count, float maxSeconds = 5.0f) {
        // Stops at the count or when simulated time runs out, without reporting which, so callers
        // check the size themselves. The count is tested between steps, so one step with several
        // arrivals can overshoot it.
        for (float t = 0.0f; t < maxSeconds && _arrivalsAt.size() < count; t += FRAME) _world.Step(FRAME);
    }

    // Declared first because the references below are initialised from it, in this order.
    Engine::World _world;
    Engine::GameObject& _canvas = _world.CreateObject("Canvas");
    Engine::GameObject& _emitter = _world.CreateObject("Emitter", &_canvas);
    ItemTransferController& _controller =
        _world.CreateObject("Transfer", &_canvas).AddComponent<ItemTransferController>();
    ItemReceiver* _receiver = nullptr;
    std::vector<float> _arrivalsAt;
    std::vector<std::string> _shown;
    std::vector<float> _callbackAt;
};

using Texts = std::vector<std::string>;

TEST_F(RewardTransferTest, TenCoinsCountUpToTheEndSumAndTheCallbackFollowsLater) {
    MakeMoneyCounter();
    Start(100, 120);
    EXPECT_EQ(Money(), "100");

    RunUntilArrivals(10);
    ASSERT_EQ(_arrivalsAt.size(), 10u);
    // Twenty split over ten coins is 2 each, added to a start of 100.
    EXPECT_EQ(_shown, (Texts{"102", "104", "106", "108", "110", "112", "114", "116", "118", "120"}));
    EXPECT_TRUE(_callbackAt.empty());

    _world.RunFor(3.0f, FRAME);
    ASSERT_EQ(_callbackAt.size(), 1u);
    // Time only advances in whole frames, hence a tolerance of two of them.
    EXPECT_NEAR(_callbackAt[0] - _arrivalsAt.back(), ItemTransferController::RECEIVE_COMPLETE_DELAY, 2 * FRAME);
    EXPECT_EQ(_arrivalsAt.size(), 10u);
}

TEST_F(RewardTransferTest, ItemsAreMadeOnePerFrameHiddenThenLaunchedEvery50Milliseconds) {
    MakeMoneyCounter();
    Start(0, 30);
    _world.Step(FRAME);
    EXPECT_EQ(Emitter().Items().size(), 2u) << "one at the start, one after the first frame";
    for (const auto& item : Emitter().Items()) EXPECT_FALSE(item->GetGameObject().ActiveSelf());

    // Eleven frames in all are about 183 ms. Ten launches 50 ms apart span 450 ms, so only the
    // first few items can be active by now; the range allows for the frame in which the first one
    // goes.
    _world.RunFor(10 * FRAME, FRAME);
    ASSERT_EQ(Emitter().Items().size(), 10u);
    int launched = 0;
    for (const auto& item : Emitter().Items()) launched += item->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_GE(launched, 1);
    EXPECT_LE(launched, 3);
    for (const auto& item : Emitter().Items()) EXPECT_EQ(item->GetSum(), 3);
}

// The first two fields go into Emit; the last two are the expected item count and the sum on each
// item.
struct ShareCase {
    int addedSum;
    int partCount;
    size_t items;
    int share;
};

class RewardShareTest : public RewardTransferTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(RewardShareTest, TheSumIsSplitIntoEqualSharesDroppingTheRemainder) {
    MakeMoneyCounter();
    Emitter().Emit({"Coin", BuildCoin}, GetParam().addedSum, GetParam().partCount);
    // Items appear one per frame, so 15 frames are enough for the largest case of ten.
    _world.RunFor(15 * FRAME, FRAME);
    ASSERT_EQ(Emitter().Items().size(), GetParam().items);
    for (const auto& item : Emitter().Items()) EXPECT_EQ(item->GetSum(), GetParam().share);
}

// 25 in 10 parts gives 2 each and drops 5; 7 in 10 would give 0 and is raised to 1, as is a sum of
// 0. A part count of 0 or below becomes one item with the whole sum.
INSTANTIATE_TEST_SUITE_P(Shares, RewardShareTest,
                         ::testing::Values(ShareCase{25, 10, 10, 2}, ShareCase{7, 10, 10, 1}, ShareCase{0, 10, 10, 1},
                                           ShareCase{5, 0, 1, 5}, ShareCase{9, -3, 1, 9}, ShareCase{30, 3, 3, 10}),
                         [](const auto& info) {
                             return Testing::CaseName("Sum", info.param.addedSum, "Parts", info.param.partCount);
                         });

// Sums whose difference is not ten equal shares: the counter never passes the end sum, runs
// down for a loss, and settles on the end sum once the tenth arrival has been counted.
struct EndSumCase {
    int startSum;
    int endSum;
    Texts shown;
};

class RewardEndSumTest : public RewardTransferTest, public ::testing::WithParamInterface<EndSumCase> {};

TEST_P(RewardEndSumTest, TheCounterStopsAtAndSettlesOnTheEndSum) {
    MakeMoneyCounter();
    Start(GetParam().startSum, GetParam().endSum);
    RunUntilArrivals(10);
    EXPECT_EQ(_shown, GetParam().shown);
    // From 100 to 125 the share is 2, so the listener sees "120" at the tenth arrival, yet the
    // text reads "125" once that step is over.
    EXPECT_EQ(Money(), std::to_string(GetParam().endSum));
}

INSTANTIATE_TEST_SUITE_P(
    EndSums, RewardEndSumTest,
    ::testing::Values(EndSumCase{100, 107, {"101", "102", "103", "104", "105", "106", "107", "107", "107", "107"}},
                      EndSumCase{100, 125, {"102", "104", "106", "108", "110", "112", "114", "116", "118", "120"}},
                      EndSumCase{120, 100, {"118", "116", "114", "112", "110", "108", "106", "104", "102", "100"}}),
    [](const auto& info) { return Testing::CaseName("From", info.param.startSum, "To", info.param.endSum); });

TEST_F(RewardTransferTest, ThePointsBarFillsToItsScaleAndStaysFull) {
    auto& points = MakeReceiver<PointsCounter>();
    auto& bar = _world.CreateObject("Bar", &points.GetGameObject()).AddComponent<Engine::Image>();
    points.SetProgressBar(bar);
    // Starts at 40 on a scale of 50, a fill of 0.8. Each dropped 2 adds 0.04, so the fifth reaches
    // 50 and later ones must not push the fill past 1.
    points.Init(40, 60, 50);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);

    Drop(2);
    EXPECT_LT(bar.FillAmount(), 0.84f) << "the bar glides to its new fill";
    _world.RunFor(PointsCounter::FILL_DURATION, FRAME);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.84f);

    for (int i = 0; i < 4; ++i) Drop(2);
    _world.RunFor(PointsCounter::FILL_DURATION, FRAME);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f) << "full at the fifth arrival";
    for (int i = 0; i < 5; ++i) Drop(2);
    _world.RunFor(PointsCounter::FILL_DURATION, FRAME);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);
    EXPECT_EQ(_arrivalsAt.size(), 10u);
}

TEST_F(RewardTransferTest, ContactsOfCollidersWithoutAnItemChangeNothing) {
    MakeMoneyCounter();
    Start(100, 120);
    Engine::GameObject& stranger = _world.CreateObject("Stranger", &_canvas);
    stranger.GetTransform().SetPosition(RECEIVER_AT);
    auto& box = stranger.AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({100.0f, 100.0f});
    // Five frames are too few for a coin to land, so an arrival here could only come from the
    // stranger.
    _world.RunFor(5 * FRAME, FRAME);
    EXPECT_TRUE(_arrivalsAt.empty());
    EXPECT_EQ(Money(), "100");
}

TEST_F(RewardTransferTest, FewerThanTenArrivalsNeverCallBack) {
    MakeMoneyCounter();
    Start(100, 120);
    _world.RunFor(10 * FRAME, FRAME);
    ASSERT_EQ(Emitter().Items().size(), 10u);
    // The last item is still waiting for its launch, so the other nine fly as usual and the tenth
    // arrival never comes.
    Engine::Destroy(Emitter().Items().back()->GetGameObject());
    _world.RunFor(5.0f, FRAME);
    EXPECT_EQ(_arrivalsAt.size(), 9u);
    EXPECT_TRUE(_callbackAt.empty());
}

TEST_F(RewardTransferTest, DestroyingTheEmitterDuringThePushStopsTheTransfer) {
    MakeMoneyCounter();
    Start(100, 120);
    RunUntilArrivals(1);
    ASSERT_EQ(_arrivalsAt.size(), 1u);
    Engine::Destroy(_emitter);
    _world.Step(FRAME);  // the destroy takes effect at the end of this frame
    // Counted after the step, since a coin may still land in the frame of the destroy.
    const size_t arrivedBeforeDestroy = _arrivalsAt.size();
    _world.RunFor(5.0f, FRAME);
    EXPECT_EQ(_arrivalsAt.size(), arrivedBeforeDestroy);
    EXPECT_LT(arrivedBeforeDestroy, 10u);
    EXPECT_TRUE(_callbackAt.empty());
}

TEST_F(RewardTransferTest, ASecondTransferCountsFromItsOwnStart) {
    MakeMoneyCounter();
    Start(100, 120);
    RunUntilArrivals(10);
    _world.RunFor(2.0f, FRAME);
    ASSERT_EQ(_callbackAt.size(), 1u);

    // Without clearing the logs RunUntilArrivals would see ten old arrivals and return at once.
    // _callbackAt is kept, so the second callback shows as size 2.
    _shown.clear();
    _arrivalsAt.clear();
    Start(120, 140);
    EXPECT_EQ(Money(), "120");
    RunUntilArrivals(10);
    EXPECT_EQ(_shown.front(), "122");
    EXPECT_EQ(_shown.back(), "140");
    _world.RunFor(1.0f, FRAME);
    EXPECT_EQ(_callbackAt.size(), 1u) << "the second callback only comes 1.5 s after its tenth arrival";
    _world.RunFor(1.0f, FRAME);
    EXPECT_EQ(_callbackAt.size(), 2u);
}

}  // namespace
