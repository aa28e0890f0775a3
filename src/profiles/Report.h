#pragma once

#include "src/enums/CatalogueEnums.h"

namespace tovik {

// The score record of one measured skill inside a profile. The member names are the keys of
// the profile file, so they keep the stored spelling.
struct Report {
    int Score = 0;
    int MaxScore = 0;
    int Attempts = 0;
    int Correct = 0;
    // The current streak: positive while results succeed, negative while they fail.
    int StepSize = 0;
    // Seconds of game clock at the last scored result.
    float LastUpdated = 0;
    GameSkill Skill = GameSkill::IdentifyingEmotions;

    bool operator==(const Report&) const = default;
};

}  // namespace tovik
