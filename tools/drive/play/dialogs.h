#pragma once
// How the test player answers whatever opens over the street: it waits out a video or the wait overlay,
// and on any other screen taps the button a person would, the video button when it takes offers, else the
// one that confirms, takes or closes; of a story event's answers, the first that needs no video (or, taking
// offers, the first that does).

namespace drive {
class DriveContext;
}

namespace drive::play {

class Hand;

class Dialogs {
public:
    Dialogs(DriveContext& context, Hand& hand, bool takesOffers) : context_(context), hand_(hand), ads_(takesOffers) {}

    /// True when a screen stood over the street and was answered (or waited for) this time.
    bool answer();

private:
    DriveContext& context_;
    Hand& hand_;
    bool ads_;
    int waitedOn_ = 0;  // answers in a row that found nothing to press
};

}  // namespace drive::play
