#pragma once
// The thoughtful player at a desk's screen: on the staff screen it goes through the chef, waiter and kitchen
// hand tabs and taps "recruit" while the money set aside pays for one more, then the kind's speed and stack
// upgrades worth having; on the boss's upgrade screen it
// taps a row's upgrade button while that money pays for the next level; then it taps back. Every press is a
// tap through the hit test.

namespace drive {
class DriveContext;
}

namespace drive::play {

class Hand;
class Purse;

class Shopping {
public:
    Shopping(DriveContext& context, Hand& hand, Purse& purse) : context_(context), hand_(hand), purse_(purse) {}

    /// True when a desk's screen stood open and was answered (or waited for) this time.
    bool answer();

private:
    bool recruit();
    bool upgrade();

    DriveContext& context_;
    Hand& hand_;
    Purse& purse_;
    int tab_ = 0;     // the staff tab being looked at, in kTabs' order
    int waited_ = 0;  // answers without a press
};

}  // namespace drive::play
