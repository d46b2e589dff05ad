/*
 * Checks what happens to commands bound to a signal when that signal is dispatched: their order,
 * waiting, reuse and end. The command classes write short tags to one file-wide journal. Each test
 * builds a context whose callable makes the bindings, dispatches StartSignal and then compares the
 * journal with what should have run. The journal outlives a single test, so the fixture empties it
 * before the next one starts.
 */
#include "ioc/CommandBinder.h"

#include <gtest/gtest.h>

#include "IocFixtures.h"
#include "log/Log.h"

using namespace ioctest;

namespace {

std::vector<std::string> journal;

// Runs at once; records the argument.
class RecordCommand : public ioc::Command<StartSignal> {
public:
    void execute(std::string text) override { journal.push_back("record:" + text); }
};

// Waits for DoneSignal, then succeeds or fails depending on the argument.
class WaitingCommand : public ioc::Command<StartSignal> {
public:
    // execute dereferences done_, so the signal has to be resolved before the command runs.
    void inject(ioc::Injector& in) override { done_ = in.get<DoneSignal>(); }
    void execute(std::string text) override {
        // Keeps the command alive and counted as running after execute returns. Without it the
        // listener below would hold a pointer to a command that had already ended.
        retain();
        journal.push_back("wait:" + text);
        // The text is captured by value because the parameter is gone by the time DoneSignal
        // fires.
        listenOnce(*done_, [this, text] {
            journal.push_back("answer:" + text);
            // Only "bad" ends in fail, which stops a sequence; with other text release lets the
            // next command start.
            if (text == "bad") {
                fail();
            } else {
                release();
            }
        });
    }

private:
    std::shared_ptr<DoneSignal> done_;
};

// Counts its own instances, for the pool.
class PooledCommand : public ioc::Command<StartSignal> {
public:
    // Counts constructions, not runs. The counter is static and survives between tests, so the
    // pool test sets it back to zero first.
    PooledCommand() { ++made; }
    void execute(std::string) override { journal.push_back("pooled"); }
    static inline int made = 0;
};

class NeedsScoreCommand : public ioc::Command<StartSignal> {
public:
    // With IScore unbound this get throws, so execute is never reached.
    void inject(ioc::Injector& in) override { score_ = in.get<IScore>(); }
    void execute(std::string) override { journal.push_back("needs-score ran"); }

private:
    std::shared_ptr<IScore> score_;
};

class CommandBinderTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(CommandBinderTest, SequenceRunsTheSecondOnlyAfterTheFirstSucceeded) {
    auto root = context([](TestContext& c) {
        // As a singleton, the DoneSignal the command listens to is the same object the test
        // dispatches later.
        c.injectionBinder().bind<DoneSignal>().toSingleton();
        c.commandBinder().bind<StartSignal>().to<WaitingCommand>().to<RecordCommand>().inSequence();
    });
    auto& in = root->injectionBinder();
    in.get<StartSignal>()->dispatch("ok");
    // The sequence is parked at the retained first command, so RecordCommand has left no entry
    // yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"wait:ok"}));
    EXPECT_EQ(root->commandBinder().runningCount(), 1u);
    in.get<DoneSignal>()->dispatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"wait:ok", "answer:ok", "record:ok"}));
    EXPECT_EQ(root->commandBinder().runningCount(), 0u);
}

TEST_F(CommandBinderTest, SequenceStopsAfterAFailure) {
    auto root = context([](TestContext& c) {
        c.injectionBinder().bind<DoneSignal>().toSingleton();
        c.commandBinder().bind<StartSignal>().to<WaitingCommand>().to<RecordCommand>().inSequence();
    });
    auto& in = root->injectionBinder();
    in.get<StartSignal>()->dispatch("bad");
    in.get<DoneSignal>()->dispatch();
    in.get<DoneSignal>()->dispatch();  // the ended command no longer listens
    EXPECT_EQ(journal, (std::vector<std::string>{"wait:bad", "answer:bad"}));
}

