#pragma once
// The thoughtful player at a desk's screen: on the staff screen it buys what the purse picks next (a hire,
// or a kind's speed or stack), opening that kind's tab first, one press at a time while the money set aside
// pays for it; on the boss's upgrade screen it taps a row's upgrade button while that money pays for the
// next level; then it taps back. Every press is a tap through the hit test.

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
    int waited_ = 0;  // answers without a press
};

}  // namespace drive::play
