/*
 * Turns the JSON form of a clip set into per-limb keyframe channels and samples them at a given
 * time. fromJson does the checking: it gathers problems and reads on where it can, so one pass can
 * report several, and the caller decides by the problems list whether to use the set. It also
 * gives each channel what sampling relies on, rising times with one value per time.
 * LimbTrack::sample asks only the channels that have keys and leaves the other parts of the pose
 * unset.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "platform/animation/animation_clip.h"

#include <glm/gtx/euler_angles.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::animation {
namespace {

using Json = nlohmann::ordered_json;

glm::vec3 interpolate(const glm::vec3& a, const glm::vec3& b, float f) { return a + (b - a) * f; }
glm::quat interpolate(const glm::quat& a, const glm::quat& b, float f) {
    // q and -q are the same rotation; a negative dot product means the long way round, so one end
    // is negated first.
    return glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, f);
}

// Rejects anything but exactly three numbers. On failure out may be partly written, so callers
// must not use it.
bool readVec3(const Json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

template <class V>
V Channel<V>::sample(float t) const {
    // Needs at least one key, since front and back are undefined on an empty vector;
    // LimbTrack::sample checks this first.
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The two returns above leave t strictly inside the range, so next is at least 1 and below the
    // size. With keys at 0, 0.3 and 0.6, t = 0.45 gives next = 2 and f = 0.5, halfway between the
    // last two values.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const float span = times[next] - times[next - 1];
    const float f = span > 0 ? (t - times[next - 1]) / span : 1.0f;
    return interpolate(values[next - 1], values[next], f);
}

// The body of sample lives in this source file, so other files can link only against the types
// instantiated here.
template struct Channel<glm::vec3>;
template struct Channel<glm::quat>;

LimbPose LimbTrack::sample(float t) const {
    LimbPose pose;
    if (!position.empty()) pose.position = position.sample(t);
    if (!rotation.empty()) pose.rotation = rotation.sample(t);
    if (!scale.empty()) pose.scale = scale.sample(t);
    return pose;
}

// The first clip of that name wins. The pointer refers into clips and is invalid once that vector
// changes or the set is destroyed.
const AnimationClip* AnimationSet::find(const std::string& name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

AnimationSet AnimationSet::fromJson(const Json& in, std::vector<std::string>& problems) {
    AnimationSet set;
    if (!in.is_object() || !in.contains("clips") || !in["clips"].is_array()) {
        problems.emplace_back("an animation set is an object with a \"clips\" list");
        return set;
    }
    for (const Json& c : in["clips"]) {
        AnimationClip clip;
        if (!c.is_object() || !c.value("name", Json()).is_string()) {
            problems.emplace_back("every clip needs a \"name\"");
            continue;
        }
        clip.name = c["name"].get<std::string>();
        auto problem = [&](const std::string& text) { problems.push_back("clip " + clip.name + ": " + text); };
        // Reported, but reading goes on, so the clip's other problems are listed too.
        if (set.find(clip.name)) problem("the name is used twice");
        const Json length = c.value("length", Json());
        // A bad length leaves clip.length at 0, so later key times are then reported as well.
        if (!length.is_number() || length.get<float>() <= 0)
            problem("\"length\" must be a positive number");
        else
            clip.length = length.get<float>();
        const Json loop = c.value("loop", Json(false));
        if (!loop.is_boolean())
            problem("\"loop\" must be true or false");
        else
            clip.loop = loop.get<bool>();
        for (const Json& l : c.value("limbs", Json::array())) {
            LimbTrack track;
            if (!l.is_object() || !l.value("limb", Json()).is_string() || !l.value("keys", Json()).is_array()) {
                problem("each limb needs \"limb\" and \"keys\"");
                continue;
            }
            track.limb = l["limb"].get<std::string>();
            // Starts below zero so that a first key at t = 0 passes the strictly rising test.
            float last = -1;
            for (const Json& k : l["keys"]) {
                const Json t = k.is_object() ? k.value("t", Json()) : Json();
                if (!t.is_number() || t.get<float>() < 0 || t.get<float>() > clip.length + 1e-4f ||
                    t.get<float>() <= last) {
                    problem("limb " + track.limb + ": key times rise from 0 to the clip's length");
                    // Drops the limb's remaining keys, because each later time would be judged
                    // against an unreliable predecessor.
                    break;
                }
                const float time = last = t.get<float>();
                glm::vec3 v;
                // Each part has its own times, so a key with only "rot" adds nothing to the
                // position channel, which then interpolates straight across it.
                for (const char* part : {"pos", "rot", "scale"}) {
                    if (!k.contains(part)) continue;
                    if (!readVec3(k[part], v)) {
                        problem("limb " + track.limb + ": \"" + part + "\" is a list of three numbers");
                        continue;
                    }
                    if (part[0] == 'p') {
                        track.position.times.push_back(time);
                        track.position.values.push_back(v);
                    } else if (part[0] == 'r') {
                        track.rotation.times.push_back(time);
                        // The scene's convention: roll, then pitch, then yaw.
                        const glm::vec3 r = glm::radians(v);
                        track.rotation.values.push_back(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
                    } else {
                        track.scale.times.push_back(time);
                        track.scale.values.push_back(v);
                    }
                }
            }
            clip.limbs.push_back(std::move(track));
        }
        set.clips.push_back(std::move(clip));
    }
    return set;
}

}  // namespace platform::animation
