#pragma once
// AdvUserData: what an ad request carries to the phone side and back: the ad point, the requester's
// parameter and the request's one-shot token. ADV_SHOW_SUC, ADV_SHOW_FAIL and ADV_CLICK_SUC carry it.

#include <cstdint>
#include <string>

#include "platform/core/record.h"

struct AdvUserData {
    std::string advName;
    /// The requester's value (a vehicle, quest or role id...), as text; read it with AdvParam.
    std::string param;
    bool bClick = false;
    /// How many videos the phone side reports as shown for the request (more than one with several rewards).
    int32_t actualShowCount = 0;
    /// Names one request; the first result that brings it back consumes it.
    std::string token;
    RECORD(AdvUserData)
};
