// Building the bosses: every class at every tier it has against its rows as the tables write
// them, the tier rule, the pictures and the names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "EnemyTableColumns.h"
#include "FieldEnemyFixture.h"
#include "battle/Factories.h"
#include "enemies/CBossEnemy.h"

using enemy_test::CallsOf;
using enemy_test::ExpectBossRow;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::FieldEnemyFixture;
using enemy_test::Split;

namespace {

// One row of the three tables of a boss, in their columns and notation.
struct BossRow {
    // One number can have several rows, one per set of tiers, as 8100 does with "0, 1" and "2".
    // The rows of a number must stand next to each other, because the build test adds a number to
    // its list only when it differs from the one before.
    int number;
    // Split on commas and read with atoi. Atoi skips leading spaces, so "0, 1" builds the row at
    // tier 0 and at tier 1. A tier that no row of the number names has no stats; the tier test
    // covers that case.
    const char* tiers;  // "0, 1" or "2"
    int level;
    // Compared by ExpectBossRow with the built unit. The hp column is expected both as the unit's
    // hp and as its StatMaxHp; for example, 8040 gives 24452 for both in the slot-13 test.
    int64_t hp, attack, defence, magic, mind, agility, evasion, accuracy;
    // Companion and part rows such as 9077, 9181 and 9202 pay nothing and hold 0 here.
    int exp, money;
    const char* races;     // by RaceOrder word
    // Nine slash-separated values in the listed order. The first one lands in StatElementResist,
    // which is 500 for 8100 at every tier.
    const char* elements;  // fire/cold/wind/nature/magic/spirit/nether/physical/none
    // Seven slash-separated values. The first lands in StatAilmentResist and the second in
    // StatAilmentResist + 1. That second value is 30 for 8001, 60 for 9042 and 100 for 9037, as
    // the tier test expects.
    const char* ailments;
    const char* debuffs;
    // Pairs fill the unit's drops from slot 0 onward, and slots past the last pair stay 0. 8040's
    // sixth pair puts 820 in drops[5] and leaves drops[6] at 0; an empty string leaves every drop
    // slot at 0.
    const char* drops;  // item:chance, in slot order
    // The start of the single LoadGraph path: the recorded call must begin with LoadGraph("
    // followed by this folder and prefix.
    const char* picture;
    // Passed through to ExpectBossRow with the rest of the row; a few rows hold 0 here.
    int scale;
};

// Numbers rise through the table, and each number's rows are adjacent. The numbers collected from
// it are compared as one ordered vector with FieldEnemyClassesIn, so a reordered or split number
// fails that check. 9091 has five rows: from tier 2 its HP climbs by 4400 per tier, 13200, 17600,
// 22000 and 26400.
constexpr BossRow kBossRows[] = {
    {8001, "0, 1", 9, 6240, 224, 200, 0, 80, 132, 8, 112, 396, 440, "animal",
     "200/200/100/100/75/50/75/132/100", "0/30/0/50/60/0/100", "24/0/0/0/0/0/0", "6:640, 513:5000, 563:7500, 517:10000",
     "img1/Enemy/02_", 160},
    {8002, "0, 1", 14, 3800, 700, 1380, 0, 1380, 90, 1, 100, 500, 400, "inorganic",
     "200/200/60/100/100/100/75/140/100", "0/100/0/40/100/0/128", "16/0/16/0/0/16/16", "260:640, 527:5000, 571:10000, 572:800, 511:2000",
     "img1/Enemy/03_", 160},
    {8040, "0, 1", 24, 24452, 800, 1440, 440, 800, 188, 1, 120, 500, 400, "animal, aquatic, dragon",
     "200/200/100/50/140/50/100/100/100", "32/70/0/70/32/0/128", "32/32/32/32/32/32/32", "262:640, 513:8000, 514:2000, 502:4000, 254:2400, 820:10000",
     "img1/Enemy/04_", 100},
    {8060, "0, 1", 30, 41140, 728, 720, 728, 2400, 152, 16, 100, 880, 400, "human, ghost, divine spirit, other",
     "66/250/100/100/250/200/66/100/100", "0/50/50/50/0/200/100", "0/0/0/0/0/0/0", "273:640",
     "img1/Enemy/06_", 100},
    {8061, "0, 1", 32, 59660, 1440, 2000, 10, 1000, 212, 20, 98, 1440, 640, "human, oni",
     "160/100/80/100/80/60/160/200/100", "0/100/50/50/200/0/200", "100/100/0/0/0/0/0", "508:5000, 573:10000, 574:5000, 503:5000, 270:2500",
     "img1/Enemy/06_", 60},
    {8070, "0, 1", 34, 76000, 1380, 1500, 1000, 1500, 140, 1, 100, 1560, 560, "ghost, plant",
     "66/100/100/500/100/66/100/80/100", "100/70/20/40/40/0/100", "40/40/40/40/100/40/40", "266:720, 562:1440, 546:1000",
     "img1/Enemy/07_", 100},
    {8090, "0, 1", 40, 56000, 1200, 400, 1200, 400, 160, 1, 120, 2000, 688, "ghost, plant",
     "50/300/66/300/100/100/300/100/100", "100/66/100/100/100/100/100", "50/50/50/50/50/50/50", "271:600, 231:1500, 524:1500, 519:1500",
     "img1/Enemy/07_", 100},
    {8100, "0, 1", 40, 36000, 1000, 3200, 2340, 3200, 100, 1, 120, 2400, 796, "inorganic",
     "500/50/100/300/500/100/300/100/100", "100/0/100/100/100/100/100", "0/0/0/0/100/50/50", "272:640, 540:960, 572:640",
     "img1/Enemy/10_", 100},
    {8100, "2", 40, 44000, 1000, 5400, 3200, 5400, 160, 1, 120, 3780, 944, "inorganic",
     "500/50/100/300/500/100/300/100/100", "100/33/100/100/100/100/100", "0/0/0/0/100/50/50", "272:640, 540:960, 572:640",
     "img1/Enemy/10_", 100},
    {8101, "0, 1", 40, 36000, 1000, 3200, 2120, 3200, 124, 1, 120, 2400, 796, "inorganic",
     "50/500/100/300/500/100/300/100/100", "100/100/100/0/100/100/100", "0/0/0/0/100/50/50", "272:640, 528:1280, 542:960, 521:2400",
     "img1/Enemy/10_", 100},
    {8150, "0, 1", 64, 178000, 5000, 4500, 4340, 4500, 192, 1, 120, 7000, 1888, "aquatic, dragon",
     "1000/33/100/100/60/100/100/100/100", "10/77/0/66/88/99/100", "50/50/50/50/50/50/50", "279:500, 575:3300, 540:5000, 570:5000",
     "img1/Enemy/13_", 100},
    {8160, "0, 1", 124, 1440000, 8650, 3200, 8250, 3200, 354, 1, 160, 32200, 6600, "ghost, oni",
     "66/150/100/100/150/50/1000/100/100", "77/77/44/77/200/200/200", "66/66/66/66/66/66/66", "284:10000",
     "img1/Enemy/16_", 100},
    {8170, "0, 1", 71, 322880, 1980, 3200, 8200, 24000, 280, 1, 160, 10800, 2666, "animal, oni",
     "100/100/50/50/100/250/1000/100/100", "100/100/100/48/100/24/200", "50/50/0/50/50/50/50", "287:800, 510:2500, 519:5000",
     "img1/Enemy/16_", 100},
    {9001, "0, 1", 4, 1680, 144, 80, 0, 120, 110, 10, 128, 80, 120, "yokai, animal, oni",
     "60/100/100/200/100/100/100/60/100", "10/33/60/33/0/40/50", "10/10/10/10/10/10/10", "513:2500, 563:10000, 506:10000, 253:2500",
     "img1/Enemy/01_", 50},
    {9002, "0, 1", 6, 3580, 132, 128, 50, 128, 140, 6, 112, 200, 188, "human, ghost",
     "100/150/100/100/75/400/66/128/100", "20/80/0/40/20/0/500", "0/0/0/0/0/0/0", "513:10000, 555:10000, 506:10000, 541:5000, 255:2500",
     "img1/Enemy/01_", 50},
    {9003, "0, 1", 9, 6120, 64, 128, 180, 256, 124, 2, 110, 360, 556, "human",
     "160/160/160/160/160/80/80/80/100", "12/64/0/120/24/30/1000", "0/0/24/0/24/48/0", "511:10000, 555:10000, 577:5000, 256:3300",
     "img2/Enemy/02_", 50},
    {9004, "0, 1", 10, 2880, 220, 100, 170, 100, 256, 20, 100, 188, 188, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "50/50/50/50/50/50/50", "50/50/50/50/50/50/50", "571:10000, 523:3300, 218:3300",
     "img1/Enemy/02_", 30},
    {9030, "0, 1", 32, 40240, 1320, 600, 1320, 600, 172, 8, 124, 480, 240, "plant, divine spirit",
     "66/66/200/500/100/100/100/80/100", "72/100/0/100/24/100/1000", "100/25/100/50/100/25/25", "552:10000, 215:5000",
     "img1/Enemy/03_", 80},
    {9031, "0, 1", 15, 22000, 360, 64, 240, 64, 132, 2, 116, 600, 455, "human, ghost, divine spirit",
     "80/260/80/60/100/180/180/124/100", "0/64/0/16/80/48/1000", "0/24/24/24/50/24/24", "233:3300, 257:3300, 247:3300",
     "img1/Enemy/03_", 60},
    {9032, "0, 1", 12, 7000, 300, 480, 200, 480, 180, 20, 150, 366, 244, "human, flying, insect",
     "100/100/160/160/160/80/80/80/100", "200/60/20/20/100/60/100", "0/0/24/0/48/48/0", "522:10000, 241:3300, 229:3300",
     "img1/Enemy/03_", 50},
    {9037, "0, 1", 14, 12800, 240, 320, 240, 400, 120, 8, 124, 480, 240, "plant, divine spirit",
     "66/66/200/500/100/100/100/80/100", "72/100/0/100/24/100/1000", "100/25/100/50/100/25/25", "552:10000, 215:5000",
     "img1/Enemy/03_", 80},
    {9040, "0, 1", 18, 12800, 440, 640, 300, 640, 164, 20, 150, 496, 300, "human, flying, insect",
     "66/200/200/200/140/100/100/66/100", "0/200/20/40/0/0/80", "0/0/0/0/0/0/0", "522:10000, 552:5000, 242:3300, 258:3300",
     "img1/Enemy/04_", 50},
    {9041, "0, 1", 16, 8880, 450, 200, 40, 200, 280, 20, 100, 288, 288, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "50/50/50/50/50/50/50", "50/50/50/50/50/50/50", "571:10000, 572:2000, 523:5000, 211:2500",
     "img1/Enemy/04_", 30},
    {9042, "0, 1", 20, 18344, 480, 800, 400, 800, 124, 2, 108, 880, 400, "human",
     "1000/60/80/100/100/80/200/100/100", "20/60/40/60/0/0/200", "20/20/20/20/40/20/20", "539:10000, 540:3300, 14:5000, 805:5000",
     "img1/Enemy/04_", 50},
    {9050, "0, 1", 25, 29800, 520, 800, 400, 1200, 280, 2, 100, 1280, 640, "human, yokai, aquatic",
     "200/200/100/100/120/100/100/70/100", "60/80/40/100/0/40/200", "0/0/0/0/50/0/0", "268:3300, 803:3300, 512:6600, 570:6600, 542:10000",
     "img1/Enemy/05_", 100},
    {9051, "0, 1", 26, 27000, 388, 720, 524, 1480, 156, 2, 108, 1400, 800, "human, yokai, aquatic",
     "75/100/100/100/200/50/300/100/100", "0/66/0/66/0/0/500", "0/0/0/0/0/0/0", "16:2500, 552:5000, 511:10000, 512:5000",
     "img1/Enemy/05_", 50},
    {9060, "0, 1", 29, 22000, 555, 3600, 700, 3600, 90, 0, 108, 1850, 650, "plant, aquatic, inorganic",
     "300/200/50/100/100/100/50/200/100", "0/80/0/40/0/0/200", "0/100/0/100/0/50/50", "211:5000, 219:5000, 503:5000, 531:5000, 572:5000",
     "img1/Enemy/06_", 50},
    {9061, "0, 1", 48, 96000, 3980, 2400, 1200, 2400, 188, 0, 200, 5660, 3110, "human, divine spirit",
     "100/100/100/100/200/200/200/150/100", "60/100/0/100/100/0/10000", "0/0/0/0/0/0/0", "803:10000, 804:10000, 805:10000, 292:10000",
     "img1/Enemy/06_", 50},
    {9070, "0, 1", 22, 18980, 100, 100, 500, 3600, 150, 0, 200, 480, 288, "flying, inorganic",
     "500/50/100/100/100/100/100/150/100", "60/60/0/200/60/0/200", "100/0/0/0/100/0/0", "539:10000, 540:6600, 225:10000, 226:2500, 207:5000",
     "img1/Enemy/05_", 50},
    {9071, "0, 1", 26, 22200, 100, 4000, 550, 400, 155, 0, 200, 566, 312, "flying, inorganic",
     "50/500/100/100/100/100/100/150/100", "60/60/100/100/60/0/200", "0/100/0/0/100/0/0", "541:10000, 542:6600, 227:10000, 228:2500, 211:5000",
     "img1/Enemy/06_", 50},
    {9072, "0, 1", 26, 22200, 100, 1200, 550, 1200, 155, 0, 200, 566, 312, "flying, inorganic",
     "100/100/500/50/100/100/100/150/100", "60/160/0/100/60/0/200", "0/0/0/0/200/0/0", "544:6600, 229:10000, 230:2500, 223:5000",
     "img1/Enemy/06_", 50},
    {9073, "0, 1", 30, 25600, 100, 5000, 620, 900, 160, 0, 200, 632, 366, "flying, inorganic",
     "100/100/50/500/100/100/100/150/100", "160/60/0/100/60/0/200", "0/0/0/100/100/0/0", "545:10000, 546:6600, 231:10000, 232:2500, 219:5000",
     "img1/Enemy/07_", 50},
    {9074, "0, 1", 30, 25600, 100, 800, 660, 4000, 200, 0, 200, 632, 366, "flying, inorganic",
     "100/100/100/100/500/100/100/50/100", "60/60/0/100/160/0/200", "0/0/1000/0/100/0/0", "547:10000, 548:6600, 233:10000, 234:2500, 215:5000",
     "img1/Enemy/07_", 50},
    {9075, "0, 1", 35, 54800, 1240, 1600, 800, 1600, 196, 0, 108, 2880, 400, "plant",
     "66/100/140/300/180/100/100/80/100", "100/100/0/50/66/0/128", "0/0/0/0/60/60/60", "275:3300, 212:3300, 554:10000, 546:10000",
     "img1/Enemy/07_", 100},
    {9076, "0, 1", 32, 41500, 450, 720, 800, 1440, 184, 8, 100, 2240, 640, "human",
     "200/80/66/100/200/100/100/100/100", "32/80/80/80/32/80/200", "20/100/20/100/60/50/50", "552:7500, 556:7500, 274:3000",
     "img1/Enemy/07_", 66},
    {9077, "0, 1", 25, 4800, 624, 1800, 100, 600, 112, 10, 100, 0, 0, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "100/100/0/100/100/100/80", "0/0/0/0/0/0/0", "",
     "img1/Enemy/07_", 40},
    {9077, "2", 170, 600000, 37600, 30000, 100, 5000, 300, 10, 125, 0, 0, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "100/100/0/100/100/100/80", "0/0/0/0/0/0/0", "",
     "img1/Enemy/07_", 40},
    {9078, "0, 1", 25, 3600, 100, 600, 580, 1800, 100, 2, 120, 0, 0, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "100/40/0/100/100/100/40", "0/0/0/0/0/0/0", "",
     "img1/Enemy/07_", 40},
    {9078, "2", 170, 360000, 28800, 5000, 100, 30000, 500, 10, 125, 0, 0, "human, inorganic",
     "100/100/100/100/100/100/100/100/100", "100/40/0/100/100/100/40", "0/0/0/0/0/0/0", "",
     "img1/Enemy/07_", 40},
    {9079, "0, 1", 30, 6244, 680, 960, 680, 960, 104, 2, 100, 0, 0, "plant",
     "66/100/140/300/180/100/100/80/100", "0/40/0/40/0/0/66", "0/0/0/0/0/0/0", "268:3300",
     "img1/Enemy/07_", 100},
    {9079, "2", 114, 156666, 12800, 30000, 10000, 30000, 300, 2, 100, 0, 0, "plant",
     "66/100/140/300/180/100/100/80/100", "0/40/0/40/0/0/66", "0/0/0/0/0/0/0", "",
     "img1/Enemy/07_", 100},
    {9080, "0, 1", 34, 56600, 600, 1000, 900, 3000, 172, 20, 110, 3000, 500, "human, yokai, flying, aquatic",
     "100/100/500/60/100/200/100/100/100", "24/200/72/72/100/24/124", "50/50/50/50/50/50/50", "269:3300, 208:3300, 230:3300",
     "img1/Enemy/08_", 100},
    {9081, "0, 1", 58, 254458, 2320, 2400, 2400, 8000, 256, 2, 120, 7600, 1240, "yokai, plant",
     "80/60/100/1000/200/100/100/100/100", "128/128/24/48/128/80/128", "100/40/100/40/66/66/66", "285:3300, 204:6600, 509:3300, 558:10000",
     "img1/Enemy/08_", 70},
    {9090, "0, 1", 37, 80720, 1000, 1500, 1100, 1500, 200, 20, 100, 4000, 720, "yokai, animal",
     "100/40/132/132/200/200/80/100/100", "24/96/72/32/200/72/200", "24/48/24/48/24/50/50", "270:3300, 512:10000, 560:10000",
     "img1/Enemy/09_", 80},
    {9091, "0, 1", 34, 7800, 1000, 1400, 100, 2200, 82, 2, 100, 0, 0, "yokai, ghost",
     "60/40/100/100/100/200/200/100/100", "0/0/0/0/100/0/100", "0/0/0/0/0/0/0", "",
     "img1/Enemy/09_", 0},
    {9091, "2", 34, 13200, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0, "yokai, ghost",
     "60/40/100/100/100/200/200/100/100", "0/0/0/0/100/0/100", "0/0/0/0/0/0/0", "",
     "img1/Enemy/09_", 0},
    {9091, "3", 34, 17600, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0, "yokai, ghost",
     "60/40/100/100/100/200/200/100/100", "0/0/0/0/100/0/100", "0/0/0/0/0/0/0", "",
     "img1/Enemy/09_", 0},
    {9091, "4", 34, 22000, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0, "yokai, ghost",
     "60/40/100/100/100/200/200/100/100", "0/0/0/0/100/0/100", "0/0/0/0/0/0/0", "",
     "img1/Enemy/09_", 0},
    {9091, "5", 34, 26400, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0, "yokai, ghost",
     "60/40/100/100/100/200/200/100/100", "0/0/0/0/100/0/100", "0/0/0/0/0/0/0", "",
     "img1/Enemy/09_", 0},
    {9094, "0, 1", 42, 60000, 1280, 8000, 960, 8000, 194, 2, 100, 4800, 848, "human, divine spirit",
     "100/100/100/100/200/200/200/150/100", "72/100/0/100/100/0/10000", "60/0/60/0/100/0/0", "277:3300, 264:5000",
     "img1/Enemy/06_", 80},
    {9094, "2", 80, 160000, 5000, 20000, 5000, 20000, 288, 2, 150, 18000, 3980, "human, divine spirit",
     "100/100/100/100/200/200/200/150/100", "72/100/0/100/100/0/10000", "60/0/60/0/100/0/0", "277:3300, 264:5000, 293:10000",
     "img1/Enemy/12_", 80},
    {9100, "0, 1", 50, 78800, 1500, 3000, 100, 1000, 144, 16, 108, 3644, 500, "human, yokai",
     "60/100/100/100/200/60/200/100/100", "80/80/80/80/120/80/120", "0/32/0/32/32/32/32", "279:3300, 223:6600, 533:5000, 511:10000",
     "img1/Enemy/10_", 0},
    {9101, "0, 1", 49, 61200, 1100, 1800, 1100, 1800, 188, 2, 188, 3200, 624, "human",
     "100/150/66/80/156/100/200/100/100", "16/16/16/16/128/16/92", "80/80/80/80/80/80/80", "34:3300, 259:6600, 515:6600, 566:10000",
     "img1/Enemy/10_", 0},
    {9120, "0, 1", 54, 108800, 1240, 16000, 1340, 8000, 200, 0, 100, 6000, 600, "inorganic, divine spirit",
     "100/60/100/60/150/200/200/200/100", "100/100/100/100/100/100/100", "60/0/60/0/100/50/50", "283:3300, 504:5000",
     "img1/Enemy/12_", 100},
    {9121, "0, 1", 54, 188000, 1880, 7200, 1880, 7200, 192, 2, 100, 6000, 600, "inorganic, divine spirit",
     "200/200/200/200/100/100/66/100/100", "100/100/100/100/100/100/100", "60/0/60/0/100/50/50", "280:3300, 509:5000",
     "img1/Enemy/12_", 100},
    {9122, "0, 1", 70, 425226, 4540, 100, 4540, 100, 288, 12, 110, 15400, 2880, "human, yokai",
     "1000/50/100/100/1000/50/150/150/100", "24/88/60/60/256/24/256", "0/0/0/0/72/50/50", "293:3300, 220:10000, 512:10000, 540:10000",
     "img1/Enemy/12_", 100},
    {9123, "0, 1", 56, 76000, 1760, 24000, 100, 24000, 200, 2, 120, 8000, 1540, "human, divine spirit",
     "100/100/100/500/100/100/50/100/100", "128/100/0/100/100/0/10000", "70/0/70/0/70/0/0", "21:3300, 286:3300, 578:10000, 575:10000",
     "img1/Enemy/12_", 100},
    {9124, "0, 1", 120, 240000, 9200, 20000, 9200, 20000, 288, 8, 128, 100, 100, "inorganic, divine spirit",
     "100/100/100/100/100/100/100/100/100", "100/100/100/100/100/100/100", "50/50/50/50/50/50/50", "298:10000, 17:10000",
     "img1/Enemy/12_", 50},
    {9130, "0, 1", 72, 454450, 4000, 12000, 4000, 12000, 250, 4, 120, 12888, 6660, "human",
     "60/100/100/60/100/400/400/100/100", "75/80/50/100/100/50/200", "50/50/50/50/50/50/50", "290:3300, 265:5000, 532:6600, 550:10000",
     "img1/Enemy/13_", 100},
    {9140, "0, 1", 56, 400000, 100, 100, 2220, 10000, 128, 0, 200, 12000, 3200, "ghost",
     "100/100/100/100/500/100/50/50/100", "100/100/100/100/100/100/128", "0/0/0/0/0/0/0", "274:3000, 16:3000, 238:6600",
     "img1/Enemy/14_", 100},
    {9141, "0, 1", 64, 394400, 1400, 4000, 2980, 8000, 210, 8, 128, 14999, 4999, "ghost",
     "50/100/50/100/100/300/300/100/100", "60/90/72/72/0/0/1000", "60/60/60/60/0/60/60", "24:3300, 262:10000, 288:3300",
     "img1/Enemy/14_", 100},
    {9150, "0, 1", 65, 320000, 4500, 6000, 100, 100, 300, 2, 100, 13880, 5000, "human, oni",
     "50/500/100/100/150/50/150/150/100", "60/100/100/100/100/100/100", "50/50/50/50/50/50/50", "280:3300, 276:3300, 509:5000, 573:10000",
     "img1/Enemy/15_", 100},
    {9151, "0, 1", 68, 480000, 1600, 6400, 3440, 9600, 230, 2, 120, 18566, 6400, "yokai",
     "100/100/100/50/500/100/100/100/100", "75/100/80/80/32/32/200", "10/0/10/0/10/10/10", "288:3300, 286:3300, 504:5000, 509:5000",
     "img1/Enemy/15_", 100},
    {9160, "0, 1", 75, 522000, 4400, 4800, 4400, 4800, 200, 2, 100, 22800, 5000, "other",
     "500/100/50/100/120/50/500/50/100", "200/200/200/200/200/200/200", "60/0/60/0/60/60/60", "294:2500, 15:3300, 536:10000, 537:10000",
     "img1/Enemy/16_", 100},
    {9180, "0, 1", 82, 398000, 4800, 6400, 4800, 6400, 160, 0, 100, 100, 100, "inorganic, other",
     "50/100/100/100/500/100/100/50/100", "100/100/100/100/100/100/500", "0/0/0/0/0/0/0", "290:4000, 8:4000, 505:10000",
     "img1/Enemy/18_", 100},
    {9181, "0, 1", 82, 154000, 5500, 5600, 5500, 5600, 200, 0, 144, 0, 0, "inorganic, other",
     "100/50/100/100/100/100/50/500/100", "0/50/50/50/0/0/80", "100/100/100/100/100/100/100", "",
     "img1/Enemy/18_", 100},
    {9182, "0, 1", 82, 198000, 500, 4800, 500, 4800, 178, 10, 100, 0, 0, "inorganic, other",
     "100/100/500/50/200/50/100/100/100", "0/100/0/100/0/0/200", "100/100/100/100/100/100/100", "",
     "img1/Enemy/18_", 100},
    {9200, "0, 1", 90, 452400, 4400, 28000, 5400, 18000, 280, 0, 100, 20000, 7000, "inorganic, divine spirit",
     "100/60/100/60/200/200/200/200/100", "100/100/100/100/100/20/200", "60/0/40/0/100/50/50", "299:3300, 283:5000",
     "img1/Enemy/20_", 100},
    {9201, "0, 1", 90, 652000, 6200, 20000, 5000, 20000, 200, 2, 120, 21000, 7000, "divine spirit",
     "200/200/200/200/100/100/66/100/100", "100/100/100/100/100/100/200", "60/0/60/0/100/50/50", "298:3300, 280:3300",
     "img1/Enemy/20_", 100},
    {9202, "0, 1", 120, 1280000, 8200, 56000, 7200, 56000, 388, 4, 140, 0, 0, "inorganic, divine spirit",
     "100/100/100/100/300/300/75/100/100", "75/90/40/75/40/40/1000", "60/0/60/0/60/60/60", "",
     "img1/Enemy/20_", 100},
};

// 9202 is built in its first form (word 50).
int PresetWord(int number, int word)
{
    // Given to ExpectBossRow. It answers 1 only for word 50 of 9202, which is built in its first
    // form, and 0 for every other number and word.
    return number == 9202 && word == 50 ? 1 : 0;
}

// Runs the field-enemy fixture with the boss factory in place of the field one, so the same Build
// and BuildRecorded helpers serve these tests.
class BossBuild : public FieldEnemyFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first; the maker is chosen only after it.
        FieldEnemyFixture::SetUp();
        maker = NewBossEnemy;
    }
};

}  // namespace

