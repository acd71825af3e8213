#pragma once
// SdkBridge: the only way game code talks to the platform SDK. Outgoing, a command text and its record go
// out as one JSON envelope {"cmd", "data"} through the native bridge, awaiting nothing. Incoming, a reply
// text is parsed, its data read into the record its handler expects, and the handler called at once; a
// reply that does not parse, names no registered command or does not fit its record is logged and dropped.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/record.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class SdkBridge : public platform::Component {
public:
    /// Reads the data text of one reply and calls its handler.
    class ParserBase {
    public:
        virtual ~ParserBase() = default;
        virtual void parse(const std::string& text) = 0;
        /// Whether a reply whose data is null reaches the handler; a record handler never gets one.
        virtual bool takesNull() const { return false; }
    };
    /// The data did not fit the handler's record.
    class ParseError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    template <platform::RecordType T>
    class CallbackParser : public ParserBase {
    public:
        CallbackParser(std::function<void(const T&)> handler, bool byField)
            : handler_(std::move(handler)), byField_(byField) {}
        void parse(const std::string& text) override {
            T record{};
            readRecord(T::recordInfo(), &record, text, byField_);
            handler_(record);
        }

    private:
        std::function<void(const T&)> handler_;
        bool byField_;
    };

    static constexpr const char* kObjectName = "SdkBridge";

    /// Once: the persistent "SdkBridge" object, the native bridge's reply receiver, the native bridge's start.
    static void init();
    static bool isAllowStartGame();
    static platform::Ref<SdkBridge> Inst();

    template <platform::RecordType T>
    static void sendToSdk(const std::string& cmd, const T& data) {
        sendRecord(cmd, T::recordInfo(), &data);
    }
    /// A command without data ("data" is null).
    static void sendToSdk(const std::string& cmd);
    /// A command whose data is a JSON value given as text (a list of texts, an empty object).
    static void sendJsonToSdk(const std::string& cmd, const std::string& dataJson);

    /// Registers the handler of a reply command; a second registration is refused with a warning.
    template <platform::RecordType T>
    static void registerCmd(const std::string& cmd, std::function<void(const T&)> handler) {
        addParser(cmd, std::make_unique<CallbackParser<T>>(std::move(handler), false));
    }
    /// The same for a reply read field by field: a field of the wrong shape keeps its default and is logged,
    /// the rest is taken. For replies that only describe the platform, which the start-up waits for.
    template <platform::RecordType T>
    static void registerCmdByField(const std::string& cmd, std::function<void(const T&)> handler) {
        addParser(cmd, std::make_unique<CallbackParser<T>>(std::move(handler), true));
    }
    /// The same for a handler that takes the data as a JSON tree.
    static void registerJsonCmd(const std::string& cmd, std::function<void(const platform::Json&)> handler);
    static bool isRegistered(const std::string& cmd);

    /// The parser of every incoming text.
    static void recieveFromSdk(const std::string& jsonStr);

    // Receiver methods for other hosts; all end in the same parser.
    void js2host(const std::string& jsonStr) { recieveFromSdk(jsonStr); }
    void android2host(const std::string& jsonStr) { recieveFromSdk(jsonStr); }
    void ios2host(const std::string& jsonStr) { recieveFromSdk(jsonStr); }
    void cs2host(const std::string& jsonStr) { recieveFromSdk(jsonStr); }

private:
    static void sendRecord(const std::string& cmd, const platform::RecordInfo& info, const void* data);
    static void addParser(const std::string& cmd, std::unique_ptr<ParserBase> parser);
    static void readRecord(const platform::RecordInfo& info, void* record, const std::string& text, bool byField);
};
