#pragma once
// AdvUserData: what an ad request carries to the phone side and back: the ad point and the requester's
// parameter. ADV_SHOW_SUC, ADV_SHOW_FAIL and ADV_CLICK_SUC carry it.

#include <string>

#include "platform/core/record.h"

struct AdvUserData {
    std::string advName;
    std::string param;
    bool bClick = false;
    RECORD(AdvUserData)
};