// Every row at every tier it names: the numbers, and one picture of the row's folder and prefix
// except at tier 0, the compendium's list line, which loads nothing.
TEST_F(BossBuild, EveryClassAtEveryTierMatchesItsRows)
{
    // Each boss number once, in table order, to be matched with every class the factory accepts.
    std::vector<int> built;
    for (const BossRow& row : kBossRows) {
        // Example: "0, 1" splits into "0" and " 1", and atoi turns them into tiers 0 and 1.
        for (const std::string& t : Split(row.tiers, ',')) {
            const int tier = std::atoi(t.c_str());
            SCOPED_TRACE(testing::Message() << row.number << " at tier " << tier);
            CUnit* u = nullptr;
            // BuildRecorded hands back the calls recorded while building and sets u to the new
            // unit.
            const std::vector<std::string> log = BuildRecorded(row.number, tier, &u);
            ASSERT_NE(u, nullptr);
            ExpectBossRow(u, row, PresetWord);
            // Built by the fixture, the unit sits in slot 12 and points back at the fixture's
            // battle.
            EXPECT_EQ(u->slot, 12);
            EXPECT_EQ(u->battle, battle.get());
            const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
            // LoadGraph must be the only call recorded while building, so no other drawing or
            // sound work happens then.
            EXPECT_EQ(log.size(), loads.size()) << log.front();
            // Tier 0 is the compendium's list line: it loads no picture and leaves the sprite
            // handle at 0.
            if (tier == 0) {
                EXPECT_TRUE(loads.empty());
                EXPECT_EQ(u->sprite, 0);
            } else {
                ASSERT_EQ(loads.size(), 1u);
                // rfind with start 0 can only match at position 0, so this is a starts-with test.
                // For 8040 the call must begin LoadGraph("img1/Enemy/04_.
                EXPECT_EQ(loads[0].rfind(std::string("LoadGraph(\"") + row.picture, 0), 0u) << loads[0];
                // The picture name must appear somewhere in the path, after the folder and prefix.
                EXPECT_NE(loads[0].find(EnemyPictureName(row.number)), std::string::npos) << loads[0];
                EXPECT_NE(u->sprite, 0);
            }
        }
        // Only neighbouring repeats collapse: 9091's five rows add 9091 once, and 8100's two rows
        // add 8100 once.
        if (built.empty() || built.back() != row.number) built.push_back(row.number);
    }
    // Every class of the family has its rows here, and no other number builds.
    EXPECT_EQ(FieldEnemyClassesIn(8000, 9299, NewBossEnemy), built);
}

