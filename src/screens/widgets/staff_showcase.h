#pragma once
// StaffShowcase: the stand on which a staff screen shows a role's model inside a graph node. The stand is
// a scene object on the interface's layer, far from the street, that the graph draws in its place; a model
// put on it is posed facing the player, dancing, and kept out of the game (no contacts, no walking, no
// work).

#include "platform/scene/game_object.h"
#include "platform/ui/graph.h"

class StaffShowcase {
public:
    static constexpr float kModelScale = 1.15f;
    static constexpr float kTiltDegrees = 15;

    /// A new stand shown by the graph, its models standing on the graph's bottom centre.
    static platform::Ref<platform::GameObject> create(platform::ui::Graph& graph);
    /// Poses a model that was just put on the stand.
    static void pose(platform::GameObject& model);
};
