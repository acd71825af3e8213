#pragma once
// GEffect: a particle effect that loads itself by address into its own scene object and, once played
// with a life, disposes itself. Until it has loaded, playing, stopping and ordering do nothing; an effect
// whose content does not exist disposes itself when the loader says so.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fx/particle_emitter.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graph.h"

class GEffect : public std::enable_shared_from_this<GEffect> {
public:
    using LoadCallback = std::function<void(GEffect&)>;

    /// The effect's object is named after the url's file name; the load starts at once.
    static std::shared_ptr<GEffect> create(const std::string& url, LoadCallback onLoad = {});

    void load(const std::string& url, LoadCallback onLoad);
    /// Plays every particle system; a positive time disposes the effect that many seconds later.
    void play(float time);
    void stop();
    void setOrderInLayer(int value);
    void dispose();

    bool loaded() const { return !ps.empty(); }

    platform::Ref<platform::GameObject> gameObject;
    bool isDisposed = false;
    std::vector<platform::Ref<platform::fx::ParticleEmitter>> ps;
    // The drawing order asked for. In the world effects are drawn in the order they were made; on a UI
    // layer the graph that shows the effect takes this order among the layer's other effects.
    int orderInLayer = 0;

private:
    void install(const platform::ObjectTemplate& prefab, LoadCallback onLoad);
};

/// A screen's hosted effect: the graph that holds it and the effect's object.
struct EffData {
    platform::Ref<platform::ui::Graph> holder;
    platform::Ref<platform::GameObject> eff;
};

/// Shakes its object's position for a while, fading out.
class GShake : public platform::Component {
public:
    COMPONENT(GShake)

    void SetForce(float time, float str, int count);
};