// Through the battle's factory, as the field-boss marker builds it.
TEST_F(BossBuild, CreateEnemyInSlotThirteen)
{
    // Recording starts and the log is cleared so that only the calls made by CreateEnemy are
    // counted; recording stops once the log is taken.
    KitTest_SetRecording(true);
    KitTest_ClearLog();
    // Slot 13, boss 8040, tier 1: the tier-1 row of 8040.
    battle->CreateEnemy(13, 8040, 1);
    const std::vector<std::string> loads = CallsOf(KitTest_TakeLog(), "LoadGraph");
    KitTest_SetRecording(false);
    const CUnit* u = battle->units[13];
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->slot, 13);
    // Level, HP, defence and rewards are the 8040 row's numbers, reached through the battle's
    // factory rather than the fixture's builder.
    EXPECT_EQ(u->level, 24);
    EXPECT_EQ(u->hp, 24452);
    EXPECT_EQ(u->stats[StatMaxHp], 24452);
    EXPECT_EQ(u->stats[StatDefence], 1440);
    EXPECT_EQ(u->exp, 500);
    EXPECT_EQ(u->money, 400);
    // 8040 lists six drops, so the sixth slot holds 820 and the seventh stays empty.
    EXPECT_EQ(u->drops[5].itemId, 820);
    EXPECT_EQ(u->drops[6].itemId, 0);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].rfind("LoadGraph(\"img1/Enemy/04_", 0), 0u);

    // Building into the same slot again puts 8100's tier-2 row there: 44000 HP, 3200 magic, 160
    // agility, 3780 exp and 944 money.
    battle->CreateEnemy(13, 8100, 2);
    u = battle->units[13];
    EXPECT_EQ(u->hp, 44000);
    EXPECT_EQ(u->stats[StatMagic], 3200);
    EXPECT_EQ(u->stats[StatAgility], 160);
    EXPECT_EQ(u->exp, 3780);
    EXPECT_EQ(u->money, 944);
    // The tier-2 row's second ailment value is 33. The rebuild at tier 1 shows it back at 0, so
    // the values come from the tier's row, not from the unit that held the slot before.
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 33);
    battle->CreateEnemy(13, 8100, 1);
    EXPECT_EQ(battle->units[13]->hp, 36000);
    EXPECT_EQ(battle->units[13]->stats[StatAilmentResist + 1], 0);
}

