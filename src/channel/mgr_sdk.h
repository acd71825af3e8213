#pragma once
#include <string>
class mgrSdk {
public:
    static void vibrate(const std::string& type, const std::string& intensity, const std::string& userData);
};
