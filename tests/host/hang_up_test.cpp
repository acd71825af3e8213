// The desktop program, run as a child on the offscreen video driver: a closed terminal ends it as orderly as
// closing the window does.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct GameProgram {
    explicit GameProgram(const fs::path& dataHome) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            ::execl(EATERY_GAME_PROGRAM, EATERY_GAME_PROGRAM, "--tell-screen", "PanelGame", nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        fromChild = out[0];
    }
    ~GameProgram() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (fromChild >= 0) ::close(fromChild);
    }
    /// Waits for the line that says the main screen is built.
    bool mainScreenBuilt(std::chrono::seconds limit) {
        std::string seen;
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{fromChild, POLLIN, 0};
            if (::poll(&wait, 1, 200) <= 0) continue;
            char chunk[4096];
            auto n = ::read(fromChild, chunk, sizeof chunk);
            if (n <= 0) return false;
            seen.append(chunk, static_cast<std::size_t>(n));
            if (seen.find("screen PanelGame built") != std::string::npos) return true;
        }
        return false;
    }
    /// The exit status, or -1 when it was ended by a signal or is still running after the limit.
    int exitStatus(std::chrono::seconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(20000);
        }
        return -1;
    }

    pid_t pid = -1;
    int fromChild = -1;
};

}  // namespace

// Ended by the signal itself, the program would skip the quit: focus loss, pause and the last save.
TEST(DesktopProgram, AHangUpQuitsInOrder) {
    auto home = fs::temp_directory_path() / ("eatery-hang-up-" + std::to_string(::getpid()));
    fs::remove_all(home);
    GameProgram game(home);
    ASSERT_TRUE(game.mainScreenBuilt(60s));
    ASSERT_EQ(::kill(game.pid, SIGHUP), 0);
    EXPECT_EQ(game.exitStatus(30s), 0);
    fs::remove_all(home);
}
