#include "channel/mgr_sdk.h"
void mgrSdk::vibrate(const std::string&, const std::string&, const std::string&) {}
