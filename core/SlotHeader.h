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

class CGameSystem;

// The summary of one slot under the slot pictures, as the title's load list and the save house
// show it: play time as h:mm:ss, deepest floor, money, battles won, recruited count and
// achievements earned, with their labels (pictures 7..12 of the slot list set).
void DrawSlotSummary(CGameSystem& system, const SlotHeader& header, const int* pictures);
