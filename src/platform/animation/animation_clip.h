#pragma once
// Clips of keyframed rigid limbs: each clip moves, turns and scales named children of a model over time.
// A clip set is one file of named clips (the states an animator can play), built from YAML by the content
// builder into JSON of this shape:
//
//     {"clips": [{"name": "run", "length": 0.6, "loop": true,
//                 "limbs": [{"limb": "armL", "keys": [{"t": 0, "rot": [40, 0, 0]}, {"t": 0.3, "rot": [-40, 0, 0]},
//                                                     {"t": 0.6, "rot": [40, 0, 0]}]},
//                           {"limb": "body", "keys": [{"t": 0, "pos": [0, 0.5, 0]}, {"t": 0.3, "pos": [0, 0.55,
//                           0]}]}]}]}
//
// A key may set any of "pos", "rot" (Euler degrees) and "scale"; each is interpolated between the keys that
// set it (rotations the short way) and held before the first and after the last.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::animation {

/// A limb's local pose; an unset part is left as it is.
struct LimbPose {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
};

template <class V>
struct Channel {
    std::vector<float> times;
    std::vector<V> values;
    bool empty() const { return times.empty(); }
    V sample(float t) const;
};

struct LimbTrack {
    std::string limb;  // the name of a descendant of the animated object
    Channel<glm::vec3> position;
    Channel<glm::quat> rotation;
    Channel<glm::vec3> scale;
    LimbPose sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<LimbTrack> limbs;
};

struct AnimationSet {
    std::vector<AnimationClip> clips;

    const AnimationClip* find(const std::string& name) const;
    /// Reads the JSON form; problems are appended ("clip run: ...") and a set with problems is not used.
    static AnimationSet fromJson(const nlohmann::ordered_json& in, std::vector<std::string>& problems);
};

}  // namespace platform::animation
