/*
 * Checks the listener list of ClickEvent without a scene: call order, removal, changes during a
 * call and refusal of an empty function.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/ClickEvent.h"

using namespace engine;

TEST(ClickEvent, ListenersRunInOrderAndCanBeRemoved) {
    ClickEvent event;
    std::string calls;
    event.AddListener([&] { calls += "a"; });
    // The id is the handle for removing this one listener; the others keep their order.
    const ClickEvent::ListenerId b = event.AddListener([&] { calls += "b"; });
    event.AddListener([&] { calls += "c"; });
    event.Invoke();
    EXPECT_EQ(calls, "abc");
    event.RemoveListener(b);
    event.Invoke();
    EXPECT_EQ(calls, "abcac");
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(calls, "abcac");
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(ClickEvent, ListenersChangedDuringACallTakeEffectNextTime) {
    ClickEvent event;
    int first = 0, added = 0;
    event.AddListener([&] {
        ++first;
        // The running listener removes itself, so Invoke must not depend on the live list while
        // calling.
        event.RemoveAllListeners();
        event.AddListener([&] { ++added; });
    });
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST(ClickEvent, EmptyListenerIsRefusedWithAnError) {
    LogCapture log;
    ClickEvent event;
    // Id 0 stands for a refused listener.
    EXPECT_EQ(event.AddListener(nullptr), 0u);
    EXPECT_EQ(event.listenerCount(), 0u);
    EXPECT_TRUE(log.Contains("empty listener"));
    event.Invoke();
}
