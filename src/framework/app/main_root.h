#pragma once
// Main: the start-up component on the persistent root object. The first one to start keeps its object
// for the whole run, starts the channel services and the content-bundle manager, waits for an upright
// screen, builds the screen layers and runs the splash scene behind the loading screen. Every frame it
// drains the event bus. Later Main components only switch the log off.

#include <memory>

#include "platform/core/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/component.h"
#include "platform/ui/text_field.h"

class Timer;

class Main : public platform::Component {
public:
    static constexpr double kOrientationPoll = 0.1;
    static constexpr double kStartDelay = 0.5;
    static constexpr float kFakePercentStep = 0.1f;
    static constexpr const char* kLoadPackage = "Assets/Game/pane/load/load";

    void start() override;
    void onDestroy() override;

    /// The root component; its object carries every manager.
    static platform::Ref<Main> Inst();
    static bool isInited();

    /// The splash background shown before the loading screen, with its counting percentage.
    platform::Ref<platform::ui::Component> mainBg;
    std::shared_ptr<Timer> currFontFakeTimer;

    void loadFont() { enterScene(); }

private:
    void checkOrientation();
    void startLater(double delay);
    void startGame();
    void enterScene();
    void showSplashBackground();

    platform::Ref<platform::ui::TextField> fakePercent;
    platform::PhaseHookId drainHook = 0;
};
