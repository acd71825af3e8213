#pragma once
// mgrSign: the seven-day sign-in's progress: how many days have been claimed and when the last one was.
// The rules and rewards belong to the sign-in screen; this keeps the record and saves it under "mgrSign".

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/record.h"
#include "platform/scene/game_object.h"

struct RecoreSignInfo {
    int32_t count = 0;     // days claimed, 0 to 7
    int64_t lastTime = 0;  // local wall-clock second (since year 1) of the last claim; 0 before the first
    RECORD(RecoreSignInfo)
};

class mgrSign : public platform::Component {
public:
    static inline const std::string kSaveKey = "mgrSign";
    static inline const std::string k7Signin = "7_signin";

    void awake() override;
    /// Reads the saved record (a fresh start on an unreadable one).
    void start() override;
    static platform::Ref<mgrSign> Inst();

    static RecoreSignInfo get7Signin();
    /// Stores count with the current second and saves; a count of 0 changes nothing.
    static void set7Signin(int32_t count);
    static const std::map<std::string, RecoreSignInfo>& getSignData();
    /// A claim has been made today, by the local calendar.
    static bool signedToday();

private:
    static void loadRecord();
    static void saveRecord();
};
