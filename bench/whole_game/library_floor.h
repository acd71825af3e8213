#pragma once
// The floor under the whole game's update: what the navigation crowd (with avoidance) and a collision world
// of trigger volumes cost per frame on their own, with nothing of the game around them. The game is built on
// these two libraries, so it cannot update faster than this for the same numbers of agents and triggers.

namespace floor_bench {

/// A crowd of `agents` walking between random points of a 60 x 40 floor with 12 boxes, each agent a capsule
/// in a collision world that also holds `triggers` trigger boxes.
class LibraryFloor {
public:
    LibraryFloor(int agents, int triggers);
    ~LibraryFloor();
    LibraryFloor(const LibraryFloor&) = delete;
    LibraryFloor& operator=(const LibraryFloor&) = delete;

    /// One frame of 1/60 s: the crowd steps, arrived agents get new targets, the capsules follow the agents
    /// and the collision world finds its overlaps.
    void frame();
    int overlaps() const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace floor_bench
