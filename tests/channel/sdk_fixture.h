#pragma once
// The game's side of the SDK on a running engine, talking to the phone-side stand-in with its shipped
// settings (and a patch over them), with every bus message it sends written down.

#include <memory>
#include <string>
#include <vector>

#include "channel/mgr_sdk.h"
#include "channel/sdk_bridge.h"
#include "framework/core/event_dispatcher.h"
#include "host/sdk_standin.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

struct SdkRun {
    explicit SdkRun(const std::string& channelPatch = "") : engine(services()) {
        engine.log().setEnabled(true);
        engine.log().setEcho(false);
        engine.log().setCapture(true);
        standIn = std::make_shared<host::SdkStandIn>(host::SdkStandIn::loadSettings(EATERY_CONTENT_DIR, channelPatch));
        standIn->attach(engine);
        QZEventDispatcher::setSendObserver([this](const std::string& id, const EventData& data, bool) {
            events.push_back(id + (data.hasValue() ? " " + data.text() : ""));
        });
        SdkBridge::init();
        auto root = engine.scene().create("GameRoot");
        root->setPersistent(true);
        root->addComponent<mgrSdk>();
    }
    static platform::HostServices services() {
        platform::HostServices s;
        s.clock = std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
        return s;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    /// The text the game sent last, or "" when it sent nothing since the last look.
    std::string lastSent() {
        auto sent = standIn->takeSent();
        return sent.empty() ? std::string() : sent.back();
    }
    bool logged(const std::string& part) {
        for (auto& line : engine.log().captured())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool sentEvent(const std::string& prefix) const {
        for (auto& e : events)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }

    platform::Engine engine;
    std::shared_ptr<host::SdkStandIn> standIn;
    std::vector<std::string> events;
};
