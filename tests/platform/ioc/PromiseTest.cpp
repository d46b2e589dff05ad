/*
 * Checks that a promise keeps its first result: handlers added before and after completion each
 * receive "done" once, and a second dispatch through a copy only logs a warning.
 */
#include "ioc/Promise.h"

#include <gtest/gtest.h>

#include <string>

#include "log/Log.h"

TEST(Promise, CompletesOnceForEarlyAndLateHandlers) {
    logging::Capture log;
    ioc::Promise<std::string> promise;
    std::string early;
    std::string late;
    promise.then([&](const std::string& v) { early += v; });
    ioc::Promise<std::string> copy = promise;  // copies share the state
    copy.dispatch("done");
    copy.dispatch("again");
    promise.then([&](const std::string& v) { late += v; });
    EXPECT_EQ(early, "done");
    EXPECT_EQ(late, "done");
    EXPECT_TRUE(log.contains("completed twice", logging::Level::Warning));
}
