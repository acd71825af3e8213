#include "channel/ads/mgr_adv.h"

#include "platform/core/log.h"

// Until the ad points are built, no point is active and no request goes out.
bool mgrAdv::checkActive(const std::string&, bool) { return false; }

bool mgrAdv::dispatchAdv(const std::string& advName, const std::string&, bool, bool, bool) {
    platform::logInfo("ad point {} not requested: ad points are not available yet", advName);
    return false;
}

void mgrAdv::hotfixRcf() {}
