#pragma once
// A person of the game: the player (index 0) or one of the 23 candidates.

#include <string>

#include "core/Number.h"

namespace qv {

struct DateData {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const DateData&, const DateData&) = default;
};

// Skill values, shown to the player as "XP".
struct Skill {
    int programming = 1000;
    int design = 1000;
    int writing = 1000;
    int creativity = 1000;
    int speed = 1000;
    int lastProgrammingInc = 0;
    int lastDesignInc = 0;
    int lastWritingInc = 0;
    int lastCreativityInc = 0;
    int lastSpeedInc = 1000;  // never changed by play; kept for the save file
    int maxProgramming = 1000;
    int maxDesign = 1000;
    int maxWriting = 1000;
    int maxCreativity = 1000;
    int maxSpeed = 1000;
    friend bool operator==(const Skill&, const Skill&) = default;
};

struct People {
    std::string name = "Someone";
    bool isFirstMonth = false;
    int remainingSalary = 0;
    Skill skill;
    Number workload = 0;  // percent of capacity given to projects and research
    int salaryAvgPerHour = 0;
    int salaryAvgPerMonth = 0;
    int salaryAskPerMonth = 0;
    Number salaryReal = 0;  // agreed monthly salary; 0 for the player and volunteers
    bool joinOpenSource = false;
    bool isPro = false;
    bool isPlayer = false;
    int index = 0;
    bool unlocked = false;  // currently a member of the team
    DateData joinSince;
    int noJoinDelay = 0;  // months during which the person refuses to be hired
};

}  // namespace qv
