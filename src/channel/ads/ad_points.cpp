#include "channel/ads/ad_points.h"

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"

RECORD_FIELDS(AdvUserData, advName, param, bClick)

namespace {
platform::RunLocal<platform::Ref<mgrAdv>> instance;
}

void mgrAdv::awake() { *instance = platform::Ref<mgrAdv>(this); }

platform::Ref<mgrAdv> mgrAdv::Inst() { return *instance; }

bool mgrAdv::checkActive(const std::string&, bool) { return false; }

bool mgrAdv::dispatchAdv(const std::string&, const std::any&, bool, bool, bool) { return false; }

void mgrAdv::closeAdv(const std::string&) {}

void mgrAdv::onNativeAdvClick(const std::string&, AdvUserData& userData) { userData.bClick = true; }

void mgrAdv::hotfixRcf() {}
