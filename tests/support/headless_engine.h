#pragma once
// An engine on a virtual clock with no window, for tests that step frames by hand. It expects no faults
// unless the test takes the ones it provoked.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/services.h"

struct HeadlessEngine {
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessEngine(const std::string& clock = "2026-01-05T09:00:00", uint64_t seed = 7,
                            std::filesystem::path content = {})
        : engine(services(clock, seed, std::move(content))) {
        engine.log().setCapture(true);
        engine.log().setEcho(false);
    }
    ~HeadlessEngine() { EXPECT_EQ(engine.faults().count(), 0u) << faultText(); }

    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
    void seconds(double s, double dt = kFrame) {
        for (double t = 0; t < s - 1e-9; t += dt) engine.step(dt);
    }
    /// Takes the faults seen so far, so the destructor does not count them.
    std::vector<std::string> takeFaults() { return engine.faults().take(); }
    bool logged(const std::string& part) {
        for (auto& line : engine.log().captured())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    platform::Engine engine;

private:
    static platform::HostServices services(const std::string& clock, uint64_t seed, std::filesystem::path content) {
        platform::HostServices s;
        s.contentFolder = std::move(content);
        s.clock = std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal(clock));
        s.seed = seed;
        return s;
    }
    std::string faultText() {
        std::string out;
        for (auto& f : engine.faults().all()) out += f + "\n";
        return out;
    }
};