// A tier no row claims keeps a named unit with its traits but no level, stats or rewards; 8100
// drops its ailment resistances there as well, with its stats.
TEST_F(BossBuild, TierWithoutARowKeepsNoStats)
{
    // paralysis is the expected StatAilmentResist + 1, the second value of the ailments column.
    struct Case {
        int number;
        int tier;
        int64_t paralysis;
    };
    // 8001, 9042 and 9037 have rows only for tiers 0 and 1, so they keep their row's ailments.
    // 8100 has rows up to tier 2, so at tiers 3 and 5 its ailments fall to 0 together with its
    // stats.
    const Case cases[] = {{8001, 2, 30}, {9042, 2, 60}, {9037, 5, 100}, {8100, 3, 0}, {8100, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " at tier " << c.tier);
        CUnit* u = Build(c.number, c.tier);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, 0);
        EXPECT_EQ(u->hp, 0);
        EXPECT_EQ(u->stats[StatMaxHp], 0);
        EXPECT_EQ(u->stats[StatDefence], 0);
        EXPECT_EQ(u->exp, 0);
        EXPECT_EQ(u->money, 0);
        // Even without a row the unit is marked as a boss, keeps its own name, and still holds its
        // first drop.
        EXPECT_EQ(u->bossFlag, 1);
        EXPECT_STREQ(u->name, EnemyName(c.number));
        EXPECT_EQ(u->stats[StatAilmentResist + 1], c.paralysis);
        EXPECT_NE(u->drops[0].itemId, 0);
    }
    // The ailments of 8100 follow its stat rows; its elements stay the same at every tier.
    for (int tier : {0, 1, 2, 3}) {
        CUnit* u = Build(8100, tier);
        EXPECT_EQ(u->stats[StatAilmentResist], tier <= 2 ? 100 : 0) << tier;
        EXPECT_EQ(u->stats[StatElementResist], 500) << tier;
    }
}

