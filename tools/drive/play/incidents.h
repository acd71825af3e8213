#pragma once
// What comes up on the street besides the round of serving, and how a person answers it: a story event's
// tip on the main screen is tapped (its dialog is then the Dialogs' to answer); the alarm over a table
// with a drunk customer, over a squatting beggar or over a tired helper is tapped where it shows in the
// world, once the player stands near enough for it to be on the screen; a mouse is chased until the player
// runs into it. A player who takes offers also taps the visitor-group button and steps onto the video
// pick-ups (coins, a ride). Each look the brain asks first; what is answered here is that look's aim.

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace drive {
class DriveContext;
}

namespace drive::play {

class Eyes;
class Hand;

/// What an incident asks of the player this look: a walk towards a place, or nothing more (a tap was made
/// or the player waits for what it set going).
struct IncidentAim {
    std::optional<glm::vec2> walkTo;
    const char* why = "";
};

class Incidents {
public:
    Incidents(DriveContext& context, Hand& hand, bool takesOffers)
        : context_(context), hand_(hand), ads_(takesOffers) {}

    /// None when nothing needs answering; else the aim of this look.
    std::optional<IncidentAim> answer(const Eyes& eyes);

private:
    std::optional<IncidentAim> eventTip();
    std::optional<IncidentAim> worldTip(const Eyes& eyes);
    std::optional<IncidentAim> mouse(const Eyes& eyes);
    std::optional<IncidentAim> offers(const Eyes& eyes);

    int64_t frame() const;
    /// Whether a thing (by its key) was given up on a while ago and is still left alone.
    bool restingFrom(const std::string& key) const;
    /// Follows one thing for at most `patience` frames, then leaves it alone for `pause` frames.
    bool stillFollowing(const std::string& key, int64_t patience, int64_t pause);

    DriveContext& context_;
    Hand& hand_;
    bool ads_;
    int64_t tappedEventAt_ = -1000000;
    int64_t tappedOfferAt_ = -1000000;
    int64_t nextPickUp_ = 0;
    std::string visitingPickUp_;  // the pick-up walked to, until it is used
    std::string following_;
    int64_t followingSince_ = 0;
    std::map<std::string, int64_t> leftAlone_;  // key: the frame until which it is left alone
};

}  // namespace drive::play
