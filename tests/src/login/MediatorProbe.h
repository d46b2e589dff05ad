#pragma once
// A mediator that records its latest instance and its injector, so a test can reach what the
// framework made for a view.

#include "ioc/Injector.h"

namespace testsupport {

template <class Mediator>
struct MediatorProbe : Mediator {
    static inline MediatorProbe* last = nullptr;
    static inline ioc::Injector* injector = nullptr;
    void inject(ioc::Injector& in) override {
        injector = &in;
        Mediator::inject(in);
    }
    void onRegister() override {
        last = this;
        Mediator::onRegister();
    }
};

}  // namespace testsupport
