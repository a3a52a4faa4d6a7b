// The in-place completion callback: it runs what it holds, moves it along and destroys it once.
#include "engine/async/InplaceCallback.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

using Callback = InplaceCallback<64>;

TEST(AsyncInplaceCallback, RunsItsCallableAndIsEmptyByDefault) {
    Callback empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(Callback(nullptr));
    int calls = 0;
    Callback callback = [&calls] { ++calls; };
    ASSERT_TRUE(callback);
    callback();
    callback();
    EXPECT_EQ(calls, 2);
}

TEST(AsyncInplaceCallback, MovingHandsTheCaptureOverAndDestroysItOnce) {
    auto capture = std::make_shared<int>(7);
    int seen = 0;
    {
        Callback first = [capture, &seen] { seen = *capture; };
        // One count is the local pointer, the other the copy held inside the callable.
        EXPECT_EQ(capture.use_count(), 2);
        Callback second = std::move(first);
        EXPECT_FALSE(first);
        // Still 2: a copy left behind in `first` would make it 3.
        EXPECT_EQ(capture.use_count(), 2);
        Callback third;
        third = std::move(second);
        third();
        EXPECT_EQ(seen, 7);
        third = [] {};  // replacing destroys the old capture
        // `third` is alive but now holds a lambda without captures, so only the local pointer is
        // left.
        EXPECT_EQ(capture.use_count(), 1);
        third = [capture] {};
        EXPECT_EQ(capture.use_count(), 2);
    }
    // The end of the block destroys all three callbacks. A count of 1 shows that the live capture
    // was dropped and the two moved-from callbacks did not drop it again.
    EXPECT_EQ(capture.use_count(), 1);
}

TEST(AsyncInplaceCallback, ResetDropsTheCapture) {
    auto capture = std::make_shared<int>(1);
    Callback callback = [capture] {};
    callback.Reset();
    EXPECT_FALSE(callback);
    // Checked while `callback` is still in scope, so the drop comes from Reset and not from the
    // destructor.
    EXPECT_EQ(capture.use_count(), 1);
}

}  // namespace
