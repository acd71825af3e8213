/*
 * Wraps outgoing commands in JSON envelopes and routes incoming replies to the one parser held for
 * their command. The sending methods all end in sendEnvelope, and every registration ends in
 * addParser, which fills the map that recieveFromSdk searches. A parser reports failure by
 * throwing, and recieveFromSdk catches it there. A handler has to be registered before its reply
 * arrives, since an unmatched reply is dropped and not kept for later.
 */
#include "channel/sdk_bridge.h"

#include <nlohmann/json.hpp>

#include <map>

#include "channel/native/qz_sdk_middleware.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/scene/scene.h"

namespace {

struct BridgeState {
    platform::Ref<SdkBridge> Inst;
    std::map<std::string, std::unique_ptr<SdkBridge::ParserBase>> _callbacks;
};
platform::RunLocal<BridgeState> state;

// Passes the data on as a JSON tree. Because it accepts null, its handler must be ready for a null
// tree.
class JsonParser : public SdkBridge::ParserBase {
public:
    explicit JsonParser(std::function<void(const platform::Json&)> handler) : handler_(std::move(handler)) {}
    void parse(const std::string& text) override { handler_(platform::Json::parse(text)); }
    bool takesNull() const override { return true; }

private:
    std::function<void(const platform::Json&)> handler_;
};

void sendEnvelope(const std::string& cmd, platform::Json data) {
    platform::Json envelope = platform::Json::object();
    envelope["cmd"] = cmd;
    envelope["data"] = std::move(data);
    QZSdkMiddleware::request(envelope.dump());
}

}  // namespace

void SdkBridge::init() {
    auto& s = *state;
    // A second call ends here, so there is one bridge object and one receiver.
    if (s.Inst) return;
    auto object = platform::Engine::current().scene().create(kObjectName);
    object->setPersistent(true);
    s.Inst = object->addComponent<SdkBridge>();
    // The receiver is set before the native side starts, so a reply sent during the start already
    // has somewhere to go.
    QZSdkMiddleware::respone([](const std::string& text) { recieveFromSdk(text); });
    QZSdkMiddleware::initQzsdk();
}

bool SdkBridge::isAllowStartGame() { return QZSdkMiddleware::isAllowStartGame(); }

platform::Ref<SdkBridge> SdkBridge::Inst() { return state->Inst; }

// The null still goes out under its key: a command "x" becomes {"cmd":"x","data":null}.
void SdkBridge::sendToSdk(const std::string& cmd) { sendEnvelope(cmd, nullptr); }

void SdkBridge::sendJsonToSdk(const std::string& cmd, const std::string& dataJson) {
    // Text that is not valid JSON throws here, before anything is sent.
    sendEnvelope(cmd, platform::Json::parse(dataJson));
}

void SdkBridge::sendRecord(const std::string& cmd, const platform::RecordInfo& info, const void* data) {
    platform::Json out = platform::Json::object();
    platform::record::write(info, data, out);
    sendEnvelope(cmd, std::move(out));
}

void SdkBridge::addParser(const std::string& cmd, std::unique_ptr<ParserBase> parser) {
    auto& callbacks = state->_callbacks;
    // The first registration wins; the refused parser is destroyed together with its handler.
    if (callbacks.count(cmd)) {
        platform::logWarning("the cmd has registed:{}", cmd);
        return;
    }
    callbacks.emplace(cmd, std::move(parser));
}

void SdkBridge::registerJsonCmd(const std::string& cmd, std::function<void(const platform::Json&)> handler) {
    addParser(cmd, std::make_unique<JsonParser>(std::move(handler)));
}

bool SdkBridge::isRegistered(const std::string& cmd) { return state->_callbacks.count(cmd) != 0; }

void SdkBridge::readRecord(const platform::RecordInfo& info, void* record, const std::string& text, bool byField) {
    platform::ReadContext ctx;
    bool read = platform::record::readText(info, record, text, ctx);
    // Tolerance covers single fields only: when the text as a whole cannot be read, the by-field
    // mode throws below like the strict one.
    if (read && byField) {
        // Each field stands on its own: one of the wrong shape keeps its default, the others are taken.
        for (auto& p : ctx.problems) platform::logWarning("SDKBridge: {}; the field keeps its default", p);
        return;
    }
    if (!read || !ctx.ok()) {
        std::string message;
        // Problems are joined into one message, so "a" and "b" become "a; b".
        for (auto& p : ctx.problems) message += (message.empty() ? "" : "; ") + p;
        platform::logError("解析[{}]失败", text);
        platform::logError("{}", message);
        throw ParseError(message);
    }
}

void SdkBridge::recieveFromSdk(const std::string& jsonStr) {
    std::string error;
    platform::Json message = platform::parseJson(jsonStr, &error);
    if (message.is_discarded()) {
        platform::logError("解析sdk消息失败:{}", error);
        platform::logError("{}", jsonStr);
        return;
    }
    if (!message.is_object() || !message.contains("cmd")) {
        platform::logError("SDKBridge.recieveFromSdk:消息没有cmd字段.");
        return;
    }
    if (!message.contains("data")) {
        platform::logError("SDKBridge.recieveFromSdk:消息没有data字段.");
        return;
    }
    const auto& cmdNode = message["cmd"];
    // A command that is not a string is matched by its JSON text, so the number 7 finds the
    // handler registered as "7". A string is taken directly because dump would put quotes round
    // it.
    std::string cmd = cmdNode.is_string() ? cmdNode.get<std::string>() : cmdNode.dump();
    auto it = state->_callbacks.find(cmd);
    if (it == state->_callbacks.end()) {
        platform::logWarning("SDKBridge.recieveFromSdk can't find callback with cmd: {}", cmd);
        return;
    }
    // A reply without a record says nothing: read as defaults it would pass for a failure (code 0).
    if (message["data"].is_null() && !it->second->takesNull()) {
        platform::logWarning("SDKBridge.recieveFromSdk:消息的data为空,cmd: {}", cmd);
        return;
    }
    // Parsers take text, so the data is written out again; a string value keeps its JSON quotes.
    std::string data = message["data"].dump();
    // This also covers the handler, which runs inside parse: an exception from game code is
    // reported with its command and does not reach the native caller.
    try {
        it->second->parse(data);
    } catch (const std::exception& e) {
        platform::logError("执行cmd:[{}]异常", cmd);
        platform::reportFault("SdkBridge", fmt::format("cmd {}: {}", cmd, e.what()));
    }
}
