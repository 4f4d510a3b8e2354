// Building the corridor's enemies: every class in the town and in the corridor, at both tiers,
// against its rows as the tables write them (percentages scaled to the rolled level), the level
// roll and the scaling at exact figures, the pictures and the names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EndlessEnemyFixture.h"
#include "EnemyTableColumns.h"

using enemy_test::CallsOf;
using enemy_test::EndlessEnemyFixture;
using enemy_test::EndlessEnemyNumbers;
using enemy_test::ExpectTraitColumns;

namespace {

// One row of the three tables of a corridor enemy, in their columns and notation.
struct EndlessRow {
    // The class number; each row stands for one class, and the rows keep the order in which
    // EndlessEnemyNumbers lists the classes, since the build test compares the two lists element
    // by element.
    int number;
    // Percentages, not final figures: ScaledRow turns each of them into the expected stat at a
    // given level through CUnit::ScaleStatsByLevel.
    int64_t hp, attack, defence, magic, mind, agility;  // percent
    // Taken as the row writes them: the build test expects these unchanged at every level, and the
    // roll test expects 3001 to keep 12 and 100 at every level it rolls.
    int64_t evasion, accuracy;
    // Percentages too, scaled together with the stats; at level 1 in the town, 3001's 52 and 60
    // both come to 0.
    int exp, money;  // percent
    // The remaining text columns are compared by ExpectTraitColumns in the tables' own notation:
    // comma-separated races, slash-separated element and ailment resistances and debuffs, and
    // number:count drop pairs.
    const char* races;
    const char* elements;
    const char* ailments;
    const char* debuffs;
    const char* drops;
    // The folder prefix of the picture; the picture file is this prefix, EnemyPictureName of the
    // class and ".png", loaded only at tier 1.
    const char* picture;
    // Expected as the unit's shadowScale, unscaled by level.
    int scale;
};

// One row per corridor and town class, blocks 30 to 39 in order; the picture folder and the drop
// list change by block, and the five block-39 rows are identical but for the number.
constexpr EndlessRow kEndlessRows[] = {
    {3001, 80, 78, 164, 132, 50, 124, 12, 100, 52, 60, "insect",
     "100/70/70/100/100/100/100/180/100", "0/50/0/50/100/100/100", "20/20/20/20/20/20/20", "597:120, 598:10", "img3/Enemy/99_", 56},
    {3002, 144, 100, 80, 24, 60, 66, 1, 90, 70, 34, "ghost, other",
     "200/70/100/100/70/100/100/100/100", "0/50/30/0/30/0/50", "0/0/0/0/0/0/0", "597:120, 598:10", "img3/Enemy/99_", 120},
    {3003, 72, 40, 40, 66, 100, 160, 9, 124, 50, 55, "ghost, flying, oni, divine spirit",
     "200/70/100/100/100/70/166/70/100", "0/0/0/40/128/0/80", "0/0/0/0/0/0/0", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3004, 90, 80, 64, 80, 172, 90, 4, 100, 64, 48, "ghost, flying",
     "75/200/100/100/100/50/140/140/100", "0/0/100/100/150/0/150", "60/60/60/60/60/60/60", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3005, 90, 12, 25, 90, 250, 124, 12, 88, 40, 70, "flying, inorganic",
     "120/120/100/100/200/100/66/66/100", "0/0/0/0/50/50/25", "50/50/50/50/50/50/50", "597:120, 598:10", "img3/Enemy/99_", 66},
    {3006, 132, 16, 88, 16, 88, 86, 20, 200, 45, 66, "insect, other",
     "100/66/125/150/100/66/150/100/100", "0/50/50/0/0/0/50", "40/40/40/40/40/40/40", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3007, 77, 10, 100, 100, 150, 100, 1, 200, 61, 50, "ghost, aquatic, divine spirit",
     "80/200/100/70/100/150/70/120/100", "40/40/40/0/40/0/48", "20/20/20/20/20/20/20", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3008, 125, 84, 30, 84, 80, 144, 24, 100, 47, 68, "aquatic, other",
     "80/140/80/140/100/100/100/80/100", "0/70/0/70/70/0/70", "70/0/70/0/70/70/70", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3009, 110, 24, 80, 106, 144, 120, 20, 120, 80, 30, "ghost, animal",
     "100/100/100/150/80/50/200/100/100", "0/40/0/40/500/100/50", "0/0/0/0/0/0/0", "597:120, 598:10", "img3/Enemy/99_", 75},
    {3010, 138, 124, 160, 84, 40, 68, 4, 98, 70, 60, "plant, insect",
     "80/60/125/175/100/100/100/100/100", "120/60/30/30/0/0/0", "0/100/0/100/0/0/0", "597:120, 598:10", "img3/Enemy/99_", 75},
    {3011, 90, 60, 60, 84, 150, 200, 16, 144, 40, 80, "human, plant",
     "60/84/100/200/100/100/100/80/100", "200/200/0/0/0/0/0", "50/50/50/50/0/0/0", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3012, 83, 50, 33, 100, 180, 83, 4, 150, 58, 57, "aquatic, inorganic, divine spirit",
     "50/250/100/100/150/100/100/75/100", "0/48/48/0/48/48/48", "0/0/0/0/0/0/0", "597:120, 598:10", "img3/Enemy/99_", 40},
    {3101, 98, 82, 128, 82, 64, 172, 5, 110, 76, 56, "yokai, divine spirit",
     "200/66/100/100/80/100/100/125/100", "0/0/100/100/50/100/0", "0/0/0/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3102, 48, 118, 32, 33, 60, 220, 24, 98, 70, 66, "animal, flying",
     "100/100/175/70/100/100/100/70/100", "0/0/0/0/0/0/0", "100/100/100/100/100/100/100", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3103, 66, 102, 300, 20, 30, 60, 0, 85, 50, 81, "inorganic",
     "100/100/70/150/70/100/100/200/100", "0/0/0/100/0/0/40", "0/0/0/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 60},
    {3104, 90, 42, 76, 92, 164, 112, 12, 144, 43, 88, "human, plant",
     "66/80/120/180/120/120/100/80/100", "20/20/20/20/20/50/20", "10/10/10/10/10/10/10", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3105, 106, 80, 128, 50, 64, 132, 8, 88, 78, 56, "aquatic, inorganic",
     "150/150/50/50/100/100/100/200/100", "100/40/40/40/0/0/0", "0/0/50/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3106, 48, 100, 250, 20, 250, 75, 4, 125, 69, 69, "insect, inorganic",
     "100/75/75/200/100/100/100/150/100", "80/40/0/20/20/20/80", "0/100/0/100/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 80},
    {3107, 167, 50, 10, 88, 100, 90, 4, 200, 70, 68, "yokai, ghost",
     "180/180/60/100/100/60/60/100/100", "100/100/0/0/100/100/50", "0/0/0/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3108, 50, 90, 240, 90, 120, 83, 4, 200, 55, 82, "plant",
     "66/80/100/200/100/80/100/166/100", "0/100/0/100/0/0/50", "0/0/0/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 52},
    {3109, 73, 90, 72, 90, 112, 128, 64, 120, 60, 74, "plant, other",
     "70/100/100/160/160/100/100/70/100", "100/20/0/0/20/100/50", "30/30/30/30/30/30/30", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3110, 73, 50, 72, 86, 112, 120, 20, 256, 72, 54, "yokai, oni",
     "100/100/100/100/50/50/200/200/100", "0/0/0/0/40/40/40", "40/40/40/40/40/40/40", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3111, 189, 90, 22, 90, 22, 75, 1, 100, 100, 24, "oni, other",
     "100/100/80/80/80/100/150/200/100", "64/64/0/32/64/0/0", "0/0/0/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3112, 77, 54, 25, 100, 125, 117, 30, 100, 44, 90, "ghost, flying, insect",
     "100/100/60/100/150/70/160/70/100", "0/0/0/0/50/50/100", "0/0/0/0/0/0/0", "597:160, 598:20", "img3/Enemy/99_", 40},
    {3201, 70, 31, 45, 102, 166, 160, 10, 200, 88, 68, "ghost, animal",
     "100/100/100/140/70/50/200/100/100", "0/40/0/40/300/100/50", "0/0/0/0/0/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3202, 169, 100, 33, 12, 90, 60, 0, 120, 78, 78, "yokai, plant",
     "70/100/70/200/100/100/140/100/100", "0/0/0/100/100/100/50", "20/20/20/20/20/20/20", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3203, 70, 48, 168, 100, 168, 77, 0, 120, 50, 110, "inorganic",
     "60/60/60/60/100/200/200/200/100", "0/80/0/80/20/20/0", "0/0/0/0/0/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3204, 85, 97, 60, 97, 120, 88, 48, 90, 85, 75, "yokai, flying",
     "100/60/100/100/100/60/200/100/100", "0/0/0/0/100/100/50", "0/0/50/50/100/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3205, 92, 110, 166, 80, 100, 80, 4, 180, 70, 88, "aquatic, inorganic",
     "160/200/100/60/100/100/60/100/100", "16/0/48/48/32/48/48", "0/0/0/0/0/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3206, 90, 90, 125, 90, 125, 110, 8, 120, 80, 83, "other",
     "200/70/100/50/100/100/100/100/100", "100/50/50/50/0/0/70", "0/0/0/0/0/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3207, 32, 10, 120, 112, 200, 108, 12, 100, 65, 105, "flying, inorganic, divine spirit",
     "200/50/50/100/100/100/125/75/100", "0/50/50/0/30/0/50", "0/0/0/0/60/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3208, 115, 100, 95, 48, 95, 220, 2, 200, 91, 70, "flying, other",
     "100/100/100/100/100/50/50/100/100", "100/100/50/0/100/100/50", "50/50/0/50/50/50/50", "597:220, 598:30", "img3/Enemy/99_", 70},
    {3209, 128, 172, 366, 48, 166, 40, 1, 92, 150, 12, "animal, aquatic, inorganic",
     "120/100/80/80/100/100/80/200/100", "0/40/0/40/40/0/40", "0/0/0/0/0/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3210, 144, 70, 70, 82, 124, 140, 0, 120, 40, 112, "plant, oni",
     "70/70/150/200/100/100/100/80/100", "120/120/0/120/120/120/40", "0/0/0/0/0/0/0", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3211, 202, 100, 32, 21, 99, 70, 8, 92, 73, 86, "ghost, plant",
     "60/100/60/200/100/100/150/75/100", "0/0/0/100/0/0/0", "100/100/100/100/100/100/100", "597:220, 598:30", "img3/Enemy/99_", 40},
    {3301, 91, 90, 112, 21, 60, 111, 14, 128, 64, 124, "human, ghost",
     "66/100/66/140/100/80/180/100/100", "50/50/0/0/25/25/25", "0/0/0/0/0/0/0", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3302, 154, 90, 72, 123, 86, 100, 24, 110, 90, 90, "yokai, animal, aquatic",
     "100/150/200/70/70/100/100/70/100", "0/200/0/100/0/0/0", "0/0/0/0/0/0/0", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3303, 98, 78, 40, 120, 110, 66, 6, 100, 126, 62, "yokai, plant",
     "70/100/70/200/120/70/140/90/100", "40/200/0/40/0/40/40", "40/40/40/40/40/40/40", "597:200, 598:40", "img3/Enemy/99_", 40},
    {3304, 160, 244, 50, 80, 50, 120, 10, 108, 100, 80, "yokai, plant",
     "70/100/100/200/100/100/150/70/100", "0/40/0/100/100/0/0", "0/0/0/0/0/0/0", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3305, 132, 54, 42, 87, 220, 166, 4, 144, 78, 112, "human, yokai, aquatic",
     "200/166/60/60/100/133/133/100/100", "60/100/20/20/20/0/20", "0/0/0/0/0/0/0", "597:300, 598:100, 599:10", "img3/Enemy/99_", 100},
    {3306, 288, 90, 18, 15, 36, 80, 8, 144, 108, 82, "animal, flying",
     "100/100/200/66/200/100/100/66/100", "0/0/0/0/0/0/40", "0/0/0/0/0/0/0", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3307, 70, 80, 188, 80, 188, 101, 8, 112, 32, 156, "inorganic, divine spirit",
     "100/100/100/60/60/200/150/100/100", "0/0/40/80/40/40/40", "40/40/40/40/40/40/40", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3308, 84, 86, 128, 10, 64, 123, 30, 90, 140, 40, "yokai, aquatic",
     "100/160/100/80/160/80/100/80/100", "30/0/80/20/80/0/20", "0/0/0/0/50/50/50", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3309, 84, 50, 80, 69, 132, 199, 20, 90, 88, 108, "flying",
     "100/100/250/60/80/100/80/100/100", "100/100/0/0/100/0/40", "0/0/0/0/0/0/0", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3310, 198, 112, 90, 90, 80, 52, 8, 120, 96, 96, "other",
     "250/50/75/100/100/100/100/100/100", "0/0/50/50/0/50/30", "40/40/40/40/40/40/40", "597:300, 598:100, 599:10", "img3/Enemy/99_", 40},
    {3401, 112, 105, 44, 55, 77, 86, 12, 100, 164, 80, "plant",
     "60/100/60/500/160/60/500/100/100", "30/30/30/30/30/30/30", "100/100/100/100/100/100/100", "597:400, 598:200, 599:40", "img3/Enemy/99_", 40},
    {3402, 76, 124, 240, 20, 96, 88, 2, 88, 126, 136, "aquatic, inorganic",
     "100/100/300/50/100/50/100/200/100", "0/80/0/80/0/0/40", "0/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 40},
    {3403, 70, 80, 100, 10, 50, 550, 16, 75, 85, 200, "yokai, inorganic",
     "100/200/300/60/60/100/150/150/100", "0/0/0/0/0/0/0", "0/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 40},
    {3404, 200, 66, 24, 112, 156, 70, 1, 110, 170, 92, "human, plant",
     "70/100/100/200/100/150/80/70/100", "200/200/200/200/0/0/0", "100/100/100/100/100/100/100", "597:400, 598:200, 599:40", "img3/Enemy/99_", 80},
    {3405, 128, 176, 122, 100, 122, 64, 10, 90, 115, 145, "oni, other",
     "125/125/70/125/100/70/200/100/100", "0/50/50/0/0/50/50", "50/0/50/0/50/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 54},
    {3406, 69, 36, 24, 154, 144, 244, 32, 92, 128, 128, "human, flying, divine spirit",
     "200/80/100/100/100/200/60/100/100", "0/0/0/0/0/0/0", "0/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 50},
    {3407, 171, 169, 12, 10, 123, 79, 6, 150, 150, 85, "flying, aquatic, inorganic",
     "300/150/100/50/100/80/200/100/100", "0/66/0/100/0/0/100", "0/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 40},
    {3408, 32, 132, 16, 30, 16, 134, 100, 144, 120, 110, "human, ghost",
     "100/100/100/60/100/60/200/200/100", "0/0/0/100/50/100/100", "0/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 40},
    {3409, 140, 96, 155, 99, 95, 110, 8, 110, 124, 154, "human, inorganic, oni",
     "150/200/100/100/60/60/100/150/100", "0/24/0/24/72/24/24", "0/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 56},
    {3410, 180, 122, 36, 8, 36, 52, 4, 94, 135, 65, "yokai, plant",
     "60/100/100/500/150/150/150/60/100", "128/128/0/64/64/0/88", "64/0/0/0/0/0/0", "597:400, 598:200, 599:40", "img3/Enemy/99_", 90},
    {3501, 184, 30, 48, 120, 180, 112, 1, 164, 260, 120, "human, plant",
     "75/100/100/200/200/400/66/75/100", "75/75/75/0/75/0/75", "15/15/15/15/15/15/15", "597:200, 598:360, 599:100", "img3/Enemy/99_", 40},
    {3502, 147, 108, 78, 18, 98, 154, 4, 128, 172, 256, "plant, oni",
     "66/100/100/200/100/66/150/66/100", "0/0/0/0/0/0/0", "0/0/0/0/0/0/0", "597:200, 598:360, 599:100", "img3/Enemy/99_", 40},
    {3503, 40, 160, 380, 100, 380, 76, 0, 105, 320, 120, "yokai, other",
     "100/100/50/100/100/50/100/100/100", "0/200/0/200/200/0/0", "0/0/0/0/0/0/0", "597:200, 598:360, 599:100", "img3/Enemy/99_", 150},
    {3504, 212, 178, 10, 4, 6, 108, 8, 120, 208, 202, "ghost",
     "60/300/100/100/100/60/300/100/100", "0/0/50/0/50/0/100", "50/50/50/50/50/50/50", "597:200, 598:360, 599:100", "img3/Enemy/99_", 70},
    {3505, 198, 144, 46, 72, 158, 90, 12, 112, 100, 100, "human, flying",
     "100/100/100/66/100/50/500/100/100", "150/25/25/0/0/0/75", "100/100/100/100/100/100/100", "597:200, 598:360, 599:100", "img3/Enemy/99_", 60},
    {3506, 256, 120, 14, 80, 14, 76, 4, 98, 75, 375, "insect, other",
     "100/50/200/100/100/50/200/100/100", "0/50/50/50/50/50/128", "60/60/60/60/60/60/60", "597:200, 598:360, 599:100", "img3/Enemy/99_", 70},
    {3507, 440, 244, 8, 244, 144, 24, 0, 94, 234, 234, "ghost, divine spirit",
     "200/200/200/200/60/60/60/60/100", "100/100/100/100/100/100/100", "100/100/100/100/100/100/100", "597:200, 598:360, 599:100", "img3/Enemy/99_", 66},
    {3508, 240, 132, 64, 120, 64, 76, 0, 100, 380, 40, "human, ghost, divine spirit",
     "500/50/50/50/50/200/200/200/100", "0/0/0/0/80/80/80", "0/0/0/0/0/0/0", "597:200, 598:360, 599:100", "img3/Enemy/99_", 90},
    {3509, 158, 99, 50, 99, 50, 200, 8, 120, 300, 100, "ghost, oni",
     "100/100/100/100/100/50/300/100/100", "0/0/0/0/50/50/50", "0/0/0/0/0/0/0", "597:200, 598:360, 599:100", "img3/Enemy/99_", 80},
    {3510, 300, 10, 80, 80, 160, 100, 0, 200, 172, 272, "ghost, divine spirit",
     "100/100/100/50/100/200/200/50/100", "0/0/0/200/200/0/200", "0/0/0/0/0/0/0", "597:200, 598:360, 599:100", "img3/Enemy/99_", 60},
    {3601, 399, 66, 77, 66, 77, 66, 8, 256, 444, 222, "flying, divine spirit",
     "100/100/50/100/200/50/500/50/100", "100/100/100/100/100/100/500", "100/100/100/100/100/100/100", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 66},
    {3602, 156, 250, 333, 10, 333, 44, 0, 85, 260, 488, "yokai",
     "100/100/100/100/50/50/100/300/100", "0/0/70/70/70/70/70", "70/70/70/70/0/70/70", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3603, 512, 112, 24, 112, 48, 80, 1, 100, 366, 300, "ghost, plant",
     "66/100/100/500/100/66/100/80/100", "100/70/20/40/40/0/100", "40/40/40/40/100/40/40", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3604, 258, 54, 76, 122, 220, 258, 24, 176, 666, 66, "human, ghost, oni",
     "1000/33/200/200/1000/33/1000/100/100", "0/0/0/0/1000/1000/1000", "0/0/0/0/0/0/0", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3605, 298, 90, 80, 90, 110, 112, 0, 90, 350, 352, "plant",
     "50/100/150/300/180/100/100/50/100", "100/100/0/50/66/0/128", "0/0/0/0/60/60/60", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3606, 1145, 150, 15, 100, 15, 60, 0, 100, 250, 550, "yokai",
     "200/200/50/50/100/100/100/100/100", "0/70/70/0/70/70/70", "70/70/70/70/0/70/70", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3607, 298, 214, 198, 114, 228, 70, 16, 200, 277, 377, "inorganic, divine spirit",
     "500/50/50/100/100/100/100/100/100", "0/50/0/25/100/100/100", "60/60/60/60/60/60/60", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3608, 328, 84, 128, 84, 88, 112, 8, 98, 375, 325, "inorganic, divine spirit",
     "50/500/100/100/150/50/150/150/100", "60/100/100/100/100/100/100", "50/50/50/50/50/50/50", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3609, 199, 240, 33, 120, 66, 90, 0, 122, 244, 444, "plant",
     "70/100/100/300/100/200/70/70/100", "100/30/100/30/100/100/100", "0/0/0/0/0/0/0", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 100},
    {3610, 368, 114, 200, 4, 56, 228, 16, 88, 354, 300, "animal, divine spirit",
     "60/300/100/100/100/150/150/150/100", "0/70/0/70/80/0/90", "40/40/40/40/40/40/40", "597:100, 598:560, 599:240, 600:30", "img3/Enemy/99_", 80},
    {3701, 333, 206, 366, 206, 186, 81, 0, 200, 377, 777, "inorganic, oni",
     "50/100/200/200/200/66/100/66/100", "100/100/0/50/0/0/128", "0/0/0/0/0/0/0", "598:400, 599:440, 600:60", "img3/Enemy/99_", 88},
    {3702, 666, 117, 37, 117, 37, 137, 0, 110, 544, 488, "ghost, divine spirit",
     "50/100/100/100/100/50/500/200/100", "100/100/100/0/100/0/200", "66/66/66/66/66/66/66", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3703, 118, 150, 1280, 128, 1280, 88, 0, 108, 256, 966, "plant, aquatic, inorganic",
     "300/200/50/100/100/100/50/200/100", "0/80/0/40/0/0/200", "0/100/0/100/0/50/50", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3704, 404, 566, 98, 180, 98, 40, 2, 78, 724, 320, "plant, flying",
     "80/120/50/100/150/50/500/250/100", "0/100/0/100/200/0/154", "0/0/0/0/50/0/0", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3705, 1129, 200, 166, 166, 20, 68, 1, 92, 600, 499, "ghost",
     "80/120/50/100/150/50/500/250/100", "0/100/0/100/200/0/154", "0/0/0/0/50/0/0", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3706, 244, 66, 50, 322, 500, 90, 8, 256, 100, 100, "ghost",
     "100/100/100/100/500/100/50/50/100", "100/100/100/100/100/100/128", "0/0/0/0/0/0/0", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3707, 505, 88, 128, 80, 90, 199, 8, 90, 498, 568, "yokai, dragon",
     "200/200/200/200/75/75/75/100/100", "0/0/100/100/100/100/128", "0/0/0/0/0/0/0", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3708, 333, 128, 66, 78, 77, 124, 6, 122, 570, 512, "other",
     "500/100/50/100/120/50/500/50/100", "200/200/200/200/200/200/200", "60/0/60/0/60/60/60", "598:400, 599:440, 600:60", "img3/Enemy/99_", 100},
    {3801, 666, 56, 66, 115, 266, 76, 1, 160, 666, 1544, "yokai, animal, oni",
     "100/100/50/50/100/250/1000/100/100", "100/100/100/48/100/24/200", "50/50/0/50/50/50/50", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3802, 770, 88, 70, 102, 70, 74, 0, 110, 100, 100, "yokai, flying, divine spirit, other",
     "75/75/200/100/100/1000/75/75/100", "200/60/0/60/200/0/1000", "20/20/20/20/20/20/20", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3803, 589, 72, 50, 96, 125, 164, 24, 98, 1122, 1122, "human, yokai, ghost, divine spirit, other",
     "66/250/100/100/250/200/66/100/100", "0/50/50/50/0/200/100", "0/0/0/0/0/0/0", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3804, 550, 125, 200, 125, 44, 125, 1, 150, 500, 2000, "yokai, inorganic",
     "50/500/100/300/500/100/300/100/100", "100/100/100/0/100/100/100", "0/0/0/0/100/50/50", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3805, 354, 124, 400, 94, 100, 90, 0, 100, 1448, 966, "yokai, inorganic, divine spirit",
     "100/60/100/60/150/200/200/200/100", "100/100/100/100/100/100/100", "60/0/60/0/100/50/50", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3806, 354, 96, 100, 124, 400, 120, 0, 100, 966, 1448, "yokai, inorganic, divine spirit",
     "200/200/200/200/100/100/66/100/100", "100/100/100/100/100/100/100", "60/0/60/0/100/50/50", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3807, 1400, 114, 88, 118, 156, 92, 8, 124, 1720, 1000, "yokai, plant, divine spirit",
     "66/66/200/500/100/100/100/80/100", "72/100/0/100/24/100/1000", "100/25/100/50/100/25/25", "598:300, 599:540, 600:160", "img3/Enemy/99_09_", 100},
    {3901, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "yokai",
     "1/1/1/1/1/1/1/1/100", "1/1/1/1/1/1/1", "1/1/1/1/1/0/0", "598:100, 599:240, 600:400", "img3/Enemy/99_10_", 100},
    {3902, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "yokai",
     "1/1/1/1/1/1/1/1/100", "1/1/1/1/1/1/1", "1/1/1/1/1/0/0", "598:100, 599:240, 600:400", "img3/Enemy/99_10_", 100},
    {3903, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "yokai",
     "1/1/1/1/1/1/1/1/100", "1/1/1/1/1/1/1", "1/1/1/1/1/0/0", "598:100, 599:240, 600:400", "img3/Enemy/99_10_", 100},
    {3904, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "yokai",
     "1/1/1/1/1/1/1/1/100", "1/1/1/1/1/1/1", "1/1/1/1/1/0/0", "598:100, 599:240, 600:400", "img3/Enemy/99_10_", 100},
    {3905, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "yokai",
     "1/1/1/1/1/1/1/1/100", "1/1/1/1/1/1/1", "1/1/1/1/1/0/0", "598:100, 599:240, 600:400", "img3/Enemy/99_10_", 100},
};

// A plain unit at the level with the row's percentages, scaled: what the class must come to.
struct Scaled {
    // The figures a unit built at a level must show, derived from a row by ScaledRow.
    int64_t hp, attack, defence, magic, mind, agility;
    int exp, money;
};

// Gets the expectation by letting CUnit::ScaleStatsByLevel scale a blank unit that holds the row's
// percentages, so this test checks that a class hands the right percentages and level to the
// scaling; the exact results of the scaling are fixed separately in
// TheLevelRollAndTheScaledFigures.
Scaled ScaledRow(const EndlessRow& row, int level)
{
    CUnit u;
    // The level is set before the call because the scaling reads it; left at the unit's default,
    // every figure would come out for the wrong level.
    u.level = level;
    // Only hp is loaded, not the max HP stat; the scaled hp is then expected both as the built
    // unit's max HP and as its current HP, so a class must start at full health.
    u.hp = row.hp;
    u.stats[StatAttack] = row.attack;
    u.stats[StatDefence] = row.defence;
    u.stats[StatMagic] = row.magic;
    u.stats[StatMind] = row.mind;
    u.stats[StatAgility] = row.agility;
    // Exp and money go through the same scaling as the stats, so a class that scales its stats but
    // not its rewards fails here.
    u.exp = row.exp;
    u.money = row.money;
    u.ScaleStatsByLevel();
    return {u.hp,
            u.stats[StatAttack],
            u.stats[StatDefence],
            u.stats[StatMagic],
            u.stats[StatMind],
            u.stats[StatAgility],
            u.exp,
            u.money};
}

// Checks every field a freshly built corridor unit is expected to hold: identity, level, the
// scaled figures, the unscaled columns, the zeroed resources and regeneration, the shadow, the
// name, the trait columns, and an untouched AI scratch and status list.
void ExpectEndlessRow(const CUnit* u, const EndlessRow& row, int level)
{
    EXPECT_EQ(u->unitId, row.number);
    // An enemy side unit that is not flagged as a boss.
    EXPECT_EQ(u->side, 1);
    EXPECT_EQ(u->bossFlag, 0);
    EXPECT_EQ(u->level, level);
    const Scaled s = ScaledRow(row, level);
    EXPECT_EQ(u->stats[StatMaxHp], s.hp);
    EXPECT_EQ(u->hp, s.hp);
    EXPECT_EQ(u->stats[StatAttack], s.attack);
    EXPECT_EQ(u->stats[StatDefence], s.defence);
    EXPECT_EQ(u->stats[StatMagic], s.magic);
    EXPECT_EQ(u->stats[StatMind], s.mind);
    EXPECT_EQ(u->stats[StatAgility], s.agility);
    // Evasion and accuracy stay as the row writes them, whatever the level.
    EXPECT_EQ(u->stats[StatEvasion], row.evasion);
    EXPECT_EQ(u->stats[StatAccuracy], row.accuracy);
    EXPECT_EQ(u->exp, s.exp);
    EXPECT_EQ(u->money, s.money);
    // MP, TP, the two stats after max HP, and both regeneration rates all start at zero for every
    // corridor class.
    EXPECT_EQ(u->mp, 0);
    EXPECT_EQ(u->tp, 0);
    EXPECT_EQ(u->stats[StatMaxHp + 1], 0);
    EXPECT_EQ(u->stats[StatMaxHp + 2], 0);
    EXPECT_EQ(u->hpRegenRate, 0);
    EXPECT_EQ(u->mpRegen, 0);
    EXPECT_EQ(u->shadowScale, row.scale);
    // EnemyName gives the expected display name; a class that stores another name fails here even
    // if its picture name differs.
    EXPECT_STREQ(u->name, EnemyName(row.number));
    // The text columns of the row are parsed and matched against the unit's races, element and
    // ailment resistances, debuffs and drops.
    ExpectTraitColumns(u, row.races, row.elements, row.ailments, row.debuffs, row.drops);
    // Every AI scratch word must start at 0, the turn counter in word 99 included, so that a
    // unit's script begins from its first turn.
    for (int w = 0; w < kAiScratchWords; w++) EXPECT_EQ(u->aiScratch[w], 0) << w;
    // Every status slot must be empty in both its value and its aux field.
    for (const UnitStatus& st : u->status) EXPECT_TRUE(st.value == 0 && st.aux == 0);
}

using EndlessBuild = EndlessEnemyFixture;

}  // namespace

// Every row in the town (level 1, no draw) and in the corridor at enemy levels 203 and 1000
// (levels 173 + 2r and 850 + 10r), at tier 0 (no picture) and tier 1 (the block's folder and the
// picture name).
TEST_F(EndlessBuild, EveryClassAtBothTiersInTownAndCorridor)
{
    // A place to build in: the enemy level that drives the roll, and the level the roll must
    // produce as baseLevel + perDraw x r.
    struct Place {
        const char* name;
        // 0 selects the town scene, where no level is drawn.
        int enemyLevel;  // 0: the town
        // For enemy level 203 the roll gives 203 - 30 + r x 203 / 100, which is 173 + 2r for every
        // r up to 30 because 3r / 100 truncates to 0; for 1000 it gives 850 + 10r exactly.
        int baseLevel;
        int perDraw;
    };
    // The town at level 1 with no draw, then the two corridor levels whose rolls reduce to a whole
    // multiple of r.
    const Place places[] = {{"town", 0, 1, 0}, {"corridor 203", 203, 173, 2}, {"corridor 1000", 1000, 850, 10}};
    // Collects the row numbers in table order, to be compared at the end with the list of corridor
    // classes.
    std::vector<int> built;
    for (const EndlessRow& row : kEndlessRows) {
        built.push_back(row.number);
        for (const Place& p : places) {
            for (int tier : {0, 1}) {
                SCOPED_TRACE(testing::Message() << row.number << " in the " << p.name << " at tier " << tier);
                // A different draw for each class, always within 0..30; for example 3001 % 31 = 25
                // gives level 173 + 50 = 223 at enemy level 203 and 850 + 250 = 1100 at 1000.
                const int r = p.enemyLevel ? row.number % 31 : 0;
                // The scene decides whether the level is rolled: the town builds at level 1, the
                // battle draws.
                sys->sceneState = p.enemyLevel ? SCENE_BATTLE : SCENE_TOWN;
                // The town still gets enemy level 203, so level 1 there is shown to come from the
                // scene rather than from an enemy level of 0.
                lab->EnemyLv = p.enemyLevel ? p.enemyLevel : 203;
                // Only the corridor queues its one draw; the log check below shows that the town
                // takes none.
                if (p.enemyLevel) KitTest_QueueRand({r});
                CUnit* u = nullptr;
                // Builds the class at the tier while recording the calls it makes, and hands back
                // both the log and the unit.
                const std::vector<std::string> log = BuildRecorded(row.number, tier, &u);
                ASSERT_NE(u, nullptr);
                // No queued draw may be left over, so the corridor build took its one draw and no
                // more.
                EXPECT_EQ(KitTest_PendingRand(), 0);
                ExpectEndlessRow(u, row, p.baseLevel + p.perDraw * r);
                // The unit is placed in slot 12 and bound to the fixture's battle.
                EXPECT_EQ(u->slot, 12);
                EXPECT_EQ(u->battle, battle.get());

                // The one draw comes first, before the picture.
                std::vector<std::string> expected;
                if (p.enemyLevel) expected.push_back("GetRand(30)=" + std::to_string(r));
                if (tier != 0) {
                    // The picture path joins the row's folder, the picture name of the class and
                    // ".png"; for 3003 and 3801 the picture name differs from the display name.
                    const std::string path = std::string(row.picture) + EnemyPictureName(row.number) + ".png";
                    expected.push_back("LoadGraph(\"" + path + "\", 0)");
                }
                // The log must hold exactly the expected calls, so an extra draw or a second
                // picture load fails, and so does a missing one.
                ASSERT_EQ(log.size(), expected.size());
                // rfind at position 0 is a prefix test: each logged call must begin with the
                // expected text, and anything the log adds after it, such as a result, is ignored.
                for (size_t i = 0; i < log.size(); i++) EXPECT_EQ(log[i].rfind(expected[i], 0), 0u) << log[i];
                // A sprite handle is held exactly when a picture was loaded, so tier 0 must leave
                // it at 0.
                EXPECT_EQ(u->sprite != 0, tier != 0);
            }
        }
    }
    // Every class the corridor lists has a row here, in the same order and with none extra.
    EXPECT_EQ(EndlessEnemyNumbers(), built);
}

// Through the battle's factory in the town: level 1 and these figures, with no draw at all.
TEST_F(EndlessBuild, InTheTownThreeThousandOneStandsAtLevelOne)
{
    // Records the calls around the factory alone, so the log holds only what CreateEnemy does.
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    // Through the battle's factory rather than the class: slot 12, class 3001, tier 1, with the
    // scene left in the town.
    battle->CreateEnemy(12, 3001, 1);
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    // No GetRand call at all, with no draw queued: the town must not roll a level.
    EXPECT_TRUE(CallsOf(log, "GetRand").empty());
    const CUnit* u = battle->units[12];
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->level, 1);
    // 3001's row at level 1 comes to these figures: HP 80 % gives 24, agility 124 % gives 111, and
    // exp 52 % and money 60 % both give 0.
    EXPECT_EQ(u->stats[StatMaxHp], 24);
    EXPECT_EQ(u->hp, 24);
    EXPECT_EQ(u->stats[StatAttack], 1);
    EXPECT_EQ(u->stats[StatDefence], 6);
    EXPECT_EQ(u->stats[StatMagic], 3);
    EXPECT_EQ(u->stats[StatMind], 2);
    EXPECT_EQ(u->stats[StatAgility], 111);
    EXPECT_EQ(u->stats[StatEvasion], 12);
    EXPECT_EQ(u->stats[StatAccuracy], 100);
    EXPECT_EQ(u->exp, 0);
    EXPECT_EQ(u->money, 0);
}

// The roll: E - E x 15 / 100 + r x E / 100, each quotient truncated by itself, drawn at tier 0
// too; and 3001 scaled at the three levels of enemy level 203.
TEST_F(EndlessBuild, TheLevelRollAndTheScaledFigures)
{
    // One level roll: the enemy level, the draw r, the tier, and the level expected.
    struct Roll {
        int enemyLevel;
        int r;
        int tier;
        int level;
    };
    // Each product is truncated on its own: at 250, 250 x 15 / 100 = 37, so r 0 gives 213 and r 1
    // gives 213 + 2 = 215; at 160 with r 7 the level is 160 - 24 + 11 = 147. The tier-0 cases show
    // that the draw is taken without a picture too.
    const Roll rolls[] = {{203, 0, 1, 173}, {203, 15, 1, 203}, {203, 30, 1, 233}, {203, 15, 0, 203},
                          {250, 0, 1, 213}, {250, 1, 1, 215},   {250, 30, 0, 288}, {160, 7, 1, 147}};
    for (const Roll& c : rolls) {
        SCOPED_TRACE(testing::Message() << "enemy level " << c.enemyLevel << ", r " << c.r << ", tier " << c.tier);
        // The battle scene is needed, otherwise the factory builds at town level with no draw.
        sys->sceneState = SCENE_BATTLE;
        lab->EnemyLv = c.enemyLevel;
        KitTest_QueueRand({c.r});
        KitTest_SetRecording(true);
        KitTest_ClearLog();
        // Slot 13 through the factory; only the GetRand calls of the log are kept and checked.
        battle->CreateEnemy(13, 3001, c.tier);
        const std::vector<std::string> draws = CallsOf(KitTest_TakeLog(), "GetRand");
        KitTest_SetRecording(false);
        // Exactly one draw, with a bound of 30, so r runs over 0..30.
        EXPECT_EQ(draws, std::vector<std::string>({"GetRand(30)=" + std::to_string(c.r)}));
        const CUnit* u = battle->units[13];
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, c.level);
        // EndlessLevelFor must agree with the level the factory actually built.
        EXPECT_EQ(EndlessLevelFor(c.enemyLevel, c.r), c.level);
        // Evasion and accuracy stay at the row's 12 and 100 whatever the rolled level.
        EXPECT_EQ(u->stats[StatEvasion], 12);
        EXPECT_EQ(u->stats[StatAccuracy], 100);
    }

    struct Figures {
        int r;
        int64_t hp, attack, defence, magic, mind, agility;
        int exp, money;
    };
    // 3001 at enemy level 203 with r 0, 15 and 30, which by the roll above are levels 173, 203 and
    // 233; each figure is the scaled result written out in full.
    const Figures figures[] = {
        {0, 146645, 19191, 72127, 32478, 21990, 591, 2137, 616},
        {15, 201276, 28205, 98983, 47733, 30178, 765, 2935, 846},
        {30, 264528, 39351, 130084, 66594, 39660, 968, 3859, 1113},
    };
    for (const Figures& f : figures) {
        SCOPED_TRACE(testing::Message() << "r " << f.r);
        // Builds 3001 in the corridor at enemy level 203 with the draw f.r.
        const CUnit* u = BuildInCorridor(3001, 1, 203, f.r);
        EXPECT_EQ(u->stats[StatMaxHp], f.hp);
        EXPECT_EQ(u->hp, f.hp);
        EXPECT_EQ(u->stats[StatAttack], f.attack);
        EXPECT_EQ(u->stats[StatDefence], f.defence);
        EXPECT_EQ(u->stats[StatMagic], f.magic);
        EXPECT_EQ(u->stats[StatMind], f.mind);
        EXPECT_EQ(u->stats[StatAgility], f.agility);
        EXPECT_EQ(u->exp, f.exp);
        EXPECT_EQ(u->money, f.money);
    }
}

// The block-39 class through the factory: evasion 100 at any level, resistances 1 but for none
// (100) and the accuracy and evasion debuffs (0).
TEST_F(EndlessBuild, BlockThirtyNineResistsNearlyNothing)
{
    // The last block-39 class through the factory at tier 1; its row holds evasion 100 and
    // resistances of 1 nearly everywhere.
    battle->CreateEnemy(12, 3905, 1);
    const CUnit* u = battle->units[12];
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->stats[StatEvasion], 100);
    // The first eight element columns of the row are 1 and the ninth is 100; every element index
    // from 8 up is expected at 100.
    for (int e = 0; e < kElementCount; e++) EXPECT_EQ(u->stats[StatElementResist + e], e < 8 ? 1 : 100) << e;
    // The row's debuff column "1/1/1/1/1/0/0": the first five are 1 and the last two are 0.
    for (int d = 0; d < 7; d++) EXPECT_EQ(u->stats[StatDebuffResist + d], d < 5 ? 1 : 0) << d;
}

// 3003 and 3801 are pictured under names of their own; every other corridor enemy under its
// display name.
TEST_F(EndlessBuild, PictureNamesApartFromTheDisplayName)
{
    // Runs over every corridor class, not only the two named ones, so a class given a stray
    // picture name also fails.
    for (int number : EndlessEnemyNumbers()) {
        SCOPED_TRACE(number);
        const bool apart = number == 3003 || number == 3801;
        // The picture name differs from the display name exactly for 3003 and 3801.
        EXPECT_EQ(std::strcmp(EnemyPictureName(number), EnemyName(number)) != 0, apart);
        // Every display name must be non-empty, or comparing the picture name against it would
        // prove nothing.
        EXPECT_NE(EnemyName(number)[0], '\0');
    }
}