TEST_F(CommandBinderTest, WithoutSequenceEveryCommandStarts) {
    auto root = context([](TestContext& c) {
        c.injectionBinder().bind<DoneSignal>().toSingleton();
        // Without inSequence the second command does not wait for release, so "record:x" appears
        // although DoneSignal is never dispatched.
        c.commandBinder().bind<StartSignal>().to<WaitingCommand>().to<RecordCommand>();
    });
    root->injectionBinder().get<StartSignal>()->dispatch("x");
    EXPECT_EQ(journal, (std::vector<std::string>{"wait:x", "record:x"}));
}

TEST_F(CommandBinderTest, PooledCommandIsReused) {
    PooledCommand::made = 0;
    auto root = context([](TestContext& c) { c.commandBinder().bind<StartSignal>().to<PooledCommand>().pooled(); });
    auto signal = root->injectionBinder().get<StartSignal>();
    // execute returns without retaining, so the single instance is free again before the next
    // dispatch: three runs, one construction.
    for (int i = 0; i < 3; ++i) signal->dispatch("p");
    EXPECT_EQ(PooledCommand::made, 1);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(CommandBinderTest, OnceBindingRunsOnce) {
    auto root = context([](TestContext& c) { c.commandBinder().bind<StartSignal>().to<RecordCommand>().once(); });
    auto signal = root->injectionBinder().get<StartSignal>();
    signal->dispatch("1");
    signal->dispatch("2");
    EXPECT_EQ(journal, (std::vector<std::string>{"record:1"}));
}

TEST_F(CommandBinderTest, MissingBindingFailsOnlyThatCommandAndIsLogged) {
    logging::Capture log;
    auto root = context([](TestContext& c) {
        c.commandBinder().bind<StartSignal>().to<NeedsScoreCommand>().to<RecordCommand>().inSequence();
    });
    auto signal = root->injectionBinder().get<StartSignal>();
    int otherListener = 0;
    // A plain listener on the same signal shows that the injection error stays inside the command
    // binding and does not break the dispatch.
    signal->addListener([&](const std::string&) { ++otherListener; });
    signal->dispatch("go");
    EXPECT_TRUE(journal.empty());  // neither the broken command nor the rest of its sequence ran
    EXPECT_EQ(otherListener, 1);
    EXPECT_TRUE(log.contains("NeedsScoreCommand"));
    EXPECT_TRUE(log.contains("no binding for ioctest::IScore"));
}

TEST_F(CommandBinderTest, CommandOfASharedSignalRunsWhenAnotherContextDispatches) {
    auto root = context([](TestContext& c) { c.injectionBinder().bind<StartSignal>().toSingleton().crossContext(); });
    // The module binds no StartSignal of its own, so its command attaches to the root's shared
    // one. The root therefore has to be created first.
    auto module = context([](TestContext& c) { c.commandBinder().bind<StartSignal>().to<RecordCommand>(); });
    root->injectionBinder().get<StartSignal>()->dispatch("shared");
    EXPECT_EQ(journal, (std::vector<std::string>{"record:shared"}));
}

TEST_F(CommandBinderTest, RetainedCommandEndsQuietlyWithItsContext) {
    auto root = context([](TestContext& c) { c.injectionBinder().bind<DoneSignal>().toSingleton().crossContext(); });
    auto module = context([](TestContext& c) { c.commandBinder().bind<StartSignal>().to<WaitingCommand>(); });
    module->injectionBinder().get<StartSignal>()->dispatch("late");
    // The module goes while its command is still waiting on the root's DoneSignal. A listener left
    // behind would add "answer:late" through a destroyed command.
    module.reset();
    root->injectionBinder().get<DoneSignal>()->dispatch();  // the command is gone and does not hear it
    EXPECT_EQ(journal, (std::vector<std::string>{"wait:late"}));
}

}  // namespace
