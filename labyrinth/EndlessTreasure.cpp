// The treasure lottery of the corridor's altars: a table of tickets filled afresh for each
// draw, richer in rare items and larger counts the higher the tier.
#include "Kit.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr int kTiers = 6;
constexpr int kMostTickets = 10000;

// A count drawn once per call: 2 or 1.
constexpr int kCoinCount = -1;

// One group: an item picked once per call over first, first + step .. last (one item when
// first is last), its count, and its tickets by tier. A group's counts by tier, where they
// differ, stand in tierCounts.
struct TreasureGroup {
    int first;
    int last;
    int step;
    int count;
    int tickets[kTiers];
    const int* tierCounts;
};

constexpr int kStatueCounts[kTiers] = {1, 1, 1, kCoinCount, 3, 1};
constexpr int kRelicCounts[kTiers] = {1, 1, 1, 1, 1, 2};

constexpr TreasureGroup kGroups[] = {
    {862, 862, 1, 1, {50, 40, 30, 0, 0, 0}, nullptr},
    {862, 862, 1, 2, {5, 10, 20, 30, 0, 0}, nullptr},
    {862, 862, 1, 5, {0, 5, 10, 20, 60, 0}, nullptr},
    {862, 862, 1, 10, {0, 0, 0, 10, 30, 10}, nullptr},
    {862, 862, 1, 20, {0, 0, 0, 0, 10, 10}, nullptr},
    {809, 816, 1, 1, {50, 25, 10, 0, 0, 0}, nullptr},
    {867, 874, 1, 1, {10, 20, 40, 30, 10, 0}, kStatueCounts},
    {803, 805, 1, 1, {20, 20, 10, 0, 0, 0}, nullptr},
    {875, 877, 1, 1, {5, 10, 10, 15, 20, 1}, kRelicCounts},
    {827, 838, 1, 1, {20, 15, 10, 0, 0, 0}, nullptr},
    {879, 886, 1, 1, {5, 5, 10, 20, 10, 0}, nullptr},
    {887, 894, 1, 1, {1, 2, 5, 10, 10, 10}, nullptr},
    {581, 582, 1, 1, {1, 2, 5, 10, 15, 10}, nullptr},
    {581, 582, 1, 2, {0, 0, 0, 0, 5, 10}, nullptr},
    {596, 596, 1, 1, {0, 0, 0, 5, 20, 10}, nullptr},
    {597, 597, 1, 1, {8, 8, 0, 0, 0, 0}, nullptr},
    {598, 598, 1, 1, {4, 4, 4, 0, 0, 0}, nullptr},
    {599, 599, 1, 1, {1, 2, 2, 0, 0, 0}, nullptr},
    {600, 600, 1, 1, {0, 1, 1, 2, 5, 10}, nullptr},
    {18, 24, 1, 1, {25, 15, 8, 0, 0, 0}, nullptr},
    {25, 27, 1, 1, {25, 15, 8, 0, 0, 0}, nullptr},
    {37, 37, 1, 1, {10, 4, 3, 0, 0, 0}, nullptr},
    {34, 34, 1, 1, {10, 4, 3, 0, 0, 0}, nullptr},
    {35, 35, 1, 1, {10, 4, 3, 0, 0, 0}, nullptr},
    {38, 38, 1, 1, {10, 4, 3, 0, 0, 0}, nullptr},
    {40, 40, 1, 1, {3, 5, 5, 5, 5, 10}, nullptr},
    {17, 17, 1, 1, {3, 5, 5, 5, 5, 0}, nullptr},
    {58, 58, 1, 1, {0, 0, 1, 1, 2, 10}, nullptr},
    {321, 341, 4, 1, {100, 0, 0, 0, 0, 0}, nullptr},
    {322, 342, 4, 1, {50, 40, 15, 0, 0, 0}, nullptr},
    {323, 343, 4, 1, {20, 20, 30, 0, 0, 0}, nullptr},
    {324, 344, 4, 1, {10, 10, 20, 20, 0, 0}, nullptr},
    {375, 375, 1, 1, {12, 8, 4, 2, 0, 0}, nullptr},
    {376, 376, 1, 1, {12, 8, 4, 2, 0, 0}, nullptr},
    {377, 377, 1, 1, {12, 8, 4, 2, 0, 0}, nullptr},
    {378, 378, 1, 1, {12, 8, 4, 2, 0, 0}, nullptr},
    {379, 379, 1, 1, {12, 8, 4, 2, 0, 0}, nullptr},
    {380, 380, 1, 1, {12, 8, 4, 2, 0, 0}, nullptr},
    {381, 381, 1, 1, {8, 16, 8, 4, 0, 0}, nullptr},
    {382, 382, 1, 1, {8, 16, 8, 4, 0, 0}, nullptr},
    {389, 389, 1, 1, {8, 16, 8, 4, 0, 0}, nullptr},
    {388, 388, 1, 1, {3, 4, 8, 12, 8, 0}, nullptr},
    {390, 390, 1, 1, {3, 4, 8, 12, 8, 0}, nullptr},
    {391, 391, 1, 1, {3, 4, 8, 12, 8, 0}, nullptr},
    {393, 393, 1, 1, {3, 4, 8, 12, 8, 0}, nullptr},
    {355, 355, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {402, 402, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {404, 404, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {409, 409, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {410, 410, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {419, 419, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {424, 424, 1, 1, {1, 1, 2, 6, 10, 10}, nullptr},
    {425, 425, 1, 1, {0, 0, 1, 1, 4, 10}, nullptr},
    {427, 427, 1, 1, {0, 0, 1, 1, 4, 10}, nullptr},
    {428, 428, 1, 1, {0, 0, 1, 1, 4, 10}, nullptr},
    {431, 431, 1, 1, {0, 0, 1, 1, 4, 10}, nullptr},
    {432, 432, 1, 1, {0, 0, 1, 1, 4, 10}, nullptr},
    {319, 319, 1, 1, {0, 0, 0, 2, 4, 20}, nullptr},
};

}  // namespace

int CLabyrinth::DrawTreasure(int /*level*/, int tier)
{
    if (tier < 0 || tier >= kTiers) tier = 0;
    static int tickets[kMostTickets];
    int total = 0;
    for (const TreasureGroup& g : kGroups) {
        // The pick is drawn for every group, also where this tier holds no tickets.
        const int item = g.first == g.last ? g.first : g.first + g.step * GetRand((g.last - g.first) / g.step);
        int count = g.tierCounts != nullptr ? g.tierCounts[tier] : g.count;
        if (count == kCoinCount) count = GetRand(1) == 0 ? 2 : 1;
        for (int n = 0; n < g.tickets[tier] && total < kMostTickets; ++n) tickets[total++] = item * 100 + count;
    }
    return tickets[GetRand(total - 1)];
}
