#pragma once
// The integer vocabularies every character shares with the stage, the staff managers and the buildings:
// the kind of a character, the step of a staff member or visitor, the step and kind of a customer, the
// statuses a speaker raises in the talk table and the emoji sets of the customers' bubbles.

/// The kind of a character (`roleType`), also the speaker key of the talk table.
struct ROLE_TYPE {
    static constexpr int UNKNOWN = 0;
    static constexpr int MAIN_ROLE = 1;
    static constexpr int CUSTOMER = 2;
    static constexpr int FRONT_ASSISTANT = 3;
    static constexpr int CHEF = 4;
    static constexpr int BAOAN = 5;
    static constexpr int BACK_ASSISTANT = 6;
    static constexpr int RAPPER = 7;
    static constexpr int BEGGER = 8;
    static constexpr int TAKEAWAY = 9;
    static constexpr int MOUSE = 10;
};

/// The step of a character on the character base (`assistantStep`); each kind uses its own subset.
struct ASSISTANT_STEP {
    static constexpr int UNKNOWN = 0;
    static constexpr int IDLE = 1;
    static constexpr int TO_CARRY = 2;
    static constexpr int TO_DROP = 3;
    static constexpr int TO_TRASH = 4;
    static constexpr int TO_RESET = 5;
    static constexpr int WAIT_RESET = 6;
    static constexpr int TO_WORK = 7;
    static constexpr int TO_DISAPPER = 8;
    static constexpr int TIRED = 9;
    static constexpr int RESETING = 10;
    static constexpr int MOUSE_HIDING = 11;
};

/// The step of a customer (`customerActionStep`); there are no values 4 to 6.
struct CUSTOMER_ACTION_STEP {
    static constexpr int UNKNOWN = 0;
    static constexpr int TO_TARGET = 1;
    static constexpr int WAIT_SERVICE = 2;
    static constexpr int FOOD_FULL = 3;
    static constexpr int SERVICE_COMPLETED = 7;
    static constexpr int BACK_HOME = 8;
    static constexpr int LINE_WAIT = 9;
};

/// The kind of customer an order is drawn for.
struct CUSTOMER_TYPE {
    static constexpr int common = 0;
    static constexpr int wanghong = 1;
    static constexpr int superstar = 2;
};

/// What a customer says something about (speaker `ROLE_TYPE::CUSTOMER`).
struct CUSTOM_TALK_STATUS {
    static constexpr int toEat = 1;
    static constexpr int arrived = 2;
    static constexpr int eating = 3;
    static constexpr int gohomeHappy = 4;
    static constexpr int gohomeAngry = 5;
    static constexpr int drunkness = 6;
    static constexpr int arrivedDance = 7;
};

/// What a front-hall assistant says something about.
struct FRONT_ASSISTANT_TALK_STATUS {
    static constexpr int drop = 1;
    static constexpr int carry = 2;
    static constexpr int trash = 3;
    static constexpr int tired = 4;
    static constexpr int resting = 5;
};

/// What a back-kitchen assistant says something about.
struct BACK_ASSISTANT_TALK_STATUS {
    static constexpr int drop = 1;
    static constexpr int carry = 2;
    static constexpr int trash = 3;
    static constexpr int tired = 4;
    static constexpr int resting = 5;
};

/// What a chef says something about.
struct CHEF_TALK_STATUS {
    static constexpr int startMake = 1;
    static constexpr int endMake = 2;
    static constexpr int tired = 3;
    static constexpr int resting = 4;
};

/// What the guard says something about.
struct BAOAN_TALK_STATUS {
    static constexpr int drop = 1;
    static constexpr int carry = 2;
    static constexpr int customerCome = 3;
};

/// The sprite sets of the emoji bubble, by index.
struct EMOJI_TYPE {
    static constexpr int good = 0;
    static constexpr int best = 1;
    static constexpr int angry = 2;
};
