// The summary of a save slot that the slot lists show: the fields of the slot's SHD01.ngd.
#pragma once
#include <cstdint>

struct SlotHeader {
    int used = 0;  // 1 or more: the slot holds a saved game
    int playTime = 0;
    int deepestFloor = 0;
    int64_t money = 0;
    int battlesWon = 0;
    int recruitedCount = 0;
    int achievementsEarned = 0;
};