// 9030 and 9037 are one boss at two strengths: one name and one picture, their own numbers.
TEST_F(BossBuild, NineThousandThirtyAndThirtySevenShareNameAndPicture)
{
    CUnit* strong = nullptr;
    CUnit* weak = nullptr;
    const std::vector<std::string> strongLog = BuildRecorded(9030, 1, &strong);
    // Name and level are copied out before the second build, so the comparison does not depend on
    // the first unit still being there after it.
    const std::string strongName = strong->name;
    const int strongLevel = strong->level;
    const std::vector<std::string> weakLog = BuildRecorded(9037, 1, &weak);
    EXPECT_EQ(strongName, weak->name);
    // Identical LoadGraph calls mean both load the same picture from the same folder and prefix,
    // img1/Enemy/03_.
    EXPECT_EQ(CallsOf(strongLog, "LoadGraph"), CallsOf(weakLog, "LoadGraph"));
    // 32 and 14 are the level columns of 9030 and 9037; the weaker one keeps its own number.
    EXPECT_EQ(strongLevel, 32);
    EXPECT_EQ(weak->level, 14);
    EXPECT_EQ(weak->unitId, 9037);
}

// The picture names of 8101, 8170, 9080 and 9202 are not their display names; every other boss
// is pictured under its name.
TEST_F(BossBuild, PictureNamesApartFromTheDisplayName)
{
    // Every number in 8000 to 9299 that the boss factory builds.
    for (int number : FieldEnemyClassesIn(8000, 9299, NewBossEnemy)) {
        SCOPED_TRACE(number);
        const bool apart = number == 8101 || number == 8170 || number == 9080 || number == 9202;
        // A picture name differs from the display name exactly for the four listed numbers, and
        // every boss has a display name that is not empty.
        EXPECT_EQ(std::strcmp(EnemyPictureName(number), EnemyName(number)) != 0, apart);
        EXPECT_NE(EnemyName(number)[0], '\0');
    }
}

