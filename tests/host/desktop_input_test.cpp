/*
 * Feeds hand-made SDL events to DesktopInput and checks what the game receives. The small builders
 * fill in one event each, handle translates it, and a game step delivers the resulting input to
 * the handler in Seen. Pause, focus and quit are watched through a listener component instead.
 * What the host loop itself must act on, a resize or a quit, comes back as handle's return value.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "host/desktop_input.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "support/game.h"

using namespace harness;
using platform::InputEvent;

namespace {

/// Every event the game's input hands out, as short text: "touch 0 down 10,20", "back", "key 97 down".
struct Seen {
    // The handler keeps this object's address, so a Seen must not move or go away while the game
    // is still being stepped.
    explicit Seen(Game& game) {
        game.engine().input().addHandler(0, [this](const InputEvent& e) {
            switch (e.kind) {
                case InputEvent::Kind::Touch: {
                    // Indexed by the phase's numeric value, so the order must match the enum.
                    static const char* phases[] = {"down", "move", "up", "cancel"};
                    events.push_back("touch " + std::to_string(e.touch.id) + " " +
                                     phases[static_cast<int>(e.touch.phase)] + " " +
                                     std::to_string(static_cast<int>(e.touch.position.x)) + "," +
                                     std::to_string(static_cast<int>(e.touch.position.y)));
                    break;
                }
                case InputEvent::Kind::Back:
                    events.push_back("back");
                    break;
                case InputEvent::Kind::Key:
                    events.push_back("key " + std::to_string(e.key) + (e.down ? " down" : " up"));
                    break;
                default:
                    break;
            }
            return false;
        });
    }
    std::vector<std::string> events;
};

SDL_Event key(SDL_Keycode code, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    return e;
}

// SDL_Event is a union: motion and button share storage, so just the member that belongs to the
// type is filled. Coordinates are whole pixels.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Window events share one type; what happened is stored in window.event.
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(DesktopInput, EscapeIsBackAndBackspaceIsBackOnlyWithoutATextInput) {
    Game game;
    Seen seen(game);
    host::DesktopInput input(game.host());
    input.handle(key(SDLK_ESCAPE));
    // Releasing Escape adds nothing. The two "back" entries come from the presses of Escape and of
    // the first Backspace.
    input.handle(key(SDLK_ESCAPE, false));
    input.handle(key(SDLK_BACKSPACE));
    // From here Backspace belongs to the text being edited and arrives as plain key 8.
    game.engine().input().setTextInputActive(true);
    input.handle(key(SDLK_BACKSPACE));
    input.handle(key(SDLK_a));
    game.step();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"back", "back", "key 8 down", "key 97 down"}));
}

TEST(DesktopInput, TheMouseIsTouchZeroAndFingersTakeTheSmallestFreeId) {
    // This size turns the fractions into whole pixels: 0.5 gives 288,512 and 0.25 gives 144,256.
    Game game{Screen{576, 1024}};
    Seen seen(game);
    host::DesktopInput input(game.host());
    input.handle(mouse(SDL_MOUSEMOTION, 1, 1));  // no button held: nothing
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.handle(mouse(SDL_MOUSEMOTION, 15, 25));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 15, 25));
    // Fingers count from 1 because 0 is the mouse. 900 gets 1 and 901 gets 2; once 900 lifts, 902
    // takes 1 again although 901 is still down.
    input.handle(finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 901, 0.25f, 0.25f));
    input.handle(finger(SDL_FINGERUP, 900, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 902, 1.0f, 1.0f));
    game.step();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"touch 0 down 10,20", "touch 0 move 15,25", "touch 0 up 15,25",
                                                     "touch 1 down 288,512", "touch 2 down 144,256",
                                                     "touch 1 up 288,512", "touch 1 down 576,1024"}));
}

TEST(DesktopInput, LosingFocusEndsTheTouchesAndMinimisingPausesTheGame) {
    struct Listener : platform::Component {
        std::vector<std::string>* log = nullptr;
        void onApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
        void onApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    };
    Game game;
    std::vector<std::string> log;
    // The callbacks use the log pointer unchecked, so it is set as soon as the component exists.
    game.engine().scene().create("listener")->addComponent<Listener>()->log = &log;
    Seen seen(game);
    host::DesktopInput input(game.host());
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    // Delivers the press first, so that the later cancel ends a touch the game has already seen.
    game.step();
    // The held touch is cancelled at its last position, 10,20, and not reported as a normal
    // release.
    input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.paused());
    input.handle(window(SDL_WINDOWEVENT_RESTORED));
    input.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 10, 20));  // the press ended with the focus
    game.step();
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(seen.events, (std::vector<std::string>{"touch 0 down 10,20", "touch 0 cancel 10,20"}));
    EXPECT_EQ(input.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED)), host::DesktopInput::Outcome::Resized);
}

TEST(DesktopInput, ClosingTheWindowBlursAndPausesTheGameBeforeItQuits) {
    struct Listener : platform::Component {
        std::vector<std::string>* log = nullptr;
        void onApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
        void onApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
        void onApplicationQuit() override { log->push_back("quit"); }
    };
    struct Case {
        const char* name;
        Uint32 close;
        bool minimisedFirst;
        std::vector<std::string> expected;
    };
    // A direct close still passes through blur and pause before quit. After minimising, the pause
    // has already been logged, so just the blur is added.
    const Case cases[] = {
        {"window closed", SDL_QUIT, false, {"blur", "pause", "quit"}},
        // Already in the background: paused once only.
        {"terminated while minimised", SDL_APP_TERMINATING, true, {"pause", "blur", "quit"}},
    };
    for (auto& c : cases) {
        // A new game and log for each case, because stopping ends the game.
        Game game;
        std::vector<std::string> log;
        game.engine().scene().create("listener")->addComponent<Listener>()->log = &log;
        host::DesktopInput input(game.host());
        if (c.minimisedFirst) input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
        SDL_Event close{};
        close.type = c.close;
        // Returning Quit does not finish the job: the caller stops the host, and the log is
        // compared after that.
        EXPECT_EQ(input.handle(close), host::DesktopInput::Outcome::Quit) << c.name;
        game.host().stop();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}
