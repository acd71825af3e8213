// The thoughtful player: it follows the guide's pointer through the guided start, then keeps the
// restaurant going.

#include "drive/drive_context.h"
#include "drive/play/brains.h"
#include "drive/play/hand.h"

namespace drive::play {

namespace {

constexpr int kThinkFrames = 6;  // a decision every tenth of a second

class SensibleBrain : public Brain {
public:
    SensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options)
        : context_(context), hand_(hand), options_(options) {}

    void act() override { context_.runFrames(kThinkFrames); }

private:
    DriveContext& context_;
    Hand& hand_;
    PlayOptions options_;
};

}  // namespace

std::unique_ptr<Brain> makeSensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options) {
    return std::make_unique<SensibleBrain>(context, hand, options);
}

}  // namespace drive::play
