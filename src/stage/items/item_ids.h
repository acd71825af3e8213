#pragma once
// The item ids the code names, and the reasons an amount changes. A reason is the position of a row of
// item_add_sub_statis_db; -1 is no reason and never reports statistics.

#include <string>

struct ITEM_ID {
    static inline const std::string DIAMOND = "1";
    static inline const std::string COIN = "2";
    static inline const std::string ENERGY = "3";
    static inline const std::string ENERGY_MAX = "4";
    static inline const std::string REPUTATION = "5";
    static inline const std::string AD_SECURITIE = "6";
    static inline const std::string DOG1 = "401";
    static inline const std::string DOG2 = "402";
    static inline const std::string DOG1_FOLLOW = "411";
    static inline const std::string DOG2_FOLLOW = "412";
    static inline const std::string AD_LIMITLESS = "701";
    static inline const std::string AD_ADD_SPEED = "702";
    static inline const std::string DOG1_LIMIT_FOLLOW = "703";
    static inline const std::string DOG2_LIMIT_FOLLOW = "704";
    static inline const std::string LOTTERY_SPEED_MAX = "705";
    static inline const std::string LOTTERY_STACK_MAX = "706";
    static inline const std::string AD_DIRVE01 = "601";
    static inline const std::string LOTTERY_DAILY_COUNT = "801";
};

struct ITEM_CHANGE_REASON {
    static constexpr int SHOP_BUY = 0;
    static constexpr int TRY = 1;
    static constexpr int LEVEL = 2;
    static constexpr int ADV_GET = 3;
    static constexpr int DEBUG = 4;
    static constexpr int AUTO_INCREASE = 5;
    static constexpr int CDKEY = 6;
};
