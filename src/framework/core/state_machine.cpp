/*
 * Runs named states through their callbacks. setNextState records the target and its data;
 * switchState then calls leave on the old state, moves current_ and calls enter on the new one.
 * Callbacks may call back into the machine, so each is copied before it runs, and disposal is
 * checked again after leave and after a switch.
 */
#include "framework/core/state_machine.h"

#include <utility>

#include "platform/core/log.h"

namespace {

StateFun filled(StateFun s) {
    // Calling an empty std::function throws, so missing callbacks are filled in here and the calls
    // below need no test.
    if (!s.enter) s.enter = [](const std::any&) {};
    if (!s.execute) s.execute = [](float) {};
    if (!s.leave) s.leave = [] {};
    return s;
}

}  // namespace

SimpleFSM::SimpleFSM(bool bSwitchStateImm)
    : states_(std::make_unique<std::map<std::string, StateFun>>()), bSwitchStateImm_(bSwitchStateImm) {
    (*states_)[ST_NONE] = filled({});
}

void SimpleFSM::registerState(const std::string& stateName, std::function<void(const std::any&)> enter,
                              std::function<void(float)> execute, std::function<void()> leave) {
    if (!states_) return;
    if (states_->count(stateName)) {
        platform::logWarning("警告] FSMObject.registerState state override!{}", stateName);
        states_->erase(stateName);
    }
    (*states_)[stateName] = filled({std::move(enter), std::move(execute), std::move(leave)});
}

void SimpleFSM::removeState(const std::string& stateName) {
    if (states_) states_->erase(stateName);
}

void SimpleFSM::setNextState(const std::string& stateName, std::any stateData) {
    if (!states_) return;
    if (isSwitchingState_) {
        platform::logWarning("FSM.setNextState[{} is busy.", next_);
        return;
    }
    if (!states_->count(stateName)) {
        platform::logWarning("FSM.setNextState[{} is not exist.", stateName);
        return;
    }
    // A second request before the switch replaces the first, and naming the current state cancels
    // it, since next_ then equals current_.
    next_ = stateName;
    stateData_ = std::move(stateData);
    if (bSwitchStateImm_) switchState();
}

void SimpleFSM::switchState() {
    if (next_ == current_ || !states_) return;
    // A removed state has no callbacks left; the machine passes through it silently.
    auto leaving = states_->find(current_);
    // While leave runs, setNextState is refused, so the target cannot change between leaving and
    // entering.
    isSwitchingState_ = true;
    if (leaving != states_->end()) {
        // A copy, because leave may remove its own state or dispose the machine, which would
        // destroy the stored function during its call.
        auto leave = leaving->second.leave;
        leave();
    }
    isSwitchingState_ = false;
    if (destroyed_) return;
    // Emptied before enter runs, so data stored by a request from inside enter survives for the
    // next switch.
    std::any data = std::exchange(stateData_, std::any{});
    last_ = current_;
    current_ = next_;
    auto entering = states_->find(current_);
    if (entering != states_->end()) {
        auto enter = entering->second.enter;
        enter(data);
    }
}

void SimpleFSM::updateState(float dt) {
    if (destroyed_ || !states_) return;
    if (next_ != current_) switchState();
    if (destroyed_ || !states_) return;
    // If B's enter asks for C and the machine does not switch at once, this update enters B
    // without executing it and the next one enters C.
    if (next_ == current_) {
        auto state = states_->find(current_);
        if (state != states_->end()) {
            auto execute = state->second.execute;
            execute(dt);
        }
    }
}

// The current state's leave is not called. With the map gone, later registrations and requests
// return at once.
void SimpleFSM::dispose() {
    destroyed_ = true;
    states_.reset();
}
