// The enemy skills' rows, their captions and the one order in which every class fills its record.
#include "skills/20000/EnemySkills20000.h"

#include "party/CUnit.h"

namespace {

// Alias of kElementNature that the rows below use in their element column. It holds the same
// value, so any comparison against kElementNature elsewhere still matches these rows.
constexpr int kNature = kElementNature;

// id, base cost, target, element, attack / magic / defence / mind, defence / mind weight,
// power, accuracy bonus, action value. The base cost is 0 throughout: an enemy pays only its
// status-21 count.
constexpr PartySpellRow kEnemySkillRows[] = {
    {20000, 0, kTargetOne, kNature, 110, 0, 0, 0, 50, 0, 100, 10, 6000},
    {20001, 0, kTargetSelf, kNature, -100, -100, 0, 0, 0, 0, 200, 100000, 7000},
    {20002, 0, kTargetOne, kNature, 100, 0, 0, 0, 50, 0, 100, 0, 5500},
    {20003, 0, kTargetSelf, kNature, 0, 0, 0, 0, 0, 0, 0, 100000, 8000},
    {20004, 0, kTargetOne, kNature, 0, 100, 0, 0, 0, 50, 120, 20, 6000},
    {20005, 0, kTargetAllFoes, kNature, 0, 84, 0, 0, 0, 50, 100, 20, 4800},
    {20006, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 5000},
    {20007, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, -1},
    {20008, 0, kTargetAllFoes, kElementCold, 0, 80, 0, 0, 0, 50, 100, 0, 3600},
    {20009, 0, kTargetOne, kElementWind, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    // The bolts (even) and storms (odd), one per element but none.
    {20010, 0, kTargetOne, kElementFire, 0, 100, 0, 0, 0, 50, 110, 20, 6000},
    {20011, 0, kTargetAllFoes, kElementFire, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20012, 0, kTargetOne, kElementCold, 0, 100, 0, 0, 0, 50, 100, 20, 6000},
    {20013, 0, kTargetAllFoes, kElementCold, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20014, 0, kTargetOne, kElementWind, 0, 100, 0, 0, 0, 50, 100, 20, 6000},
    {20015, 0, kTargetAllFoes, kElementWind, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20016, 0, kTargetOne, kNature, 0, 100, 0, 0, 0, 50, 110, 20, 6000},
    {20017, 0, kTargetAllFoes, kNature, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20018, 0, kTargetOne, kElementMystic, 0, 100, 0, 0, 0, 50, 100, 20, 6000},
    {20019, 0, kTargetAllFoes, kElementMystic, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20020, 0, kTargetOne, kElementSpirit, 0, 100, 0, 0, 0, 50, 100, 20, 6000},
    {20021, 0, kTargetAllFoes, kElementSpirit, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20022, 0, kTargetOne, kElementDark, 0, 100, 0, 0, 0, 50, 100, 20, 6000},
    {20023, 0, kTargetAllFoes, kElementDark, 0, 80, 0, 0, 0, 50, 100, 0, 4800},
    {20024, 0, kTargetOne, kElementPhysical, 0, 100, 0, 0, 0, 50, 100, 20, 6000},
    {20025, 0, kTargetAllFoes, kElementPhysical, 0, 84, 0, 0, 0, 50, 100, 0, 4800},
    {20026, 0, kTargetAllFoes, kElementWind, 60, 0, 0, 0, 0, 50, 100, 0, 3200},
    {20027, 0, kTargetAllFoes, kElementPhysical, 100, 0, 0, 0, 50, 0, 100, 0, 3300},
    {20028, 0, kTargetRowCut, kElementPhysical, 100, 0, 0, 0, 50, 0, 100, 0, 5400},
    {20029, 0, kTargetOneAlly, kNature, 0, 0, -50, -50, 0, 0, 100, 1000000, 6000},
    {20030, 0, kTargetOne, kNature, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    {20031, 0, kTargetAllFoes, kNature, 0, 60, 0, 0, 0, 50, 100, 0, 3800},
    {20032, 0, kTargetAllFoes, kElementMystic, 0, 120, 0, 0, 0, 0, 148, 0, 2400},
    {20033, 0, kTargetAllFoes, kElementDark, 50, 0, 0, 0, 50, 0, 100, 0, 4000},
    // The self-sacrifice, the self-buffs, the drain, the heals and the rest of the block.
    {20034, 0, kTargetAllFoes, kElementFire, 10, 0, 0, 0, 100, 0, 100, 0, 0},
    {20035, 0, kTargetOne, kNature, 100, 0, 0, 0, 25, 0, 100, 0, 5000},
    {20036, 0, kTargetAllFoes, kElementWind, 0, 60, 0, 0, 0, 50, 100, 0, 3800},
    {20037, 0, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 10000, 9000},
    {20038, 0, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 10000000, 2000},
    {20039, 0, kTargetRow, kElementWind, 100, 0, 0, 0, 50, 0, 150, 20, 3000},
    {20040, 0, kTargetOne, kNature, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    {20041, 0, kTargetAllFoes, kElementSpirit, 0, 40, 0, 0, 0, 50, 100, 0, 3000},
    {20042, 0, kTargetOne, kElementFire, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    {20043, 0, kTargetAllFoes, kNature, 33, 0, 0, 0, 50, 0, 100, 0, 3000},
    {20044, 0, kTargetOne, kNature, 100, 0, 0, 0, 50, 0, 100, 0, 5000},
    {20045, 0, kTargetSelf, kElementFire, 0, 0, 0, 0, 0, 0, 100, 10000, -1},
    {20046, 0, kTargetOne, kElementCold, 110, 0, 0, 0, 50, 0, 124, 0, 4800},
    {20047, 0, kTargetOne, kElementDark, 70, 0, 0, 0, 0, 0, 100, 0, 4000},
    {20048, 0, kTargetAllFoes, kNature, 0, 70, 0, 0, 0, 50, 150, 0, 3600},
    {20049, 0, kTargetRowCut, kNature, 66, 0, 0, 0, 50, 0, 166, 0, 3600},
    {20050, 0, kTargetOne, kElementCold, 80, 0, 0, 0, 50, 0, 100, 0, -1},
    {20051, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, -1},
    {20052, 0, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, -1},
    {20053, 0, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 10000, -1},
    {20054, 0, kTargetOne, kElementCold, 80, 0, 0, 0, 50, 0, 100, 0, 1000},
    {20055, 0, kTargetRow, kElementSpirit, 0, 120, 0, 0, 0, 50, 120, 0, 2500},
    {20056, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 100, 10000, -1},
    {20057, 0, kTargetOne, kElementSpirit, 70, 0, 0, 0, 50, 0, 200, 20, 5500},
    {20058, 0, kTargetAllFoes, kElementFire, 0, 80, 0, 0, 25, 25, 132, 0, 4000},
    {20059, 0, kTargetAllFoes, kElementCold, 0, 60, 0, 0, 25, 25, 200, 0, 4000},
    {20060, 0, kTargetAllFoes, kElementWind, 0, 66, 0, 0, 12, 12, 120, 0, 4000},
    {20061, 0, kTargetAllFoes, kNature, 0, 120, 0, 0, 25, 25, 80, 0, 4000},
    {20062, 0, kTargetAllFoes, kElementMystic, 0, 40, 0, 0, 0, 50, 400, 0, 4000},
    // The second file's first block.
    {20063, 0, kTargetAllFoes, kElementFire, 0, 50, 0, 0, 0, 50, 100, 0, 5500},
    {20064, 0, kTargetAllFoes, kElementCold, 0, 50, 0, 0, 0, 50, 100, 0, 5500},
    {20065, 0, kTargetAllFoes, kElementMystic, 0, 50, 0, 0, 0, 50, 100, 0, 5500},
    {20066, 0, kTargetAllFoes, kNature, 0, 50, 0, 0, 0, 50, 100, 0, 5000},
    {20067, 0, kTargetAllFoes, kElementWind, 0, 50, 0, 0, 0, 50, 100, 0, 5000},
    {20068, 0, kTargetAllFoes, kElementFire, 0, 60, 0, 0, 0, 50, 100, 0, 3800},
    {20069, 0, kTargetAllFoes, kElementCold, 0, 60, 0, 0, 0, 50, 100, 0, 3800},
    {20070, 0, kTargetAllFoes, kElementMystic, 0, 60, 0, 0, 0, 50, 100, 0, 3800},
    {20071, 0, kTargetAllAllies, kNature, 0, 0, 0, 0, 0, 0, 0, 10000, -1},
    {20072, 0, kTargetAllFoes, kNature, 0, 60, 0, 0, 0, 50, 100, 0, 4000},
    {20073, 0, kTargetAllFoes, kElementWind, 0, 60, 0, 0, 0, 50, 100, 0, 3800},
    {20074, 0, kTargetOne, kElementDark, 0, 100, 0, 0, 0, 50, 100, 0, 4200},
    {20075, 0, kTargetAllFoes, kNature, 0, 50, 0, 0, 0, 50, 100, 0, 7000},
    {20076, 0, kTargetOne, kElementPhysical, 50, 0, 0, 0, 50, 0, 300, 0, 5000},
    {20077, 0, kTargetAllFoes, kNature, 0, 0, 0, 0, 0, 0, 0, 0, -1},
    {20078, 0, kTargetAllFoes, kNature, 33, 0, 0, 0, 50, 0, 100, 0, 5000},
    {20079, 0, kTargetAllAllies, kNature, -100, -100, 0, 0, 0, 0, 100, 10000, 6600},
    {20080, 0, kTargetSelf, kNature, 0, 0, 0, 0, 0, 0, 0, 10000, 7500},
    {20081, 0, kTargetAllFoes, kNature, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
    {20082, 0, kTargetSelf, kElementWind, -150, -150, 0, 0, 0, 0, 0, 10000, 7000},
    {20083, 0, kTargetAllFoes, kElementPhysical, 50, 0, 0, 0, 50, 0, 150, 20, 3000},
    {20084, 0, kTargetAllFoes, kElementWind, 0, 70, 0, 0, 0, 50, 150, 0, 4000},
    {20085, 0, kTargetAllFoes, kElementDark, 0, 100, 0, 0, 0, 50, 120, 0, 1000},
    // The vanish and the drop, the stage changes of 9202 and the rest of the block.
    {20086, 0, kTargetOne, kElementWind, 75, 0, 0, 0, 50, 0, 100, 0, 8500},
    {20087, 0, kTargetSelf, kElementWind, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {20088, 0, kTargetAllFoes, kElementPhysical, 200, 0, 0, 0, 50, 0, 200, 0, 1000},
    {20089, 0, kTargetOne, kElementFire, 0, 120, 0, 0, 0, 50, 120, 0, 3500},
    {20090, 0, kTargetOne, kElementPhysical, 124, 0, 0, 0, 50, 0, 124, 10, 6000},
    {20091, 0, kTargetOne, kElementMystic, 0, 25, 0, 0, 0, 50, 200, 0, 5500},
    {20092, 0, kTargetOne, kElementMystic, 0, 66, 0, 0, 0, 50, 200, 0, 5500},
    {20093, 0, kTargetRowCut, kElementMystic, 0, 120, 0, 0, 0, 25, 80, 0, 3600},
    {20094, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 8000},
    {20095, 0, kTargetRowCut, kElementFire, 66, 0, 0, 0, 50, 0, 200, 20, 2500},
    {20096, 0, kTargetOne, kElementFire, 0, 140, 0, 0, 0, 50, 100, 0, 3000},
    {20097, 0, kTargetOne, kElementFire, 100, 0, 0, 0, 50, 0, 140, 0, 4000},
    {20098, 0, kTargetRowCut, kElementMystic, 80, 0, 0, 0, 50, 0, 200, 0, 2400},
    {20099, 0, kTargetOne, kElementMystic, 100, 0, 0, 0, 25, 0, 100, 0, 5000},
    {20115, 0, kTargetAllFoes, kElementMystic, 0, 150, 0, 0, 0, 50, 150, 0, 500},
    // The second factory's first block.
    {20100, 0, kTargetOne, kElementDark, 115, 0, 0, 0, 50, 0, 115, 15, 7000},
    {20101, 0, kTargetAllFoes, kElementDark, 33, 0, 0, 0, 50, 0, 300, 50, 2000},
    {20102, 0, kTargetOne, kElementDark, 0, 0, 0, 0, 0, 0, 100, 10000, 6600},
    {20103, 0, kTargetAllFoes, kElementMystic, 0, 0, 0, 0, 0, 0, 100, 20, 3600},
    {20104, 0, kTargetAllFoes, kNature, 0, 0, 0, 0, 0, 0, 0, 10000, -1},
    {20105, 0, kTargetAllFoes, kElementDark, 0, 33, 0, 0, 0, 50, 150, 0, 7500},
    {20106, 0, kTargetAllFoes, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 1000},
    {20107, 0, kTargetAllFoes, kElementDark, 0, 50, 0, 0, 0, 50, 100, 0, 3000},
    {20108, 0, kTargetOne, kElementMystic, 0, 50, 0, 0, 0, 50, 100, 10000, 3000},
    {20109, 0, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {20110, 0, kTargetOne, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {20111, 0, kTargetAllFoes, kElementSpirit, 128, 0, 0, 0, 50, 0, 128, 10, 4000},
    {20112, 0, kTargetAllFoes, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
    {20113, 0, kTargetAllFoes, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
    {20116, 0, kTargetAllFoes, kElementDark, 0, 33, 0, 0, 0, 50, 100, 0, 2500},
    {20117, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
    {20118, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 1000},
    {20119, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 1000},
    {20121, 0, kTargetOne, kElementPhysical, 112, 0, 0, 0, 50, 0, 112, 10000, 2000},
    {20122, 0, kTargetAllFoes, kElementSpirit, 0, 100, 0, 0, 0, 50, 128, 20, 1000},
    {20123, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 0, 7500},
    {20124, 0, kTargetAllFoes, kElementSpirit, 55, 55, 0, 0, 25, 25, 150, 0, 2500},
    {20125, 0, kTargetOne, kElementSpirit, 140, 0, 0, 0, 50, 0, 100, 20, 3000},
    {20131, 0, kTargetAllFoes, kNature, 60, 0, 0, 0, 50, 0, 100, 0, 3000},
    {20136, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    // The vortices.
    {20132, 0, kTargetAllFoes, kElementFire, 0, 100, 0, 0, 0, 50, 128, 0, 2500},
    {20133, 0, kTargetAllFoes, kElementCold, 0, 100, 0, 0, 0, 50, 128, 0, 2500},
    {20134, 0, kTargetAllFoes, kElementSpirit, 0, 100, 0, 0, 0, 50, 200, 30, 1000},
    {20145, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 0, 7500},
    // The last block: the optional and deep-floor bosses, the shadows and 9412's forms.
    {20155, 0, kTargetAllFoes, kElementDark, 0, 60, 0, 0, 0, 50, 100, 20, 4000},
    {20156, 0, kTargetAllFoes, kElementNone, 66, 0, 0, 0, 25, 0, 100, 50, 3500},
    {20158, 0, kTargetOne, kElementDark, 1000, 0, 0, 0, 0, 0, 1000, 10000, 1000},
    {20160, 0, kTargetAllFoes, kElementDark, 0, 150, 0, 0, 0, 50, 150, 20, 100},
    {20161, 0, kTargetAllFoes, kElementCold, 0, 0, 0, 0, 0, 0, 100, 10000, 2000},
    {20162, 0, kTargetOne, kElementFire, 150, 0, 0, 0, 50, 0, 150, 0, 3000},
    {20163, 0, kTargetOne, kElementCold, 0, 72, 0, 0, 0, 50, 164, 0, 3800},
    {20164, 0, kTargetAllFoes, kNature, 0, 50, 0, 0, 0, 50, 144, 0, 2500},
    {20165, 0, kTargetOne, kElementWind, 0, 100, 0, 0, 0, 50, 132, 0, 4000},
    {20166, 0, kTargetAllFoes, kNature, 0, 80, 0, 0, 0, 50, 100, 0, 3300},
    {20168, 0, kTargetOneAlly, kElementNone, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {20169, 0, kTargetAllAllies, kElementNone, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {20170, 0, kTargetSelf, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 100000, 20000},
    {20171, 0, kTargetOne, kElementDark, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    {20174, 0, kTargetOne, kElementPhysical, 66, 0, 0, 0, 50, 0, 200, 20, 4800},
    {20175, 0, kTargetRowCut, kElementDark, 0, 64, 0, 0, 0, 50, 128, 50, 3200},
    {20176, 0, kTargetAllFoes, kNature, 60, 0, 0, 0, 50, 0, 100, 0, 3200},
    {20177, 0, kTargetOne, kElementCold, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    {20178, 0, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {20179, 0, kTargetAllFoes, kNature, 0, 144, 0, 0, 0, 50, 144, 32, 1000},
    {20180, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 7500},
    {20181, 0, kTargetRowCut, kElementWind, 88, 0, 0, 0, 0, 0, 120, 0, 4000},
    {20182, 0, kTargetAllAllies, kNature, -200, -200, 0, 0, 0, 0, 200, 10000, 5000},
    {20183, 0, kTargetRowCut, kElementDark, 0, 80, 0, 0, 0, 50, 144, 30, 4000},
    {20184, 0, kTargetAllFoes, kElementMystic, 0, 0, 0, 0, 0, 0, 100, 10000, 6500},
    {20185, 0, kTargetSelf, kElementFire, 0, 0, 0, 0, 0, 0, 100, 10000, -1},
    {20186, 0, kTargetAllFoes, kNature, 0, 0, 0, 0, 0, 0, 100, 10000, 7500},
    {20188, 0, kTargetOne, kElementMystic, 100, 0, 0, 0, 50, 0, 100, 0, 6000},
    {20189, 0, kTargetAllFoes, kElementWind, 30, 0, 0, 0, 50, 0, 100, 0, 7500},
    {20190, 0, kTargetAllFoes, kElementPhysical, 0, 10, 0, 0, 0, 50, 100, 50, 6000},
    {20191, 0, kTargetAllFoes, kElementDark, 0, 100, 0, 0, 0, 50, 150, 99999, 3000},
    {20192, 0, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 10000, 10000},
    {20193, 0, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 10000000, 10000},
    {20194, 0, kTargetAllFoes, kElementPhysical, 100, 0, 0, 0, 50, 0, 150, 24, 3000},
    {20195, 0, kTargetOneAlly, kElementFire, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20196, 0, kTargetOneAlly, kElementFire, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20197, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 4000},
    {20198, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20199, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20200, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20201, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {20202, 0, kTargetOneAlly, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 100000, 4000},
    {20203, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20204, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20205, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {20206, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {20207, 0, kTargetOneAlly, kElementWind, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20209, 0, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20210, 0, kTargetAllAllies, kElementFire, -8, -8, 0, 0, 0, 0, 100, 10000, 5000},
    {20211, 0, kTargetAllAllies, kElementPhysical, 10, 0, 0, 0, 50, 0, 100, 0, 5000},
    {20212, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {20213, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {20214, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {20215, 0, kTargetOneAlly, kElementWind, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {20216, 0, kTargetOne, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 1000000, 2000},
    {20217, 0, kTargetOne, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 1000000, 6000},
    {20218, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 0, -1},
    {20220, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 0, 7000},
    {20221, 0, kTargetAllFoes, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 0, -1},
    {20222, 0, kTargetSelf, kElementPhysical, -500, -500, 0, 0, 0, 0, 1500, 100000, 8000},
    {20223, 0, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 100000, 8000},
    {20224, 0, kTargetSelf, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 100000, 8000},
    {20225, 0, kTargetSelf, kElementFire, 0, 0, 0, 0, 0, 0, 0, 1000000, -1},
    {20226, 0, kTargetOne, kElementPhysical, 100, 0, 0, 0, 50, 0, 2000, 12, 6400},
    // The summons, the boss-rush chains and the party shuffle: their work is in the hook.
    {20120, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 1000},
    {20126, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 4000},
    {20128, 0, kTargetSelf, kNature, 0, 0, 0, 0, 0, 0, 0, 1000000, 6500},
    {20129, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 2500},
    {20135, 0, kTargetSelf, kNature, 0, 0, 0, 0, 0, 0, 0, 1000000, 6500},
    {20142, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 1000},
    {20154, 0, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 1000000, 2500},
    {20157, 0, kTargetAllFoes, kElementNone, 0, 0, 0, 0, 0, 0, 0, 10000, 3000},
    {20159, 0, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 2500},
    {20167, 0, kTargetAllFoes, kElementNone, 0, 0, 0, 0, 0, 0, 0, 10000, 20000},
    {20172, 0, kTargetOne, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {20173, 0, kTargetOne, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {20187, 0, kTargetOne, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {20208, 0, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    // The boss strikes, buffs and drains of 20127..20153.
    {20127, 0, kTargetOne, kElementSpirit, 100, 0, 0, 0, 50, 0, 132, 0, 2400},
    {20130, 0, kTargetAllFoes, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, -1},
    {20137, 0, kTargetAllFoes, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 10000, 6000},
    {20138, 0, kTargetOneAlly, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {20139, 0, kTargetAllFoes, kElementCold, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {20140, 0, kTargetOneAlly, kElementCold, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {20141, 0, kTargetOne, kElementPhysical, 100, 0, 0, 0, 0, 0, 100, 0, 5000},
    {20143, 0, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 4000},
    {20144, 0, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 100, 10000, 5000},
    {20146, 0, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {20147, 0, kTargetOneAlly, kElementFire, 0, 0, 0, 0, 0, 0, 0, 100000, 3300},
    {20148, 0, kTargetRow, kElementDark, 70, 0, 0, 0, 50, 0, 100, 20, 3800},
    {20149, 0, kTargetOne, kElementDark, 108, 0, 0, 0, 50, 0, 108, 20, 5400},
    {20150, 0, kTargetAllFoes, kElementDark, 0, 40, 0, 0, 0, 50, 150, 10000, 5000},
    {20151, 0, kTargetOne, kElementDark, 0, 100, 0, 0, 0, 50, 100, 10000, 5000},
    {20152, 0, kTargetAllFoes, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
    {20153, 0, kTargetAllFoes, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
};

// Pairs a skill id with its caption, and EnemySkillName returns the caption of the first pair
// whose id matches. The caption table also holds ids with no row in kEnemySkillRows (20114 and
// 20219). FillEnemySkill still gives those ids a caption, but it passes no row for them.
struct EnemySkillText {
    // Skill id, compared with the id that FillEnemySkill receives.
    int id;
    // Points at a string literal, so the pointer FillEnemySkill stores in plan.caption stays valid
    // for the whole run of the program.
    const char* name;
};

// Placeholder captions until the game's texts are written.
constexpr EnemySkillText kEnemySkillNames[] = {
    {20000, "敵技20000"}, {20001, "敵技20001"}, {20002, "敵技20002"}, {20003, "敵技20003"}, {20004, "敵技20004"},
    {20005, "敵技20005"}, {20006, "敵技20006"}, {20007, "敵技20007"}, {20008, "敵技20008"}, {20009, "敵技20009"},
    {20010, "敵技20010"}, {20011, "敵技20011"}, {20012, "敵技20012"}, {20013, "敵技20013"}, {20014, "敵技20014"},
    {20015, "敵技20015"}, {20016, "敵技20016"}, {20017, "敵技20017"}, {20018, "敵技20018"}, {20019, "敵技20019"},
    {20020, "敵技20020"}, {20021, "敵技20021"}, {20022, "敵技20022"}, {20023, "敵技20023"}, {20024, "敵技20024"},
    {20025, "敵技20025"}, {20026, "敵技20026"}, {20027, "敵技20027"}, {20028, "敵技20028"}, {20029, "敵技20029"},
    {20030, "敵技20030"}, {20031, "敵技20031"}, {20032, "敵技20032"}, {20033, "敵技20033"}, {20034, "敵技20034"},
    {20035, "敵技20035"}, {20036, "敵技20036"}, {20037, "敵技20037"}, {20038, "敵技20038"}, {20039, "敵技20039"},
    {20040, "敵技20040"}, {20041, "敵技20041"}, {20042, "敵技20042"}, {20043, "敵技20043"}, {20044, "敵技20044"},
    {20045, "敵技20045"}, {20046, "敵技20046"}, {20047, "敵技20047"}, {20048, "敵技20048"}, {20049, "敵技20049"},
    {20050, "敵技20050"}, {20051, "敵技20051"}, {20052, "敵技20052"}, {20053, "敵技20053"}, {20054, "敵技20054"},
    {20055, "敵技20055"}, {20056, "敵技20056"}, {20057, "敵技20057"}, {20058, "敵技20058"}, {20059, "敵技20059"},
    {20060, "敵技20060"}, {20061, "敵技20061"}, {20062, "敵技20062"}, {20063, "敵技20063"}, {20064, "敵技20064"},
    {20065, "敵技20065"}, {20066, "敵技20066"}, {20067, "敵技20067"}, {20068, "敵技20068"}, {20069, "敵技20069"},
    {20070, "敵技20070"}, {20071, "敵技20071"}, {20072, "敵技20072"}, {20073, "敵技20073"}, {20074, "敵技20074"},
    {20075, "敵技20075"}, {20076, "敵技20076"}, {20077, "敵技20077"}, {20078, "敵技20078"}, {20079, "敵技20079"},
    {20080, "敵技20080"}, {20081, "敵技20081"}, {20082, "敵技20082"}, {20083, "敵技20083"}, {20084, "敵技20084"},
    {20085, "敵技20085"}, {20086, "敵技20086"}, {20087, "敵技20087"}, {20088, "敵技20088"}, {20089, "敵技20089"},
    {20090, "敵技20090"}, {20091, "敵技20091"}, {20092, "敵技20092"}, {20093, "敵技20093"}, {20094, "敵技20094"},
    {20095, "敵技20095"}, {20096, "敵技20096"}, {20097, "敵技20097"}, {20098, "敵技20098"}, {20099, "敵技20099"},
    {20100, "敵技20100"}, {20101, "敵技20101"}, {20102, "敵技20102"}, {20103, "敵技20103"}, {20104, "敵技20104"},
    {20105, "敵技20105"}, {20106, "敵技20106"}, {20107, "敵技20107"}, {20108, "敵技20108"}, {20109, "敵技20109"},
    {20110, "敵技20110"}, {20111, "敵技20111"}, {20112, "敵技20112"}, {20113, "敵技20113"}, {20114, "敵技20114"},
    {20115, "敵技20115"}, {20116, "敵技20116"}, {20117, "敵技20117"}, {20118, "敵技20118"}, {20119, "敵技20119"},
    {20120, "敵技20120"}, {20121, "敵技20121"}, {20122, "敵技20122"}, {20123, "敵技20123"}, {20124, "敵技20124"},
    {20125, "敵技20125"}, {20126, "敵技20126"}, {20127, "敵技20127"}, {20128, "敵技20128"}, {20129, "敵技20129"},
    {20130, "敵技20130"}, {20131, "敵技20131"}, {20132, "敵技20132"}, {20133, "敵技20133"}, {20134, "敵技20134"},
    {20135, "敵技20135"}, {20136, "敵技20136"}, {20137, "敵技20137"}, {20138, "敵技20138"}, {20139, "敵技20139"},
    {20140, "敵技20140"}, {20141, "敵技20141"}, {20142, "敵技20142"}, {20143, "敵技20143"}, {20144, "敵技20144"},
    {20145, "敵技20145"}, {20146, "敵技20146"}, {20147, "敵技20147"}, {20148, "敵技20148"}, {20149, "敵技20149"},
    {20150, "敵技20150"}, {20151, "敵技20151"}, {20152, "敵技20152"}, {20153, "敵技20153"}, {20154, "敵技20154"},
    {20155, "敵技20155"}, {20156, "敵技20156"}, {20157, "敵技20157"}, {20158, "敵技20158"}, {20159, "敵技20159"},
    {20160, "敵技20160"}, {20161, "敵技20161"}, {20162, "敵技20162"}, {20163, "敵技20163"}, {20164, "敵技20164"},
    {20165, "敵技20165"}, {20166, "敵技20166"}, {20167, "敵技20167"}, {20168, "敵技20168"}, {20169, "敵技20169"},
    {20170, "敵技20170"}, {20171, "敵技20171"}, {20172, "敵技20172"}, {20173, "敵技20173"}, {20174, "敵技20174"},
    {20175, "敵技20175"}, {20176, "敵技20176"}, {20177, "敵技20177"}, {20178, "敵技20178"}, {20179, "敵技20179"},
    {20180, "敵技20180"}, {20181, "敵技20181"}, {20182, "敵技20182"}, {20183, "敵技20183"}, {20184, "敵技20184"},
    {20185, "敵技20185"}, {20186, "敵技20186"}, {20187, "敵技20187"}, {20188, "敵技20188"}, {20189, "敵技20189"},
    {20190, "敵技20190"}, {20191, "敵技20191"}, {20192, "敵技20192"}, {20193, "敵技20193"}, {20194, "敵技20194"},
    {20195, "敵技20195"}, {20196, "敵技20196"}, {20197, "敵技20197"}, {20198, "敵技20198"}, {20199, "敵技20199"},
    {20200, "敵技20200"}, {20201, "敵技20201"}, {20202, "敵技20202"}, {20203, "敵技20203"}, {20204, "敵技20203"},
    {20205, "敵技20205"}, {20206, "敵技20206"}, {20207, "敵技20207"}, {20208, "敵技20208"}, {20209, "敵技20209"},
    {20210, "敵技20210"}, {20211, "敵技20211"}, {20212, "敵技20212"}, {20213, "敵技20213"}, {20214, "敵技20214"},
    {20215, "敵技20207"}, {20216, "敵技20216"}, {20217, "敵技20217"}, {20218, "敵技20218"}, {20219, "スペル20219"},
    {20220, "敵技20220"}, {20221, "敵技20221"}, {20222, "敵技20222"}, {20223, "敵技20223"}, {20224, "敵技20224"},
    {20225, "敵技20225"}, {20226, "敵技20226"},
};

// What a few classes pay on top of the caster's count.
struct EnemySkillCostExtra {
    // Skill id. The cost loop in FillEnemySkill has no break, so two entries with one id would
    // both be added.
    int id;
    // Amount added to the copied row's baseCost. The rows all carry a base cost of 0, so 20143
    // ends with a base cost of 7 and 20212 with 6.
    int extra;
};
// FillEnemySkill adds these to a local copy of the row and never to kEnemySkillRows itself, so one
// call's extra cannot carry into the next lookup. An id with no row gets its extra added to a
// value-initialised row, which is then not passed on, because plan.row stays null for that id.
constexpr EnemySkillCostExtra kEnemySkillCostExtras[] = {
    {20143, 7}, {20195, 3}, {20196, 3}, {20209, 3}, {20212, 6}, {20225, 4},
};

// The classes whose power stays at its base at every level.
constexpr int kEnemySkillsWithoutLevelRule[] = {
    20063, 20064, 20065, 20066, 20067, 20068, 20069, 20070, 20074, 20076, 20083, 20107,
    20175, 20176, 20180, 20181, 20183, 20189, 20190, 20216, 20217,
};

// Cost 0, no level rule and no abilities: the caster's state never touches these records.
constexpr int kBareEnemySkills[] = {20216, 20217};

// Effect entries the classes add after the caster's abilities, one row per entry: amount and
// chance are base + per level x L, added to what the abilities left unless the row sets them.
struct EnemySkillEntryRow {
    // Skill id. The rows for one id need not sit together, because TableEntries scans the whole
    // table on each call and applies every match in table order.
    int id;
    // Index into the record's effects array, used with no range check, so it must lie inside that
    // array. The rows here use 0 to 6 and 10 to 14.
    int entry;
    // The amount at level L is amount plus amountPerLevel times L. For 20072 entry 0 at level 3
    // that is 6000 + 2000 × 3 = 12000.
    int amount, amountPerLevel;
    // The chance uses the same formula. 20063 at level 1 gives 99 + 1 = 100, and 20171 at level 2
    // gives 54 + 6 × 2 = 66.
    int chance, chancePerLevel;
    // When a flag is true, the computed value replaces the entry's field; when false, it is added
    // to what the field already holds. 20122 entry 1 sets its amount to 5000 whatever was there
    // before, while its chance of 66 is added on top.
    bool setsAmount, setsChance;
};
// Only TableEntries reads this table, and FillEnemySkill installs TableEntries only when the
// caller passes no entries callback. A class that supplies its own callback therefore gets none of
// these rows from FillEnemySkill.
constexpr EnemySkillEntryRow kEnemySkillEntryRows[] = {
    {20063, 10, -40, 0, 99, 1, false, false},
    {20064, 11, -40, 0, 99, 1, false, false},
    {20065, 12, -40, 0, 99, 1, false, false},
    {20066, 13, -40, 0, 99, 1, false, false},
    {20067, 14, -40, 0, 99, 1, false, false},
    {20068, 3, 100, 0, 99, 1, false, false},
    {20069, 2, 10000, 0, 99, 1, false, false},
    {20070, 3, 30000, 0, 99, 1, false, false},
    {20071, 10, 16, 0, 100, 0, false, false},
    {20071, 11, 16, 0, 100, 0, false, false},
    {20071, 12, 16, 0, 100, 0, false, false},
    {20071, 13, 16, 0, 100, 0, false, false},
    {20071, 14, 16, 0, 100, 0, false, false},
    {20072, 0, 6000, 2000, 100, 0, false, false},
    {20073, 1, 3000, 1000, 100, 0, false, false},
    {20074, 6, 100, 0, 80, 1, false, false},
    {20075, 11, -50, 0, 100, 0, false, false},
    {20075, 13, -50, 0, 100, 0, false, false},
    {20076, 1, 7000, 1000, 100, 0, false, false},
    {20077, 10, -16, 0, 100, 0, false, false},
    {20077, 11, -16, 0, 100, 0, false, false},
    {20077, 12, -16, 0, 100, 0, false, false},
    {20077, 13, -16, 0, 100, 0, false, false},
    {20077, 14, -16, 0, 100, 0, false, false},
    {20078, 14, -50, 0, 100, 0, false, false},
    {20082, 11, 100, 0, 100, 0, false, false},
    {20082, 13, 100, 0, 100, 0, false, false},
    {20082, 14, 100, 0, 100, 0, false, false},
    {20085, 0, 6600, 0, 66, 0, false, false},
    {20085, 1, 3300, 0, 66, 0, false, false},
    {20085, 2, 6600, 0, 66, 0, false, false},
    {20085, 3, 100, 0, 66, 0, false, false},
    {20100, 0, 12000, 0, 80, 0, false, false},
    {20100, 1, 6000, 0, 80, 0, false, false},
    {20100, 4, 16000, 0, 80, 0, false, false},
    {20100, 5, 12000, 0, 80, 0, false, false},
    {20101, 2, 10000, 0, 100, 0, false, false},
    {20101, 14, -100, 0, 100, 0, false, false},
    {20102, 1, 10000, 0, 100, 0, false, false},
    {20102, 4, 10000, 0, 100, 0, false, false},
    {20102, 14, -100, 0, 100, 0, false, false},
    {20105, 4, 5000, 5000, 80, 0, false, true},
    {20107, 6, 10000, 0, 74, 1, false, false},
    {20109, 10, 33, 0, 100, 0, false, false},
    {20109, 12, 33, 0, 100, 0, false, false},
    {20110, 6, 100, 0, 1000, 0, false, false},
    {20116, 10, 0, -10, 100, 0, false, true},
    {20116, 11, 0, -10, 100, 0, false, true},
    {20116, 12, 0, -10, 100, 0, false, true},
    {20116, 13, 0, -10, 100, 0, false, true},
    {20116, 14, 0, -10, 100, 0, false, true},
    {20117, 11, 100, 0, 10000, 0, false, true},
    {20117, 13, 100, 0, 10000, 0, false, true},
    {20122, 1, 5000, 0, 66, 0, true, false},
    {20122, 6, 100, 0, 66, 0, true, false},
    {20136, 10, 38, 2, 10000, 0, true, false},
    {20136, 11, 38, 2, 10000, 0, true, false},
    {20136, 12, 38, 2, 10000, 0, true, false},
    {20136, 13, 38, 2, 10000, 0, true, false},
    {20136, 14, 38, 2, 10000, 0, true, false},
    // The last block.
    {20158, 6, 100, 0, 500, 0, false, false},
    {20165, 1, 8000, 0, 100, 0, false, false},
    {20165, 3, 100, 0, 100, 0, false, false},
    {20168, 14, 0, 1, 10000, 0, false, false},
    {20169, 10, 33, 0, 10000, 0, false, false},
    {20169, 11, 50, 0, 10000, 0, false, false},
    {20169, 12, 33, 0, 10000, 0, false, false},
    {20169, 13, 50, 0, 10000, 0, false, false},
    {20170, 10, 18, 0, 10000, 0, false, false},
    {20170, 11, 18, 0, 10000, 0, false, false},
    {20170, 12, 18, 0, 10000, 0, false, false},
    {20170, 13, 18, 0, 10000, 0, false, false},
    {20170, 14, 18, 0, 10000, 0, false, false},
    {20171, 6, 100, 0, 54, 6, false, false},
    {20177, 3, 10000, 0, 100, 0, false, false},
    {20178, 10, 0, 1, 10000, 0, false, false},
    {20178, 11, 0, 1, 10000, 0, false, false},
    {20178, 12, 0, 1, 10000, 0, false, false},
    {20178, 13, 0, 1, 10000, 0, false, false},
    {20178, 14, 0, 1, 10000, 0, false, false},
    {20180, 11, 0, 1, 100, 0, false, false},
    {20180, 13, 0, 1, 100, 0, false, false},
    {20181, 11, -9, -1, 100, 0, false, false},
    {20183, 4, 7200, 0, 100, 0, false, false},
    {20188, 4, 25000, 0, 108, 0, false, false},
    {20189, 3, 30000, 0, 69, 1, false, false},
    {20189, 4, 60000, 0, 69, 1, false, false},
    {20190, 11, -50, 0, 79, 1, false, false},
    {20190, 13, -50, 0, 79, 1, false, false},
    {20192, 10, 0, 1, 10000, 0, false, false},
    {20193, 11, 200, 0, 200, 0, false, false},
    {20193, 13, 200, 0, 200, 0, false, false},
    {20195, 10, 11, 1, 10000, 0, true, false},
    {20196, 10, 7, 3, 10000, 0, true, false},
    {20196, 11, 7, 3, 10000, 0, true, false},
    {20196, 12, 7, 3, 10000, 0, true, false},
    {20196, 13, 7, 3, 10000, 0, true, false},
    {20196, 14, 7, 3, 10000, 0, true, false},
    {20197, 10, 0, 1, 10000, 0, false, false},
    {20197, 11, 0, 1, 10000, 0, false, false},
    {20197, 12, 0, 1, 10000, 0, false, false},
    {20197, 13, 0, 1, 10000, 0, false, false},
    {20197, 14, 0, 1, 10000, 0, false, false},
    {20198, 10, 0, 1, 10000, 0, false, false},
    {20198, 11, 0, 1, 10000, 0, false, false},
    {20198, 12, 0, 1, 10000, 0, false, false},
    {20198, 13, 0, 1, 10000, 0, false, false},
    {20198, 14, 0, 1, 10000, 0, false, false},
    {20199, 14, 0, 1, 10000, 0, false, false},
    {20201, 10, 0, 10, 10000, 0, true, false},
    {20201, 11, 0, 10, 10000, 0, true, false},
    {20201, 12, 0, 10, 10000, 0, true, false},
    {20201, 13, 0, 10, 10000, 0, true, false},
    {20201, 14, 0, 10, 10000, 0, true, false},
    {20203, 12, 0, 1, 10000, 0, false, false},
    {20203, 13, 0, 1, 10000, 0, false, false},
    {20204, 10, 0, 1, 10000, 0, false, false},
    {20204, 11, 0, 1, 10000, 0, false, false},
    {20207, 10, 0, 1, 10000, 0, false, false},
    {20207, 11, 0, 1, 10000, 0, false, false},
    {20207, 12, 0, 1, 10000, 0, false, false},
    {20207, 13, 0, 1, 10000, 0, false, false},
    {20207, 14, 0, 1, 10000, 0, false, false},
    {20209, 10, 0, 20, 10000, 0, false, false},
    {20209, 11, 0, 20, 10000, 0, false, false},
    {20209, 12, 0, 20, 10000, 0, false, false},
    {20209, 13, 0, 20, 10000, 0, false, false},
    {20209, 14, 0, 20, 10000, 0, false, false},
    {20215, 10, 0, 1, 10000, 0, false, false},
    {20215, 11, 0, 1, 10000, 0, false, false},
    {20215, 12, 0, 1, 10000, 0, false, false},
    {20215, 13, 0, 1, 10000, 0, false, false},
    {20215, 14, 0, 1, 10000, 0, false, false},
    {20221, 10, 0, -1, 200, 0, false, false},
    {20221, 11, 0, -1, 200, 0, false, false},
    {20221, 12, 0, -1, 200, 0, false, false},
    {20221, 13, 0, -1, 200, 0, false, false},
    {20221, 14, 0, -1, 200, 0, false, false},
    {20225, 10, 0, 1, 10000, 0, false, false},
    {20226, 0, 20000, 0, 100, 0, false, false},
    {20226, 1, 10000, 0, 100, 0, false, false},
    {20226, 2, 20000, 0, 100, 0, false, false},
    {20226, 3, 100, 0, 100, 0, false, false},
    {20226, 4, 20000, 0, 100, 0, false, false},
    {20226, 5, 20000, 0, 100, 0, false, false},
    {20226, 6, 100, 0, 100, 0, false, false},
    {20226, 10, -100, 0, 100, 0, false, false},
    {20226, 11, -100, 0, 100, 0, false, false},
    {20226, 12, -100, 0, 100, 0, false, false},
    {20226, 13, -100, 0, 100, 0, false, false},
    {20226, 14, -100, 0, 100, 0, false, false},
    {20130, 10, 0, -1, 80, 0, false, false},
    {20130, 11, 0, -1, 80, 0, false, false},
    {20130, 12, 0, -1, 80, 0, false, false},
    {20130, 13, 0, -1, 80, 0, false, false},
    {20130, 14, 0, -1, 80, 0, false, false},
    {20138, 12, 0, 1, 10000, 0, true, false},
    {20139, 10, 0, -10, 100, 0, false, true},
    {20139, 11, 0, -10, 100, 0, false, true},
    {20139, 12, 0, -10, 100, 0, false, true},
    {20139, 13, 0, -10, 100, 0, false, true},
    {20139, 14, 0, -10, 100, 0, false, true},
    {20140, 10, 0, 10, 10000, 0, true, false},
    {20140, 11, 0, 10, 10000, 0, true, false},
    {20140, 12, 0, 10, 10000, 0, true, false},
    {20140, 13, 0, 10, 10000, 0, true, false},
    {20140, 14, 0, 10, 10000, 0, true, false},
    {20143, 11, 46, 4, 10000, 0, false, false},
    {20143, 13, 46, 4, 10000, 0, false, false},
    {20146, 10, 40, 10, 10000, 0, false, false},
    {20146, 11, 40, 10, 10000, 0, false, false},
    {20146, 12, 40, 10, 10000, 0, false, false},
    {20146, 13, 40, 10, 10000, 0, false, false},
    {20146, 14, 40, 10, 10000, 0, false, false},
    {20147, 10, 23, 2, 10000, 0, false, false},
    {20147, 11, 23, 2, 10000, 0, false, false},
    {20147, 12, 23, 2, 10000, 0, false, false},
    {20147, 13, 23, 2, 10000, 0, false, false},
    {20147, 14, 23, 2, 10000, 0, false, false},
    {20150, 4, 50000, 0, 112, 0, false, false},
    {20151, 0, 24000, 0, 75, 0, false, false},
    {20151, 1, 24000, 0, 150, 0, false, false},
    {20151, 2, 48000, 0, 150, 0, false, false},
    {20151, 3, 24000, 0, 150, 0, false, false},
    {20151, 4, 48000, 0, 150, 0, false, false},
    {20151, 5, 32000, 0, 150, 0, false, false},
    {20151, 6, 24000, 0, 50, 0, false, false},
};

// Linear membership test for the id lists. N is deduced from the array, so ids can be added to a
// list with no other change. FillEnemySkill calls it twice per record, each call one pass over a
// short list.
template <int N>
bool Listed(const int (&ids)[N], int id)
{
    // The range-for walks the whole array through the reference and returns true at the first
    // equal id.
    for (int listed : ids) {
        if (listed == id) return true;
    }
    // Reached only when no element equals id, for example 20100 against kBareEnemySkills.
    return false;
}

void TableEntries(CSpell& s)
{
    // Scans the whole table with no early exit, because one id can own many rows; 20226 has
    // twelve.
    for (const EnemySkillEntryRow& r : kEnemySkillEntryRows) {
        // Matches on the record's own id, not on an id passed in, so a record whose id is not yet
        // set picks up no rows.
        if (r.id != s.id) continue;
        // A reference, so the writes below change the record in place. The entry index is not
        // range-checked here.
        SkillEffectEntry& e = s.effects[r.entry];
        // Trace: 20181 entry 11 at level 2 gives -9 + (-1 × 2) = -11, and since setsAmount is
        // false that value is added to whatever entry 11 already holds.
        const int amount = r.amount + r.amountPerLevel * s.level;
        // With chancePerLevel 0 the level has no effect, so 20085 adds 66 at any level. 20116 sets
        // its chance to exactly 100, while its amount of -10 × L is added, which is -40 at level
        // 4.
        const int chance = r.chance + r.chancePerLevel * s.level;
        // Adding keeps whatever the caster's abilities already wrote into this entry, while
        // replacing discards it. For 20136 at level 5 the amount is set to 38 + 2 × 5 = 48.
        e.amount = r.setsAmount ? amount : e.amount + amount;
        // 20105 entry 4 sets its chance to 80 but adds its amount of 5000 + 5000 × L, so at level
        // 2 it adds 15000 to the existing amount.
        e.chance = r.setsChance ? chance : e.chance + chance;
    }
}

// Own level rule installed for EnemyPowerRule::kAttackByLevel. It adds to whatever attackCoef the
// record already holds, so the row's value must be in s before it runs. A value of 110 at level 4
// becomes 113, and a level of 0 would lower it by one.
void AttackByLevel(CSpell& s)
{
    // The row's coefficient is the level-1 value; it grows by one per level.
    s.attackCoef += s.level - 1;
}

// Own level rule for EnemyPowerRule::kMagicByLevel, with the same arithmetic on magicCoef: 84 at
// level 3 becomes 86. Running it twice on one record would add the increase twice.
void MagicByLevel(CSpell& s)
{
    // The row's coefficient is the level-1 value; it grows by one per level.
    s.magicCoef += s.level - 1;
}

// Own level rule for EnemyPowerRule::kHundredPerLevel. From level 2 upward, power is overwritten
// with exactly 100 × level, whatever the row gave. At level 1 or below power keeps its current
// value, so a power of 150 stays 150 at level 1 but becomes 200 at level 2.
void HundredPerLevel(CSpell& s)
{
    if (s.level >= 2) s.power = 100 * s.level;
}

}  // namespace

// Linear search that returns the first row with this id, or null when none matches. The pointer
// refers to the static table, so it stays valid for the whole program. The rows are not in id
// order (20115 follows 20099), so the search cannot stop early at a larger id.
const PartySpellRow* FindEnemySkillRow(int id)
{
    // If an id ever appeared twice, the earlier row would win and the later one would never be
    // found.
    for (const PartySpellRow& row : kEnemySkillRows) {
        if (row.id == id) return &row;
    }
    // FillEnemySkill treats null as "no row": the plan then carries a null row and any cost extra
    // for that id is dropped.
    return nullptr;
}

// Linear search over kEnemySkillNames that returns the first caption for this id. The result is a
// string literal in either case and never null, so callers can store it without a check.
const char* EnemySkillName(int id)
{
    for (const EnemySkillText& t : kEnemySkillNames) {
        // Each caption is stored as given; two ids can share the same caption text, and the lookup
        // still keys only on id.
        if (t.id == id) return t.name;
    }
    // Returned for any id absent from the caption table.
    return "";
}

// Builds a PartySpellPlan for one enemy skill and hands it to FillPartySpell, which fills s. The
// row comes from kEnemySkillRows plus any cost extra, and the caption from kEnemySkillNames. The
// effect entries come from the caller's callback or else TableEntries, and the level handling from
// rule after the two id lists adjust it. s, id, level and battle are passed on unchanged.
void FillEnemySkill(CSpell& s, int id, int level, CBattleManager* battle, void (*entries)(CSpell&), EnemyPowerRule rule)
{
    // A missing id is not treated as an error here. The copy below becomes a value-initialised
    // row, and plan.row is left null.
    const PartySpellRow* found = FindEnemySkillRow(id);
    // Local copy, so that cost extras change only this call's row and the static table keeps its
    // values.
    PartySpellRow row = found ? *found : PartySpellRow{};
    // No break, so every extra listed for this id is summed. 20143 starts from a base of 0 and
    // leaves with 7.
    for (const EnemySkillCostExtra& c : kEnemySkillCostExtras) {
        if (c.id == id) row.baseCost += c.extra;
    }
    // Only kStandard is turned into kFixed. A listed id passed kHundredPerLevel, kAttackByLevel or
    // kMagicByLevel keeps that rule. So 20063 with kStandard ends with levelRule false and no own
    // rule set here.
    if (Listed(kEnemySkillsWithoutLevelRule, id) && rule == EnemyPowerRule::kStandard) rule = EnemyPowerRule::kFixed;
    // Fields assigned on every path are entries, caption, row and levelRule. ownLevelRule is
    // assigned only for the three own-rule cases and for bare ids, and the other fields keep
    // PartySpellPlan's defaults.
    PartySpellPlan plan;
    // A caller's callback replaces TableEntries completely, so kEnemySkillEntryRows is not
    // consulted for this id.
    plan.entries = entries ? entries : TableEntries;
    // Empty when the id has no caption.
    plan.caption = EnemySkillName(id);
    // Points at the local copy, so it is valid only while this call runs, and FillPartySpell must
    // not keep the pointer after it returns. It is null when FindEnemySkillRow found nothing,
    // which also drops any extra added to the value-initialised copy.
    plan.row = found ? &row : nullptr;
    // Only kStandard turns on the shared level rule. kFixed and the three own-rule cases leave it
    // off, so this function never asks for both the shared rule and an own rule.
    plan.levelRule = rule == EnemyPowerRule::kStandard;
    // At most one of these three assignments applies, since rule holds a single value. For
    // kStandard and kFixed none of them runs.
    if (rule == EnemyPowerRule::kHundredPerLevel) plan.ownLevelRule = HundredPerLevel;
    // Chosen only when the caller asked for kAttackByLevel; being listed in
    // kEnemySkillsWithoutLevelRule does not cancel it.
    if (rule == EnemyPowerRule::kAttackByLevel) plan.ownLevelRule = AttackByLevel;
    // Chosen only when the caller asked for kMagicByLevel, with the same rule about the id list as
    // the attack case.
    if (rule == EnemyPowerRule::kMagicByLevel) plan.ownLevelRule = MagicByLevel;
    // Applied last, so it overrides the rule handling above whatever rule the caller passed. 20216
    // and 20217 are also in kEnemySkillsWithoutLevelRule, yet this block clears both level fields
    // regardless.
    if (Listed(kBareEnemySkills, id)) {
        // The entries callback is still installed for these ids. Neither has rows in
        // kEnemySkillEntryRows, so with TableEntries their effects stay as FillPartySpell left
        // them before the callback.
        plan.countsSurcharge = false;
        plan.appliesAbilities = false;
        plan.levelRule = false;
        // Cleared explicitly because one of the own-rule cases above may have set it for this
        // call.
        plan.ownLevelRule = nullptr;
    }
    // The plan is complete before this call, and FillPartySpell receives the id and level the
    // caller gave, not any value adjusted here.
    FillPartySpell(s, id, level, battle, plan);
}
