/*
 * Runs the commands bound to a signal. start takes a command from the pool or makes one, injects
 * it, enters it in running_ and executes it; when it ends, its callback calls finished, which may
 * pool it and start the next entry of a sequence with the same arguments. running_ owns a command
 * until it ends, so a retained one outlives the call to start.
 */
#include "ioc/CommandBinder.h"

#include <exception>

#include "log/Log.h"

namespace ioc {

CommandBinder::~CommandBinder() {
    *alive_ = false;
    // Running commands end with their context; they must not call back into a dead binder.
    auto running = std::move(running_);
    // A moved-from map is left in an unspecified state, so it is emptied explicitly.
    running_.clear();
    // Replaces the callback with an empty one, so a later release() or fail() by someone still
    // holding the command ends it without reaching this binder.
    for (auto& [raw, command] : running) command->begin(nullptr);
}

void CommandBinder::start(const std::shared_ptr<detail::CommandBindingState>& state, std::shared_ptr<void> args,
                          std::size_t index) {
    detail::CommandEntry& entry = state->entries[index];
    std::shared_ptr<CommandBase> command;
    if (state->pooled && !entry.pool.empty()) {
        command = std::move(entry.pool.back());
        entry.pool.pop_back();
    } else {
        command = entry.make();
    }
    try {
        command->inject(injector_);
    } catch (const InjectionError& e) {
        logging::error("cannot build " + typeName(entry.type) + " for " + typeName(state->signal) + ": " + e.what());
        return;  // the sequence ends here, without effect
    }

    std::weak_ptr<bool> alive = alive_;
    CommandBase* raw = command.get();
    // The command stores this callback, so it captures the raw pointer; a shared one would form a
    // cycle and keep the command alive.
    command->begin([this, alive, state, index, raw, args](bool failed) {
        if (alive.expired()) return;
        std::shared_ptr<CommandBase> self;
        if (auto it = running_.find(raw); it != running_.end()) {
            // Takes over ownership before the entry is erased, since the command's own end() is
            // still on the stack.
            self = std::move(it->second);
            running_.erase(it);
        }
        finished(state, index, self, args, failed);
    });
    // Must come before execute: a command may release() inside it, and the callback looks the
    // command up here.
    running_.emplace(raw, command);
    try {
        state->execute(*command, args);
    } catch (const std::exception& e) {
        logging::error(typeName(entry.type) + " threw: " + e.what());
        // A throw counts as a failure and stops a sequence; if the command had already ended, this
        // call does nothing.
        command->fail();
        return;
    }
    if (!command->retained() && !command->ended()) command->release();
}

void CommandBinder::finished(const std::shared_ptr<detail::CommandBindingState>& state, std::size_t index,
                             const std::shared_ptr<CommandBase>& command, const std::shared_ptr<void>& args,
                             bool failed) {
    // Failed commands are pooled too, as begin resets their flags before the next run.
    if (state->pooled && command) state->entries[index].pool.push_back(command);
    if (failed || !state->sequence) return;
    if (index + 1 < state->entries.size()) start(state, args, index + 1);
}

std::vector<std::string> CommandBinder::validate() {
    std::vector<std::string> problems;
    for (auto& [key, state] : bindings_) {
        for (auto& entry : state->entries) {
            // Each entry gets a throwaway instance that is injected but never executed, and an
            // InjectionError is collected so that one run lists the problems of all bindings.
            auto command = entry.make();
            try {
                command->inject(injector_);
            } catch (const InjectionError& e) {
                problems.push_back(typeName(entry.type) + ": " + e.what());
            }
        }
    }
    return problems;
}

}  // namespace ioc
