/*
 * Supplies the score types, signals and step-recording context shared by several tests. A test
 * hands a callable to the context function, and the context runs it as its binding step, where it
 * can reach the binders.
 */
#pragma once
// Small modules used by the framework tests.

#include <memory>
#include <string>
#include <vector>

#include "ioc/Context.h"
#include "ioc/Signal.h"

namespace ioctest {

struct IScore {
    virtual ~IScore() = default;
    virtual int value() const = 0;
};
struct Score : IScore {
    int points = 0;
    int value() const override { return points; }
};
struct OtherScore : IScore {
    int value() const override { return -1; }
};

struct StartSignal : ioc::Signal<std::string> {};
struct DoneSignal : ioc::Signal<> {};

// A context that runs a callable as its binding step.
class TestContext : public ioc::Context {
public:
    explicit TestContext(std::function<void(TestContext&)> bindings) : bindings_(std::move(bindings)) {}
    std::vector<std::string> steps;

protected:
    void addCoreComponents() override {
        // Each override notes its step before calling the base, which still has to do the real
        // set-up.
        steps.push_back("core");
        Context::addCoreComponents();
    }
    void instantiateCoreComponents() override {
        steps.push_back("binders");
        Context::instantiateCoreComponents();
    }
    void mapBindings() override {
        steps.push_back("bindings");
        // The default argument is an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (bindings_) bindings_(*this);
    }
    void postBindings() override { steps.push_back("post"); }
    void launch() override { steps.push_back("launch"); }

private:
    std::function<void(TestContext&)> bindings_;
};

inline std::unique_ptr<TestContext> context(std::function<void(TestContext&)> bindings = {}) {
    return ioc::makeContext<TestContext>(std::move(bindings));
}

}  // namespace ioctest
