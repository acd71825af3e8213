// The careless player: taps and drags anywhere, presses back now and then, and waits in between. It finds
// what a fuzzing thumb finds: screens opened and closed mid-animation, the stick grabbed under a dialog. A
// video it starts it watches to the end or closes early, by the card's close button, at random.

#include <random>

#include "drive/drive_context.h"
#include "drive/play/brains.h"
#include "drive/play/hand.h"
#include "host/game_host.h"
#include "host/sdk_standin.h"
#include "platform/core/engine.h"

namespace drive::play {

namespace {

constexpr int kTapChance = 45;        // of 100
constexpr int kDragChance = 35;       // joystick pushes included: the lower screen is the stick
constexpr int kBackChance = 5;        // the rest waits
constexpr int kCloseVideoChance = 3;  // of 100, each tenth of a second a video shows

class RandomBrain : public Brain {
public:
    RandomBrain(DriveContext& context, Hand& hand) : context_(context), hand_(hand) {
        // The frame the play starts on joins the seed: each `play` of a run touches afresh, and the same
        // commands on the same seed still touch alike.
        random_.seed(context.game().options().seed * 7919 + 17 + context.engine().frameCount());
    }

    void act() override {
        if (auto* standIn = dynamic_cast<host::SdkStandIn*>(context_.game().sdk()); standIn && standIn->showingVideo())
            return watch();
        int roll = between(0, 99);
        if (roll < kTapChance) {
            hand_.tapAt(anywhere());
            wait(between(0, 30));
        } else if (roll < kTapChance + kDragChance) {
            hand_.drag(anywhere(), anywhere(), between(4, 90));
        } else if (roll < kTapChance + kDragChance + kBackChance) {
            hand_.back();
        } else {
            wait(between(10, 120));
        }
    }

private:
    /// Under the video card: the card takes every touch but its close button's, so the thumb waits or
    /// closes it.
    void watch() {
        if (between(0, 99) < kCloseVideoChance) {
            auto rect = host::SdkStandIn::closeButtonRect(context_.engine().screen());
            hand_.tapAt({rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f});
        } else {
            wait(6);
        }
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    glm::vec2 anywhere() {
        auto size = hand_.screen();
        return {std::uniform_real_distribution<float>(0, size.x - 1)(random_),
                std::uniform_real_distribution<float>(0, size.y - 1)(random_)};
    }
    void wait(int frames) { context_.runFrames(std::max(frames, 1)); }

    DriveContext& context_;
    Hand& hand_;
    std::mt19937_64 random_;
};

}  // namespace

std::unique_ptr<Brain> makeRandomBrain(DriveContext& context, Hand& hand, const PlayOptions&) {
    return std::make_unique<RandomBrain>(context, hand);
}

std::unique_ptr<Brain> makeBrain(DriveContext& context, Hand& hand, const PlayOptions& options) {
    return options.style == Style::Random ? makeRandomBrain(context, hand, options)
                                          : makeSensibleBrain(context, hand, options);
}

}  // namespace drive::play
