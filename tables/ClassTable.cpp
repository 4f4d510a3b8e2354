/*
 * Holds the class table and the two record methods that read it. FindClassRow reaches a row by
 * subtracting 100 from the subclass, which relies on the rows being stored in subclass order with
 * none missing. SetClassSkills writes a row's skill ids from slot 40, and ApplyClassStats adds its
 * growth and bonus additions. RecomputeStats calls SetClassSkills right after the base stats and
 * ApplyClassStats after the abilities, items and raises.
 */
#include "tables/ClassTable.h"

#include "tables/CRosterRecord.h"

namespace {

// subclass | skill ids (slots 40, 41, ...) | growth additions | bonus additions
constexpr ClassRow kClassTable[] = {
    {100, {1000, 1001, 1002, 1003, 1004, 1300, 1301}, {{0, 0, 8}, {4, 4, 4}, {6, 6, 4}}, {{2, 2, 4}, {17, 17, 24}}},
    {101, {1010, 1011, 1012, 1013, 1014, 1310, 1311}, {{7, 7, 6}}, {{2, 2, 6}, {8, 8, 12}, {9, 9, 12}}},
    {102, {1020, 1021, 1022, 1023, 1024, 1025, 1320, 1321}, {{0, 0, 6}, {3, 3, 4}, {4, 4, 4}}, {{2, 2, 4}}},
    {103, {1030, 1031, 1032, 1023, 1024, 1025, 1330, 1331}, {{5, 5, 4}, {6, 6, 4}}, {{1, 1, 2}, {2, 2, 2}}},
    {104, {1040, 1041, 1042, 1043, 1044, 1340, 1341}, {{6, 6, 4}}, {{1, 1, 2}, {10, 13, 24}}},
    {105, {1050, 1051, 1052, 1053, 1350, 1351}, {{6, 6, 4}}, {{1, 1, 2}, {14, 17, 24}}},
    {106, {1060, 1061, 1062, 1063, 1360, 1361, 1362}, {{7, 7, 4}}, {{1, 1, 3}, {2, 2, 3}, {26, 26, 40}}},
    {107, {1070, 1071, 1072, 1073, 1370, 1371, 1372, 1373}, {{0, 0, 4}}, {{1, 1, 2}, {2, 2, 4}, {19, 25, 10}, {26, 26, 5}}},
    {108, {1080, 1081, 1082, 1083, 1380, 1381}, {{6, 6, 4}, {7, 7, 2}}, {{1, 1, 6}}},
    {109, {1090, 1091, 1092, 1390, 1391, 1392}, {{0, 0, 8}, {6, 6, 4}}, {{1, 1, 2}, {2, 2, 4}, {8, 8, 15}}},
    {110, {1100, 1101, 1102, 1103, 1104}, {{4, 4, 4}, {6, 6, 4}}, {{1, 1, 2}, {2, 2, 4}, {9, 9, 12}}},
    {111, {1110, 1111, 1112}, {{3, 3, 4}, {5, 5, 4}}, {{8, 8, 20}}},
    {112, {1120, 1121, 1122, 1123, 1420, 1421}, {{0, 0, 4}, {7, 7, 10}}, {{2, 2, 4}, {9, 9, 20}}},
    {113, {1130, 1131, 1132}, {{0, 0, 3}, {3, 7, 3}}, {}},
    {114, {1140, 1141, 1320, 1321, 1440, 1441, 1442}, {{0, 0, 10}, {3, 3, 10}, {4, 4, 6}}, {{2, 2, 4}}},
    {115, {1150, 1151, 1330, 1331, 1450, 1451, 1452}, {{5, 5, 10}, {6, 6, 6}}, {{1, 1, 4}, {2, 2, 4}}},
    {116, {1160, 1161, 1162, 1163, 1164, 1165, 1166}, {{0, 0, 12}}, {{1, 1, 4}, {2, 2, 4}, {19, 26, 8}}},
    {117, {1170, 1171, 1172, 1470, 1471, 1472, 1473}, {}, {{10, 17, 36}}},
    {118, {1180, 1181, 1182, 1183, 1184, 1480, 1481}, {{7, 7, 8}}, {{8, 8, 20}, {19, 26, 12}}},
    {119, {1190, 1191, 1192, 1193, 1194, 1195, 1490}, {{4, 4, 4}, {6, 6, 4}, {7, 7, 4}}, {{1, 1, 4}, {8, 8, 10}}},
    {120, {1200, 1201, 1202, 1203, 1204, 1495, 1496, 1497}, {{3, 3, 10}, {4, 4, 10}, {5, 5, 10}, {6, 6, 10}}, {}},
    {121, {1210, 1211, 1212, 1213, 1214, 1215, 1216, 1498}, {{0, 0, 12}}, {{1, 1, 8}, {2, 2, 8}, {10, 17, 64}, {19, 26, 20}}},
    {122, {1220, 1221, 1222, 1223, 1485, 1486, 1487, 1488}, {{0, 0, 6}, {3, 7, 6}}, {{10, 17, 24}, {19, 26, 8}}},
};
// Checks only that there are exactly 23 rows for 100..122; a row out of order would pass, since
// the lookup never reads the first column.
static_assert(sizeof kClassTable / sizeof kClassTable[0] == kLastSubclass - kFirstSubclass + 1);

}  // namespace

const ClassRow* FindClassRow(int subclass)
{
    if (subclass < kFirstSubclass || subclass > kLastSubclass)
        return nullptr;
    // Subclass 107 gives kClassTable[7], whose first column is 107.
    return &kClassTable[subclass - kFirstSubclass];
}

void CRosterRecord::SetClassSkills(int subclass)
{
    // Only the ids belong to the class; the levels stay with their slots.
    for (int slot = kClassSlot; slot < kSkillSlots; slot++)
        skills[slot].id = 0;
    const ClassRow* row = FindClassRow(subclass);
    if (row == nullptr)
        return;
    // Stops at the first 0 or after eight ids; a shorter initialiser is zero-filled. For example,
    // subclass 111 lists three ids, so slots 40..42 get 1110..1112 and slots 43..59 keep the 0
    // written above.
    for (int i = 0; i < kClassSkillCount && row->skills[i] != 0; i++)
        skills[kClassSlot + i].id = row->skills[i];
}

void CRosterRecord::ApplyClassStats(int subclass)
{
    // Subclass 0, or any number outside 100..122, adds nothing.
    const ClassRow* row = FindClassRow(subclass);
    if (row == nullptr)
        return;
    // Each addition adds amount to every entry first..last, so {3, 7, 6} adds 6 to the five growth
    // entries attack..agility. Unused rows are zero-filled, and because the amount test sits in
    // the loop condition they stop before their first entry.
    for (const StatAddition& add : row->growth)
        for (int i = add.first; add.amount != 0 && i <= add.last; i++)
            growth[i] += add.amount;
    // Bonus rows work the same way: subclass 100 adds 4 to bonus entry 2 and 24 to entry 17.
    for (const StatAddition& add : row->bonus)
        for (int i = add.first; add.amount != 0 && i <= add.last; i++)
            bonus[i] += add.amount;
}
