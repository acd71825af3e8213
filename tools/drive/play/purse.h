#pragma once
// The thoughtful player's sense of money. Of each gain of coins it sets a share aside for staff and
// upgrades, about two coins in five; the desks are paid from that share only, and the next pad of the
// chain from the rest, as soon as it pays it off. It also knows, by reading the game's tables and
// records, which pad comes next and which hire or upgrade to buy next.

#include <glm/glm.hpp>

#include <optional>

#include "platform/core/ref.h"

class moneyUnlockAreaScript;

namespace drive::play {

/// The pad of the chain that shows and waits for coins.
struct Pad {
    platform::Ref<moneyUnlockAreaScript> area;
    int building = 0;
    int missing = 0;    // coins still to pay
    int thenStore = 0;  // for a kitchen whose raw food no open store gives: the price of the store that does
    glm::vec2 at{0};
};

/// Something for the side money: at the recruit desk a hire or a staff kind's upgrade, at the upgrade desk
/// an upgrade of the player.
struct Purchase {
    enum Desk { Recruit, Upgrade } desk = Recruit;
    int id = 0;        // the role id of a hire, or the ability id (1 speed, 2 stack) of an upgrade
    int roleType = 0;  // for a staff upgrade, the kind of staff (role_db's roleType); 0 otherwise
    int cost = 0;
    bool urgent = false;  // paid from any coins, not only those set aside: a chef for a stove nobody works
};

class Purse {
public:
    static constexpr double kPadShare = 0.62;

    /// Notes the coins now: of a gain, the share for the side is set aside.
    void look(int coins);
    /// What may go to hires and upgrades now.
    int aside() const { return aside_; }
    /// Coins paid for a hire or an upgrade come off the side money.
    void spentAside(int coins);
    /// Nothing to buy on the side: what was set aside goes back to the pads.
    void release() { aside_ = 0; }

    /// The first pad of the chain that shows and is not paid yet.
    static std::optional<Pad> nextPad();
    /// The hire or upgrade to buy next of those the desks sell now, whatever the coins: the cheapest, hires
    /// first; none when the desks are shut or everything is bought.
    static std::optional<Purchase> next();
    /// What the next hire of this role costs, when one may be hired now.
    static std::optional<int> hireCost(int roleId);
    /// What the next level of this ability of the player costs, when it has one.
    static std::optional<int> upgradeCost(int abilityId);
    /// What the next level of this ability of a kind of staff costs, when it has one and it is worth having:
    /// the chefs' levels rule every stove, the player's cooking too; the others' only help once one works.
    static std::optional<int> staffUpgradeCost(int roleType, int abilityId);

private:
    int last_ = -1;
    int aside_ = 0;
};

}  // namespace drive::play