// 9061, 9094 and 9123 are one foe met three times: one name. 9094 shows 9061's picture at tier 1
// and 9123's at tier 2, none at the compendium's tier 0 or at a tier above 2; its third drop
// comes from tier 2 on. 9202 is pictured in its first form: its name and the digit 1.
TEST_F(BossBuild, SharedNamesAndPicturesOfTheLaterStoryBosses)
{
    CUnit* u = nullptr;
    // 9061's tier-1 picture and 9123's tier-1 picture are the two pictures 9094 borrows.
    const std::vector<std::string> first = CallsOf(BuildRecorded(9061, 1, &u), "LoadGraph");
    const std::string name = u->name;
    const std::vector<std::string> third = CallsOf(BuildRecorded(9123, 1, &u), "LoadGraph");
    EXPECT_EQ(name, u->name);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(third.size(), 1u);
    struct Case {
        int tier;
        std::vector<std::string> loads;
        int thirdDrop;
    };
    // Tier 0 loads nothing and has two drops. Tier 1 loads 9061's picture with two drops. Tier 2
    // loads 9123's picture and adds 293 at 10000. Tier 3 has no row, so it loads nothing yet still
    // carries the third drop.
    const Case cases[] = {{0, {}, 0}, {1, first, 0}, {2, third, 293}, {3, {}, 293}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        const std::vector<std::string> loads = CallsOf(BuildRecorded(9094, c.tier, &u), "LoadGraph");
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(name, u->name);
        EXPECT_EQ(u->drops[0].itemId, 277);
        EXPECT_EQ(u->drops[1].itemId, 264);
        EXPECT_EQ(u->drops[2].itemId, c.thirdDrop);
        // The chance is the number after the colon in "293:10000"; an empty slot holds chance 0.
        EXPECT_EQ(u->drops[2].chance, c.thirdDrop ? 10000 : 0);
        // The sprite handle is set exactly when a picture was loaded.
        EXPECT_EQ(u->sprite != 0, !c.loads.empty());
    }
    // 9202's picture name is its display name followed by the digit 1.
    EXPECT_EQ(std::string(EnemyPictureName(9202)), std::string(EnemyName(9202)) + "1");
    // 9079's one drop stands at tiers 0 and 1 only.
    for (int tier : {0, 1, 2}) {
        // The tier-2 row of 9079 has an empty drops column, so its first slot is 0; the rows for
        // tiers 0 and 1 give 268.
        u = Build(9079, tier);
        EXPECT_EQ(u->drops[0].itemId, tier <= 1 ? 268 : 0) << tier;
    }
}

