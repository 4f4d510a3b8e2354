// The achievements' fixed tables as the town and its tests read them: the texts the records
// house shows under its grids and the reward codes each achievement queues.
#pragma once

struct AchievementText {
    int index;
    const char* name;
    const char* condition;       // always shown
    const char* reward;          // shown once revealed
    const char* description[2];  // shown once earned; the second may be nullptr
};

// Main achievements 0..103 in rows 0..103, extra achievements 110..161 in rows 104..155.
constexpr int kAchievementTextRows = 156;
extern const AchievementText kAchievementTexts[kAchievementTextRows];

// The reward codes achievement index queues when earned, in order, into codes[0..size-1];
// answers how many it queues (0 for an index without rewards).
int AchievementRewardCodes(int index, int* codes, int size);
