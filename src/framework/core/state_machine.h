#pragma once
// SimpleFSM: a state machine keyed by state names, each state an enter, execute and leave callback.
// It starts in "None". A switch asked for with setNextState happens at the next updateState, or at
// once for a machine built to switch immediately.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct StateFun {
    std::function<void(const std::any& data)> enter;
    std::function<void(float dt)> execute;
    std::function<void()> leave;
};

class SimpleFSM {
public:
    static constexpr const char* ST_NONE = "None";

    explicit SimpleFSM(bool bSwitchStateImm = false);
    virtual ~SimpleFSM() = default;

    /// Missing callbacks do nothing; a name registered again replaces the old state, with a warning.
    void registerState(const std::string& stateName, std::function<void(const std::any&)> enter = {},
                       std::function<void(float)> execute = {}, std::function<void()> leave = {});
    void removeState(const std::string& stateName);
    /// Refused, with a warning, for an unknown name or from inside a leave callback.
    void setNextState(const std::string& stateName, std::any stateData = {});
    /// Switches when a switch is pending, then runs the current state's execute unless another switch waits.
    void updateState(float dt);
    const std::string& getState() const { return current_; }
    const std::string& getLastState() const { return last_; }
    virtual void dispose();
    bool destroyed() const { return destroyed_; }

    int fsmObjectId = 0;

private:
    void switchState();

    bool destroyed_ = false;
    std::unique_ptr<std::map<std::string, StateFun>> states_;
    std::string next_ = ST_NONE;
    std::string current_ = ST_NONE;
    std::string last_;
    bool isSwitchingState_ = false;
    std::any stateData_;
    bool bSwitchStateImm_;
};