// A picture name goes into a path: no Shift-JIS character of any enemy's name or picture name
// may carry 0x5C ('\') as its second byte, and no name holds a path character.
TEST(EnemyNames, PictureNamesAreSafeInAPath)
{
    // Counts every string that is not empty, names and picture names alike, so the test cannot
    // pass with nothing checked.
    int named = 0;
    // Every number from 0 to 9999 is asked for both strings; numbers with no enemy return an empty
    // text and are skipped.
    for (int number = 0; number < 10000; number++) {
        for (const char* text : {EnemyName(number), EnemyPictureName(number)}) {
            if (text[0] == '\0') continue;
            named++;
            const auto* bytes = reinterpret_cast<const unsigned char*>(text);
            for (size_t i = 0; bytes[i] != 0; i++) {
                const unsigned char b = bytes[i];
                // Shift-JIS lead bytes fall in 0x81 to 0x9F and 0xE0 to 0xFC. The byte after one
                // is a trail byte, and 0x5C there would read as a backslash once the name is
                // placed in a path.
                const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
                if (lead) {
                    // A lead byte just before the terminator would send the index past the end of
                    // the string on the next step; the assertion stops the loop before that.
                    ASSERT_NE(bytes[i + 1], 0) << number << ": a lead byte ends the name";
                    EXPECT_NE(bytes[i + 1], 0x5C) << number;
                    // The trail byte is skipped so that it is not judged again as a single-byte
                    // character.
                    i++;
                    continue;
                }
                // Single-byte characters may not be slash, backslash, colon or dot, any of which
                // would change the path the name is part of.
                EXPECT_TRUE(b != '/' && b != '\\' && b != ':' && b != '.') << number;
            }
        }
    }
    // More than 46 strings that are not empty must have been checked, so empty name tables cannot
    // pass this test.
    EXPECT_GT(named, 2 * 23);
}
