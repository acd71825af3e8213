// The careless player: taps and drags anywhere, presses back now and then, and waits in between. It finds
// what a fuzzing thumb finds: screens opened and closed mid-animation, the stick grabbed under a dialog.

#include <random>

#include "drive/drive_context.h"
#include "drive/play/brains.h"
#include "drive/play/hand.h"
#include "host/game_host.h"

namespace drive::play {

namespace {

constexpr int kTapChance = 45;   // of 100
constexpr int kDragChance = 35;  // joystick pushes included: the lower screen is the stick
constexpr int kBackChance = 5;   // the rest waits

class RandomBrain : public Brain {
public:
    RandomBrain(DriveContext& context, Hand& hand) : context_(context), hand_(hand) {
        random_.seed(context.game().options().seed * 7919 + 17);
    }

    void act() override {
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
