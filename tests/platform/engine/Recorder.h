/*
 * Turns the lifecycle calls an object receives into "tag:event" lines in a journal that several
 * recorders can share, so a test can compare the order across objects with one list. The two hooks
 * let a test act from inside awake or update. Copies share the journal, as it is held by
 * shared_ptr.
 */
#pragma once
// A behaviour that writes each lifecycle call to a shared journal, for order tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    Recorder(std::shared_ptr<Journal> journal, std::string tag) : journal_(std::move(journal)), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    int updates = 0;

protected:
    void awake() override {
        note("awake");
        // The hook runs after the note, so whatever it triggers is logged behind this call.
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) {
        // A default-constructed recorder has no journal and stays silent, though updates still
        // counts.
        if (journal_) journal_->push_back(tag_ + ":" + what);
    }
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

}  // namespace enginetest
