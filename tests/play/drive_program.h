#pragma once
// The driver program itself as a child process, spoken to through pipes: for what only the real program shows
// (its options, and what survives when it is killed outright).

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/record.h"

namespace play {

using namespace std::chrono_literals;

// Far beyond any reply; a hang fails instead of stalling the suite.
constexpr auto kReplyLimit = 60s;

class DriveProgram {
public:
    /// Starts it on a data folder with more options; its standard error goes to the end of `errors`.
    DriveProgram(const std::filesystem::path& data, std::vector<std::string> options,
                 const std::filesystem::path& errors) {
        std::vector<std::string> words{EATERY_DRIVE_PROGRAM, "--data", data.string()};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) ::dup2(err, STDERR_FILENO);
            ::execv(EATERY_DRIVE_PROGRAM, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~DriveProgram() {
        if (pid_ > 0) kill();
        closePipes();
    }
    DriveProgram(const DriveProgram&) = delete;
    DriveProgram& operator=(const DriveProgram&) = delete;

    void send(const std::string& line) {
        std::string text = line + "\n";
        for (std::size_t done = 0; done < text.size();) {
            auto n = ::write(toChild_, text.data() + done, text.size() - done);
            if (n <= 0) return;  // the program has gone; the reply will say so
            done += static_cast<std::size_t>(n);
        }
    }
    /// The next reply, or null when none comes within the limit or the program has ended.
    platform::Json reply() {
        auto deadline = std::chrono::steady_clock::now() + kReplyLimit;
        while (true) {
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                auto line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return platform::Json::parse(line, nullptr, false);
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return nullptr;
            pollfd wait{fromChild_, POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[65536];
            auto n = ::read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) return nullptr;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    platform::Json ask(const std::string& line) {
        send(line);
        return reply();
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    /// Closes its input, which quits the game in order, and gives the exit status.
    int quit() {
        ::close(toChild_);
        toChild_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void closePipes() {
        if (toChild_ >= 0) ::close(toChild_);
        if (fromChild_ >= 0) ::close(fromChild_);
        toChild_ = fromChild_ = -1;
    }
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

}  // namespace play
