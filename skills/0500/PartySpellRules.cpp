// The party spells' tables and the one order in which every class fills its record.
#include "skills/0500/PartySpellRules.h"

#include <cstring>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"

namespace {

// id, base cost, target, element, attack / magic / defence / mind, defence / mind weight,
// power, accuracy bonus, action value.
constexpr PartySpellRow kPartySpellRows[] = {
    {500, 2, kTargetOne, kElementSpirit, 88, 88, 0, 0, 50, 0, 140, 0, 6000},
    {501, 5, kTargetAllFoes, kElementSpirit, 120, 120, 0, 0, 0, 50, 150, 0, 5000},
    {502, 8, kTargetAllAllies, kElementSpirit, 0, -66, 0, 0, 0, 0, 100, 100000, 3200},
    {503, 7, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 4800},
    {505, 2, kTargetOne, kElementMystic, 0, 160, 0, 0, 0, 50, 120, 0, 5800},
    {506, 6, kTargetAllFoes, kElementMystic, 0, 110, 0, 0, 0, 50, 175, 0, 4000},
    {507, 27, kTargetAllFoes, kElementMystic, 0, 200, 0, 0, 0, 50, 240, 0, 0},
    {508, 3, kTargetSelf, kElementMystic, 0, 0, 0, 0, 0, 0, 150, 100000, 8800},
    {510, 1, kTargetOneAlly, kElementPhysical, -20, -20, 0, 0, 0, 0, 100, 100000, 7000},
    {511, 2, kTargetOneAlly, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 100000, 6600},
    {515, 5, kTargetAllFoes, kElementDark, 0, 128, 0, 0, 50, 0, 128, 0, 5120},
    {516, 5, kTargetAllFoes, kElementSpirit, 0, 128, 0, 0, 0, 50, 128, 0, 5120},
    {517, 5, kTargetAllAllies, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {518, 5, kTargetAllAllies, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {520, 3, kTargetOne, kElementPhysical, 150, 0, 0, 0, 50, 0, 150, 0, 6000},
    {521, 4, kTargetAllFoes, kElementWind, 112, 0, 0, 0, 50, 0, 180, 0, 5000},
    {525, 4, kTargetOne, kElementPhysical, 140, 0, 0, 0, 50, 0, 140, 0, 5670},
    {526, 10, kTargetOne, kElementPhysical, 180, 0, 0, 0, 50, 0, 140, 0, 1800},
    {527, 11, kTargetAllFoes, kElementWind, 128, 0, 0, 0, 50, 0, 180, 0, 5600},
    {528, 9, kTargetAllFoes, kElementNature, 100, 0, 0, 0, 50, 0, 200, 0, 4000},
    {530, 5, kTargetAllFoes, kElementNature, 110, 0, 0, 0, 50, 0, 140, 0, 4200},
    {531, 4, kTargetOne, kElementDark, 160, 0, 0, 0, 50, 0, 160, 0, 5950},
    {532, 3, kTargetRow, kElementCold, 125, 0, 0, 0, 50, 0, 150, 0, 6620},
    {535, 3, kTargetOne, kElementMystic, 0, 180, 0, 0, 0, 50, 180, 0, 6600},
    {536, 3, kTargetAllFoes, kElementDark, 0, 100, 0, 0, 0, 0, 100, 0, 6000},
    {537, 6, kTargetAllAllies, kElementDark, 0, -33, 0, 0, 0, 0, 100, 10000, 4000},
    {540, 3, kTargetOne, kElementCold, 80, 80, 0, 0, 50, 0, 160, 0, 5300},
    {541, 6, kTargetAllFoes, kElementCold, 200, 0, 0, 0, 50, 0, 112, 0, 3800},
    {542, 5, kTargetAllFoes, kElementCold, 80, 80, 0, 0, 50, 0, 120, 0, 4600},
    {543, 5, kTargetSelf, kElementCold, 0, 0, 0, 0, 0, 0, 0, 100000, 7000},
    {545, 3, kTargetOne, kElementNature, 0, 120, 0, 60, 0, 50, 140, 0, 7000},
    {546, 10, kTargetAllFoes, kElementNature, 0, 160, 0, 72, 0, 50, 160, 0, 5500},
    {548, 3, kTargetOneAlly, kElementNature, 0, 0, 0, 0, 0, 0, 0, 10000000, 7000},
    {550, 3, kTargetOne, kElementPhysical, 148, 0, 0, 0, 50, 0, 132, 0, 5800},
    {551, 5, kTargetRow, kElementCold, 100, 0, 0, 0, 50, 0, 180, 0, 5400},
    {552, 6, kTargetAllFoes, kElementSpirit, 0, 200, 0, 0, 0, 50, 200, 0, 4000},
    {553, 6, kTargetOne, kElementSpirit, 170, 0, 0, 0, 50, 0, 150, 0, 4000},
    {555, 2, kTargetOne, kElementPhysical, 125, 0, 0, 0, 50, 0, 125, 0, 8800},
    {556, 3, kTargetRow, kElementFire, 125, 0, 0, 0, 50, 0, 250, 0, 6600},
    {557, 4, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 1000000, 9500},
    {560, 4, kTargetAllFoes, kElementCold, 110, 0, 0, 0, 50, 0, 190, 0, 5000},
    {561, 4, kTargetAllFoes, kElementNature, 140, 0, 0, 0, 50, 0, 140, 0, 4000},
    {562, 15, kTargetOne, kElementPhysical, 250, 0, 0, 0, 50, 0, 250, 0, 0},
    {563, 2, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 0, 1000000, 8320},
    {565, 5, kTargetOne, kElementPhysical, 140, 0, 0, 0, 50, 0, 140, 0, 5500},
    {566, 3, kTargetOne, kElementDark, 100, 0, 0, 0, 50, 0, 200, 0, 6500},
    {567, 4, kTargetAllFoes, kElementDark, 128, 0, 0, 0, 50, 0, 164, 0, 4800},
    {568, 6, kTargetAllFoes, kElementDark, 250, 0, 0, 0, 50, 0, 250, 0, 3200},
    {570, 3, kTargetOne, kElementNature, 150, 0, 0, 0, 50, 0, 100, 0, 6000},
    {571, 4, kTargetAllFoes, kElementNature, 128, 0, 0, 0, 50, 0, 164, 0, 4800},
    {572, 6, kTargetAllFoes, kElementNature, 135, 0, 0, 0, 50, 0, 135, 0, 3600},
    {575, 4, kTargetAllFoes, kElementMystic, 0, 120, 0, 0, 0, 50, 148, 0, 4000},
    {576, 7, kTargetAllFoes, kElementSpirit, 0, 110, 0, 0, 0, 50, 150, 0, 3200},
    {577, 5, kTargetAllFoes, kElementNature, 0, 140, 0, 0, 0, 50, 132, 0, 3700},
    {578, 8, kTargetAllFoes, kElementSpirit, 0, 178, 0, 0, 0, 50, 178, 0, 1500},
    {580, 2, kTargetOne, kElementFire, 132, 0, 0, 0, 50, 0, 132, 0, 5900},
    {581, 4, kTargetAllFoes, kElementWind, 128, 0, 0, 0, 50, 0, 128, 0, 5000},
    {582, 7, kTargetAllFoes, kElementFire, 140, 0, 0, 0, 50, 0, 188, 24, 2000},
    {585, 2, kTargetRow, kElementWind, 110, 0, 0, 0, 50, 0, 110, 12, 5400},
    {586, 4, kTargetOne, kElementWind, 150, 0, 0, 0, 50, 0, 150, 0, 6600},
    {587, 3, kTargetOneAlly, kElementWind, 0, 0, 0, 0, 0, 0, 0, 100000, 7500},
    {588, 6, kTargetOneAlly, kElementWind, 0, 0, 0, 0, 0, 0, 0, 100000, 4000},
    {590, 2, kTargetOne, kElementWind, 120, 0, 0, 0, 50, 0, 160, 20, 6500},
    {591, 6, kTargetAllFoes, kElementNature, 140, 0, 0, 0, 50, 0, 140, 0, 4000},
    {592, 5, kTargetAllFoes, kElementWind, 125, 0, 0, 0, 50, 0, 250, 0, 600},
    {593, 4, kTargetAllAllies, kElementWind, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {595, 5, kTargetOne, kElementDark, 165, 0, 0, 0, 50, 0, 165, 40, 5800},
    {596, 5, kTargetAllFoes, kElementNature, 132, 0, 0, 0, 50, 0, 148, 24, 4000},
    {597, 4, kTargetOne, kElementWind, 110, 0, 0, 0, 50, 0, 200, 0, 6000},
    {598, 4, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 7600},
    {600, 3, kTargetOne, kElementPhysical, 0, 200, 0, 0, 0, 50, 112, 0, 5500},
    {601, 3, kTargetOne, kElementWind, 0, 140, 0, 0, 0, 50, 140, 0, 6800},
    {602, 3, kTargetOne, kElementCold, 0, 110, 0, 0, 0, 50, 220, 0, 5500},
    {605, 3, kTargetEveryone, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 6000},
    {606, 5, kTargetAllFoes, kElementDark, 0, 150, 0, 0, 0, 50, 100, 0, 4000},
    {607, 4, kTargetRow, kElementFire, 0, 140, 0, 0, 0, 50, 140, 0, 4500},
    {610, 1, kTargetOne, kElementPhysical, 115, 0, 0, 0, 50, 0, 115, 0, 8400},
    {611, 4, kTargetOne, kElementDark, 100, 100, 0, 0, 50, 0, 112, 0, 6000},
    {612, 4, kTargetRow, kElementPhysical, 150, 0, 0, 0, 50, 0, 150, 0, 5200},
    {613, 6, kTargetAllFoes, kElementFire, 90, 90, 0, 0, 0, 50, 140, 3800, 0},
    {615, 10, kTargetAllFoes, kElementMystic, 0, 156, 0, 0, 0, 5, 156, 0, 1800},
    {616, 4, kTargetAllFoes, kElementFire, 0, 132, 0, 0, 0, 50, 140, 0, 4800},
    {617, 4, kTargetAllFoes, kElementFire, 0, 88, 0, 0, 0, 50, 240, 0, 4000},
    {620, 4, kTargetAllFoes, kElementMystic, 0, 128, 0, 0, 0, 50, 128, 100000, 4000},
    {625, 2, kTargetOne, kElementNature, 166, 0, 0, 0, 50, 0, 140, 0, 5800},
    {626, 7, kTargetOne, kElementPhysical, 250, 0, 0, 0, 50, 0, 130, -25, 0},
    {627, 3, kTargetOne, kElementSpirit, 100, 0, 0, 0, 50, 0, 125, 25, 5500},
    {630, 2, kTargetOne, kElementSpirit, 120, 0, 0, 0, 50, 0, 180, 0, 8000},
    {631, 3, kTargetOne, kElementPhysical, 200, 0, 0, 0, 25, 0, 160, 32, 4800},
    {632, 4, kTargetSelf, kElementSpirit, -40, -40, 0, 0, 0, 0, 100, 10000, 3600},
    {633, 1, kTargetOneAlly, kElementSpirit, -16, -16, 0, 0, 0, 0, 100, 10000, 6500},
    {635, 4, kTargetOne, kElementFire, 0, 150, 0, 0, 50, 0, 150, 0, 5000},
    {636, 6, kTargetAllFoes, kElementPhysical, 0, 160, 0, 0, 50, 0, 120, 0, 4000},
    {637, 5, kTargetRow, kElementMystic, 0, 120, 0, 0, 0, 50, 200, 0, 3600},
    {638, 5, kTargetAllFoes, kElementPhysical, 0, 80, 0, 0, 0, 50, 240, 100, 4000},
    {640, 6, kTargetAllFoes, kElementFire, 0, 156, 0, 0, 0, 50, 140, 60, 3200},
    {641, 5, kTargetAllFoes, kElementCold, 0, 170, 0, 0, 0, 50, 110, 10, 4400},
    {642, 5, kTargetAllFoes, kElementWind, 0, 112, 0, 0, 0, 50, 180, 20, 4400},
    {643, 5, kTargetAllFoes, kElementNature, 0, 136, 0, 0, 0, 50, 136, 20, 4400},
    {644, 6, kTargetOne, kElementMystic, 0, 170, 0, 0, 0, 50, 170, 0, 5000},
    {645, 5, kTargetAllFoes, kElementCold, 0, 128, 0, 0, 0, 50, 140, 0, 4000},
    {646, 5, kTargetAllFoes, kElementMystic, 0, 120, 0, 0, 0, 50, 150, 25, 4000},
    {647, 5, kTargetOneAlly, kElementDark, 0, 0, 0, 0, 0, 0, 100, 10000, 4000},
    {648, 8, kTargetAllFoes, kElementDark, 0, 140, 0, 0, 0, 50, 188, 0, 1800},
    {650, 4, kTargetAllFoes, kElementMystic, 0, 110, 0, 0, 0, 50, 188, 60, 5000},
    {651, 6, kTargetAllFoes, kElementMystic, 0, 160, 0, 0, 0, 50, 160, 30, 3600},
    {652, 4, kTargetOne, kElementDark, 0, 140, 0, 0, 0, 50, 140, 0, 5400},
    {653, 1, kTargetAllFoes, kElementNature, 0, 88, 0, 0, 0, 50, 100, 0, 5000},
    {654, 5, kTargetSelf, kElementNature, 0, 0, 0, 0, 0, 0, 0, 100000, 9800},
    {655, 4, kTargetAllFoes, kElementSpirit, 0, 110, 0, 0, 0, 50, 220, 10000, 4800},
    {656, 3, kTargetRow, kElementCold, 0, 164, 0, 0, 0, 50, 120, 20, 5800},
    {657, 4, kTargetOneAlly, kElementWind, 0, -128, 0, 0, 0, 0, 100, 10000, 4000},
    {658, 4, kTargetOneAlly, kElementNature, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {660, 4, kTargetOne, kElementWind, 0, 160, 0, 0, 0, 50, 160, 0, 5000},
    {661, 5, kTargetAllFoes, kElementWind, 0, 140, 0, 0, 0, 50, 140, 40, 4500},
    {662, 4, kTargetOneAlly, kElementWind, 0, 0, 0, 0, 0, 0, 0, 100000, 6600},
    {663, 3, kTargetOneAlly, kElementWind, 0, 0, 0, 0, 0, 0, 0, 100000, 6000},
    {665, 3, kTargetOne, kElementNature, 150, 0, 0, 0, 50, 0, 150, 0, 6200},
    {666, 7, kTargetOne, kElementWind, 190, 0, 0, 0, 50, 0, 190, 0, 2000},
    {667, 4, kTargetRow, kElementWind, 0, 200, 0, 0, 0, 50, 200, 0, 4750},
    {668, 6, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 2000},
    {669, 3, kTargetOne, kElementDark, 100, 0, 0, 0, 50, 0, 125, 25, 5500},
    {670, 6, kTargetAllFoes, kElementMystic, 0, 140, 0, 0, 0, 50, 140, 0, 4000},
    {671, 4, kTargetAllFoes, kElementNature, 0, 110, 0, 0, 0, 50, 180, 0, 4400},
    {672, 4, kTargetRow, kElementPhysical, 100, 125, 0, 0, 50, 0, 150, 0, 6880},
    {673, 5, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 4000},
    {674, 5, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 4000},
    {675, 3, kTargetOne, kElementPhysical, 150, 0, 0, 0, 50, 0, 150, 24, 5500},
    {676, 4, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {680, 1, kTargetAllFoes, kElementPhysical, 66, 0, 0, 0, 50, 0, 150, 25, 5500},
    {681, 3, kTargetOne, kElementDark, 88, 0, 0, 0, 50, 0, 330, 50, 4800},
    {682, 5, kTargetAllFoes, kElementWind, 124, 40, 0, 0, 50, 0, 148, 10000, 3440},
    {683, 8, kTargetAllAllies, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 10000, 3000},
    {684, 16, kTargetAllFoes, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 10000, 3000},
    {685, 3, kTargetOne, kElementSpirit, 0, 144, 0, 0, 50, 0, 144, 0, 5600},
    {686, 5, kTargetAllFoes, kElementPhysical, 0, 130, 0, 0, 50, 0, 160, 30, 4000},
    {687, 6, kTargetOne, kElementCold, 0, 160, 0, 0, 0, 50, 160, 0, 4800},
    {688, 8, kTargetAllFoes, kElementWind, 0, 175, 0, 0, 0, 50, 175, 0, 3000},
    {690, 5, kTargetOne, kElementPhysical, 128, 0, 0, 0, 50, 0, 128, 20, 5500},
    {691, 6, kTargetOne, kElementNature, 170, 0, 0, 0, 50, 0, 170, 24, 1600},
    {692, 4, kTargetAllFoes, kElementCold, 0, 138, 0, 0, 0, 50, 138, 0, 5000},
    {693, 5, kTargetAllFoes, kElementNature, 0, 152, 0, 0, 50, 0, 152, 32, 3500},
    {695, 3, kTargetOne, kElementNature, 164, 0, 0, 0, 50, 0, 164, 0, 6000},
    {696, 6, kTargetAllFoes, kElementNature, 120, 0, 0, 0, 50, 0, 180, 0, 5000},
    {697, 5, kTargetOne, kElementSpirit, 128, 0, 0, 0, 50, 0, 200, 10000, 5400},
    {698, 6, kTargetSelf, kElementNature, 0, 0, 0, 0, 0, 0, 0, 10000, 4000},
    {700, 6, kTargetOne, kElementDark, 200, 0, 0, 0, 40, 0, 164, -16, 5500},
    {701, 9, kTargetAllFoes, kElementMystic, 0, 240, 0, 0, 0, 40, 240, 40, 4800},
    {702, 13, kTargetAllFoes, kElementFire, 156, 156, 0, 0, 50, 0, 192, 0, 0},
    {705, 5, kTargetOne, kElementSpirit, 0, 150, 0, 0, 0, 50, 150, 0, 5400},
    {706, 4, kTargetRow, kElementDark, 0, 148, 0, 0, 0, 25, 160, 0, 5000},
    {707, 7, kTargetAllFoes, kElementSpirit, 0, 140, 0, 0, 0, 50, 140, 0, 3000},
    {708, 10, kTargetAllFoes, kElementDark, 0, 132, 0, 0, 0, 50, 300, 0, 600},
    {710, 2, kTargetOne, kElementNature, 0, 150, 0, 0, 0, 50, 120, 50, 6200},
    {711, 5, kTargetAllFoes, kElementNature, 0, 118, 0, 0, 0, 50, 158, 0, 3000},
    {712, 5, kTargetAllFoes, kElementWind, 0, 132, 0, 0, 0, 50, 132, 0, 4000},
    {713, 30, kTargetAllFoes, kElementMystic, 0, 200, 0, 0, 0, 50, 200, 0, 0},
    {715, 5, kTargetAllFoes, kElementSpirit, 0, 120, 0, 0, 0, 50, 120, 0, 5000},
    {716, 5, kTargetRow, kElementWind, 0, 120, 0, 0, 0, 25, 200, 0, 5000},
    {717, 5, kTargetOne, kElementPhysical, 0, 140, 0, 0, 50, 0, 140, 0, 5500},
    {718, 35, kTargetSelf, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 10000000, 0},
    {719, 7, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 4500},
    {720, 2, kTargetOne, kElementWind, 120, 0, 0, 0, 50, 0, 120, 16, 6000},
    {721, 7, kTargetOne, kElementPhysical, 170, 0, 0, 0, 50, 0, 170, 0, 6000},
    {722, 6, kTargetAllFoes, kElementMystic, 0, 132, 0, 0, 0, 50, 132, 40, 4000},
    {723, 5, kTargetOne, kElementSpirit, 108, 108, 0, 0, 0, 50, 160, 32, 4800},
    {724, 4, kTargetOneAlly, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 100000, 5000},
    {725, 6, kTargetOne, kElementSpirit, 150, 0, 0, 0, 0, 0, 150, 20, 2000},
    {726, 7, kTargetAllFoes, kElementDark, 0, 180, 0, 0, 0, 50, 140, 0, 1200},
    {727, 6, kTargetAllFoes, kElementDark, 0, 140, 0, 0, 0, 50, 140, 20, 2000},
    {730, 6, kTargetAllFoes, kElementSpirit, 0, 144, 0, 0, 0, 20, 144, 50, 3300},
    {731, 9, kTargetAllAllies, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 0},
    {735, 5, kTargetAllFoes, kElementNone, 0, 128, 0, 0, 0, 40, 128, 10000, 4500},
    {736, 4, kTargetOne, kElementDark, 0, 178, 0, 0, 0, 40, 128, 8, 5400},
    {737, 8, kTargetSelf, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 5000},
    {738, 6, kTargetAllAllies, kElementDark, 0, 0, 0, 0, 0, 0, 0, 10000, 4000},
    {740, 3, kTargetOne, kElementPhysical, 150, 0, 0, 0, 50, 0, 150, 10000, 4000},
    {741, 5, kTargetAllFoes, kElementSpirit, 100, 0, 0, 0, 50, 0, 140, 4, 4400},
    {742, 7, kTargetAllFoes, kElementSpirit, 128, 48, 0, 0, 0, 25, 128, 20, 3600},
    {743, 7, kTargetAllAllies, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 3300},
    {745, 2, kTargetOne, kElementCold, 0, 120, 0, 0, 0, 50, 140, 30, 7500},
    {746, 8, kTargetOne, kElementDark, 0, 164, 0, 0, 0, 50, 164, -30, 3000},
    {747, 6, kTargetAllFoes, kElementWind, 0, 136, 0, 0, 0, 50, 150, 0, 4000},
    {748, 8, kTargetAllFoes, kElementSpirit, 0, 160, 0, 0, 0, 50, 160, 30, 2800},
    {750, 3, kTargetOne, kElementPhysical, 140, 0, 0, 0, 50, 0, 140, 8, 5800},
    {751, 4, kTargetOne, kElementDark, 156, 0, 0, 0, 50, 0, 156, 8, 4500},
    {752, 6, kTargetAllFoes, kElementWind, 124, 0, 0, 0, 50, 0, 124, 24, 4400},
    {753, 7, kTargetAllFoes, kElementFire, 120, 0, 0, 0, 50, 0, 200, 0, 3600},
    {755, 5, kTargetOne, kElementMystic, 0, 160, 0, 0, 0, 50, 125, 20, 5400},
    {756, 9, kTargetAllFoes, kElementSpirit, 0, 132, 0, 0, 0, 50, 212, 20, 1200},
    {757, 4, kTargetOneAlly, kElementSpirit, 0, -25, 0, 0, 0, 0, 100, 100000, 5000},
    {760, 7, kTargetAllFoes, kElementWind, 0, 136, 0, 0, 0, 50, 136, 10, 4000},
    {761, 4, kTargetOne, kElementPhysical, 172, 0, 0, 0, 50, 0, 140, 48, 5250},
    {762, 8, kTargetAllFoes, kElementWind, 64, 124, 0, 0, 0, 50, 140, 0, 3800},
    {765, 5, kTargetOne, kElementPhysical, 150, 0, 0, 0, 50, 0, 150, -4, 6600},
    {766, 4, kTargetAllFoes, kElementCold, 0, 120, 0, 0, 0, 50, 120, 24, 4000},
    {767, 4, kTargetAllFoes, kElementFire, 0, 120, 0, 0, 0, 50, 120, 24, 4000},
    {768, 10, kTargetAllAllies, kElementMystic, 0, 0, 0, 0, 0, 0, 0, 10000, 3000},
    {770, 4, kTargetOne, kElementFire, 0, 155, 0, 0, 0, 50, 155, -10, 5800},
    {771, 5, kTargetAllFoes, kElementNone, 0, 120, 0, 0, 0, 50, 200, 100, 3000},
    {772, 6, kTargetAllFoes, kElementMystic, 0, 166, 0, 0, 0, 50, 120, 0, 4000},
    {773, 5, kTargetOneAlly, kElementNone, 0, 0, 0, 0, 0, 0, 0, 10000, 5600},
    {800, 8, kTargetAllAllies, kElementPhysical, -5, 0, 0, 0, 0, 0, 100, 10000, 4000},
    {801, 8, kTargetSelf, kElementSpirit, 0, 0, 0, 0, 0, 0, 0, 10000, 7000},
    {802, 5, kTargetAllFoes, kElementDark, 140, 0, 0, 0, 50, 0, 140, 10000, 2800},
    {20219, 2, kTargetOne, kElementMystic, 0, 90, 0, 0, 0, 50, 164, 0, 6000},
};

// id, target, attack / magic / defence / mind, defence / mind weight, power, accuracy bonus,
// action value. A spell without a row here builds the same record whoever casts it.
constexpr PartySpellFoeRow kPartySpellFoeRows[] = {
    {500, kKeepTargetKind, 60, 60, 0, 0, 50, 0, 225, 0, 6000},
    {501, kKeepTargetKind, 44, 44, 0, 0, 0, 50, 156, 0, 4000},
    {502, kKeepTargetKind, 0, -3000, 0, 0, 0, 0, 100, 100000, 4000},
    {503, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 100000, 4800},
    {505, kKeepTargetKind, 0, 90, 0, 0, 0, 50, 164, 0, 6600},
    {506, kKeepTargetKind, 0, 75, 0, 0, 0, 50, 150, 0, 3000},
    {515, kKeepTargetKind, 0, 80, 0, 0, 50, 0, 132, 0, 4400},
    {516, kKeepTargetKind, 0, 80, 0, 0, 0, 50, 132, 0, 4400},
    {520, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 600, 0, 2500},
    {525, kKeepTargetKind, 110, 0, 0, 0, 50, 0, 130, 10, 5500},
    {526, kKeepTargetKind, 150, 0, 0, 0, 50, 0, 150, 10, 3600},
    {527, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 200, 10, 2500},
    {528, kKeepTargetKind, 80, 0, 0, 0, 50, 0, 120, 10, 4000},
    {530, kKeepTargetKind, 40, 0, 0, 0, 0, 0, 100, 0, 4000},
    {531, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 250, 0, 5000},
    {532, kKeepTargetKind, 66, 0, 0, 0, 0, 0, 100, 0, 6600},
    {535, kKeepTargetKind, 0, 150, 0, 0, 0, 50, 150, 0, 5000},
    {536, kKeepTargetKind, 0, 80, 0, 0, 0, 0, 100, 0, 6000},
    {537, kKeepTargetKind, -250, -250, 0, 0, 0, 0, 250, 0, 3000},
    {540, kKeepTargetKind, 60, 60, 0, 0, 50, 0, 128, 0, 5300},
    {541, kKeepTargetKind, 75, 0, 0, 0, 50, 0, 75, 0, 2400},
    {542, kKeepTargetKind, 66, 0, 0, 0, 50, 0, 200, 0, 3600},
    {545, kKeepTargetKind, 0, 120, 0, 0, 0, 50, 140, 0, 6000},
    {546, kKeepTargetKind, 0, 160, 0, 0, 0, 50, 160, 0, 4500},
    {550, kKeepTargetKind, 110, 0, 0, 0, 50, 0, 110, 0, 5800},
    {551, kTargetRowCut, 90, 0, 0, 0, 50, 0, 110, 0, 4000},
    {552, kKeepTargetKind, 0, 100, 0, 0, 0, 50, 120, 0, 0},
    {553, kKeepTargetKind, 140, 0, 0, 0, 50, 0, 128, 10, 2000},
    {560, kKeepTargetKind, 66, 0, 0, 0, 50, 0, 150, 0, 5000},
    {561, kKeepTargetKind, 80, 0, 0, 0, 50, 0, 100, 0, 4000},
    {567, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 100, 0, 4800},
    {570, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 100, 0, 5000},
    {571, kKeepTargetKind, 60, 0, 0, 0, 50, 0, 120, 0, 3800},
    {572, kKeepTargetKind, 24, 0, 0, 0, 50, 0, 640, 48, 2400},
    {575, kKeepTargetKind, 0, 75, 0, 0, 0, 50, 150, 10, 4000},
    {576, kKeepTargetKind, 0, 100, 0, 0, 0, 50, 100, 10, 3200},
    {577, kKeepTargetKind, 0, 112, 0, 0, 0, 50, 112, 10, 3700},
    {578, kKeepTargetKind, 0, 160, 0, 0, 0, 50, 160, 10, 0},
    {580, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 132, 0, 5400},
    {581, kKeepTargetKind, 60, 0, 0, 0, 50, 0, 100, 0, 2500},
    {582, kKeepTargetKind, 120, 0, 0, 0, 50, 0, 200, 0, 0},
    {585, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 128, 0, 5400},
    {586, kKeepTargetKind, 66, 0, 0, 0, 50, 0, 200, 0, 5400},
    {590, kKeepTargetKind, 128, 0, 0, 0, 50, 0, 160, 20, 7000},
    {592, kKeepTargetKind, 40, 0, 0, 0, 50, 0, 150, 20, 3000},
    {595, kKeepTargetKind, 125, 0, 0, 0, 50, 0, 125, 40, 4800},
    {596, kKeepTargetKind, 66, 0, 0, 0, 50, 0, 120, 24, 4000},
    {597, kKeepTargetKind, 60, 0, 0, 0, 50, 0, 240, 0, 4800},
    {600, kKeepTargetKind, 0, 200, 0, 0, 0, 50, 60, 0, 5500},
    {601, kKeepTargetKind, 0, 105, 0, 0, 0, 50, 105, 0, 6000},
    {602, kKeepTargetKind, 0, 50, 0, 0, 0, 50, 250, 0, 5500},
    {605, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 10000, 7000},
    {606, kKeepTargetKind, 0, 80, 0, 0, 0, 50, 150, 10, 4000},
    {607, kKeepTargetKind, 0, 100, 0, 0, 0, 50, 100, 0, 3000},
    {625, kKeepTargetKind, 120, 0, 0, 0, 50, 0, 120, 0, 5800},
    {626, kKeepTargetKind, 200, 0, 0, 0, 50, 0, 200, -25, 4000},
    {627, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 100, 0, 5500},
    {635, kKeepTargetKind, 0, 140, 0, 0, 50, 0, 140, 10, 5000},
    {636, kKeepTargetKind, 0, 100, 0, 0, 50, 0, 128, 0, 3500},
    {637, kKeepTargetKind, 0, 70, 0, 0, 0, 50, 175, 10, 3600},
    {638, kKeepTargetKind, 0, 100, 0, 0, 0, 50, 100, 100, 4000},
    {645, kKeepTargetKind, 0, 66, 0, 0, 0, 50, 164, 0, 4000},
    {646, kKeepTargetKind, 0, 66, 0, 0, 0, 50, 164, 25, 4000},
    {650, kKeepTargetKind, 0, 50, 0, 0, 0, 50, 200, 60, 5000},
    {651, kKeepTargetKind, 0, 90, 0, 0, 0, 50, 128, 30, 3600},
    {652, kKeepTargetKind, 0, 140, 0, 0, 0, 50, 140, 0, 5000},
    {660, kKeepTargetKind, 0, 116, 0, 0, 0, 50, 116, 10, 6600},
    {661, kKeepTargetKind, 0, 100, 0, 0, 0, 50, 150, 10, 4000},
    {662, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 10000, 6600},
    {663, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 10000, 6600},
    {665, kKeepTargetKind, 120, 0, 0, 0, 50, 0, 120, 0, 4400},
    {666, kKeepTargetKind, 144, 0, 0, 0, 50, 0, 144, 0, 2000},
    {667, kKeepTargetKind, 0, 100, 0, 0, 0, 50, 150, 20, 4000},
    {669, kKeepTargetKind, 100, 0, 0, 0, 50, 0, 112, 25, 4000},
    {670, kKeepTargetKind, 0, 140, 0, 0, 0, 50, 70, 0, 4800},
    {671, kKeepTargetKind, 0, 75, 0, 0, 0, 50, 150, 32, 4800},
    {672, kTargetRowCut, 125, 0, 0, 0, 50, 0, 125, 0, 6000},
    {675, kKeepTargetKind, 150, 0, 0, 0, 50, 0, 150, 24, 4400},
    {676, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 100000, 8000},
    {682, kKeepTargetKind, 80, 40, 0, 0, 50, 0, 112, 10000, 1600},
    {695, kKeepTargetKind, 115, 0, 0, 0, 50, 0, 115, 0, 6000},
    {696, kKeepTargetKind, 128, 0, 0, 0, 50, 0, 128, 0, 3000},
    {697, kKeepTargetKind, 160, 0, 0, 0, 50, 0, 160, 10000, 5000},
    {700, kKeepTargetKind, 150, 0, 0, 0, 50, 0, 150, -16, 4000},
    {701, kKeepTargetKind, 0, 120, 0, 0, 0, 50, 120, 40, 2400},
    {702, kKeepTargetKind, 80, 80, 0, 0, 50, 0, 200, 0, 0},
    {705, kKeepTargetKind, 0, 110, 0, 0, 0, 50, 100, 0, 6400},
    {706, kTargetRowCut, 0, 90, 0, 0, 0, 50, 158, 0, 4000},
    {707, kKeepTargetKind, 0, 110, 0, 0, 0, 50, 128, 32, 2400},
    {708, kKeepTargetKind, 0, 80, 0, 0, 0, 50, 240, 12, 0},
    {710, kKeepTargetKind, 0, 120, 0, 0, 0, 50, 100, 50, 6500},
    {711, kKeepTargetKind, 0, 80, 0, 0, 0, 50, 144, 0, 4000},
    {712, kKeepTargetKind, 0, 132, 0, 0, 0, 50, 132, 0, 1000},
    {713, kKeepTargetKind, 0, 300, 0, 0, 0, 50, 300, 0, 600},
    {715, kKeepTargetKind, 0, 88, 0, 0, 0, 50, 132, 0, 3200},
    {716, kTargetRowCut, 0, 144, 0, 0, 0, 50, 100, -10, 3600},
    {718, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 10000000, 8800},
    {719, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 10000000, 2000},
    {720, kKeepTargetKind, 90, 0, 0, 0, 50, 0, 100, 10000000, 6000},
    {721, kKeepTargetKind, 90, 0, 0, 0, 50, 0, 150, 0, 4000},
    {722, kKeepTargetKind, 0, 75, 0, 0, 0, 50, 100, 0, 4000},
    {723, kKeepTargetKind, 60, 60, 0, 0, 0, 50, 100, 32, 4800},
    {725, kKeepTargetKind, 1000, 0, 0, 0, 0, 0, 100, 100, 3000},
    {726, kKeepTargetKind, 0, 40, 0, 0, 0, 50, 350, 0, 4000},
    {727, kKeepTargetKind, 0, 75, 0, 0, 0, 50, 100, 20, 2500},
    {730, kKeepTargetKind, 0, 85, 0, 0, 0, 25, 100, 50, 2000},
    {731, kKeepTargetKind, 0, 66, 0, 0, 0, 50, 1000, 10000, 2500},
    {735, kKeepTargetKind, 0, 66, 0, 0, 0, 50, 1000, 10000, 2500},
    {736, kKeepTargetKind, 0, 125, 0, 0, 0, 50, 150, 8, 5400},
    {737, kTargetOne, 0, 0, 0, 0, 0, 0, 0, 10000, 4000},
    {738, kKeepTargetKind, 0, 0, 0, 0, 0, 0, 0, 10000, 4000},
    {745, kTargetOne, 0, 75, 0, 0, 0, 50, 100, 30, 8500},
    {746, kTargetOne, 0, 105, 0, 0, 0, 50, 120, -30, 3800},
    {747, kTargetAllFoes, 0, 70, 0, 0, 0, 50, 150, 0, 3000},
    {748, kTargetAllFoes, 0, 70, 0, 0, 0, 50, 150, 30, 3000},
    {750, kTargetOne, 80, 0, 0, 0, 50, 0, 135, 8, 6400},
    {751, kTargetOne, 66, 0, 0, 0, 50, 0, 300, 8, 3500},
    {752, kTargetAllFoes, 80, 0, 0, 0, 50, 0, 100, 24, 4000},
    {753, kTargetAllFoes, 60, 0, 0, 0, 50, 0, 150, 0, 2000},
};

// Overwrites the party record with the enemy-use values of one foe row. Every field it copies is
// replaced outright, so anything set earlier on those fields (party row, level rule, actor
// abilities, or entries that ran first) is lost. Fields it does not touch keep their earlier
// values, including the element flag set from the party row unless the plan clears elements. For
// spell 500 the power goes from 140 to 225 while the action value stays 6000.
void ApplyFoeUse(CSpell& s, const PartySpellFoeRow& row, const PartySpellPlan& plan)
{
    // Enemy use never pays a cost. This replaces the base cost plus any surcharge computed
    // earlier.
    s.cost = 0;
    // Most foe rows keep the party row's target kind. Only a few replace it: 551, 672, 706 and 716
    // switch their row target to kTargetRowCut, and 737 goes from kTargetSelf to kTargetOne.
    if (row.targetKind != kKeepTargetKind) s.targetKind = row.targetKind;
    s.attackCoef = row.attack;
    s.magicCoef = row.magic;
    s.defenceCoef = row.defence;
    s.mindCoef = row.mind;
    s.defenceWeight = row.defenceWeight;
    s.mindWeight = row.mindWeight;
    s.power = row.power;
    s.accuracyBonus = row.accuracyBonus;
    s.actionValue = row.actionValue;
    // Zeroing every element slot removes the flag FillPartySpell set from the party row, so the
    // spell acts with no element at all when cast by an enemy.
    if (plan.foeClearsElement) {
        for (int32_t& element : s.elements) element = 0;
    }
    // This runs after the foe power is copied, so the level raise builds on the foe row's power,
    // not the party row's.
    if (plan.foeLevelRule) s.RaisePowerByLevel();
    // The plan's foe-only hook runs last inside this step, so it sees the finished foe values and
    // can adjust them before later hooks run.
    if (plan.foeEntries) plan.foeEntries(s);
}

}  // namespace

// Finds a spell's party row by a linear scan of the table. The first row with a matching id wins.
// The result is null for any id without a row, and FillPartySpell then stops after binding.
const PartySpellRow* FindPartySpellRow(int id)
{
    for (const PartySpellRow& row : kPartySpellRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Finds a spell's enemy-use row the same way, returning null when the spell has no enemy variant.
// A null result makes FillPartySpell keep the party values for enemy casts.
const PartySpellFoeRow* FindPartySpellFoeRow(int id)
{
    for (const PartySpellFoeRow& row : kPartySpellFoeRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Fills a spell record in a fixed order: bind to the battle, then the base row values, then the
// level rule, then actor abilities, then enemy-use values and the plan's hooks. Each later step
// can overwrite fields set by an earlier one, so where a change sits in the plan decides whether
// it survives for party and enemy casts.
void FillPartySpell(CSpell& s, int id, int level, CBattleManager* battle, const PartySpellPlan& plan)
{
    // Binding happens before the row lookup, so even an id with no row ends up bound with a
    // caption. The plan's caption, when given, takes the place of the catalogue name.
    s.BindToBattle(battle, id, level, plan.caption ? plan.caption : CSpell::CatalogueName(id));
    // A plan may supply its own row. In that case the table is never searched, and the id is used
    // only for binding and for the foe lookup.
    const PartySpellRow* row = plan.row ? plan.row : FindPartySpellRow(id);
    // Without a row the record keeps whatever binding left. No cost, coefficients, hooks or enemy
    // values are applied.
    if (!row) return;
    // A plan's own cost function takes the level and fully replaces the table's base cost. It does
    // not add to it.
    const int baseCost = plan.ownBaseCost ? plan.ownBaseCost(level) : row->baseCost;
    // The surcharge is added only when the plan asks for it. For spell 501 (base 5) with a
    // surcharge of 2, the cost is 7. An enemy cast with a foe row then resets it to 0.
    s.cost = baseCost + (plan.countsSurcharge ? s.ActorCostSurcharge() : 0);
    s.targetKind = row->targetKind;
    // The row's element is used as an index into the element flags, and only that slot is set. Any
    // other slot keeps the value binding left.
    s.elements[row->element] = 1;
    s.attackCoef = row->attack;
    s.magicCoef = row->magic;
    s.defenceCoef = row->defence;
    s.mindCoef = row->mind;
    s.defenceWeight = row->defenceWeight;
    s.mindWeight = row->mindWeight;
    s.power = row->power;
    s.accuracyBonus = row->accuracyBonus;
    s.actionValue = row->actionValue;
    // A plan's own level rule fully replaces the standard power raise, so at most one of the two
    // runs.
    if (plan.ownLevelRule) {
        plan.ownLevelRule(s);
    } else if (plan.levelRule) {
        s.RaisePowerByLevel();
    }
    // Actor abilities apply after the level rule, so they act on the already raised power.
    if (plan.appliesAbilities) s.ApplyActorAbilities();
    // The enemy-use values come last, so the actor's abilities and the party's level rule never
    // reach them; a few classes let their own entries follow and act on both uses.
    const PartySpellFoeRow* foe = s.IsCastByEnemy() ? FindPartySpellFoeRow(id) : nullptr;
    // With branchBeforeEntries set, the enemy values land first. The entries that follow then
    // adjust those values on enemy casts and the party values on party casts.
    if (foe && plan.branchBeforeEntries) ApplyFoeUse(s, *foe, plan);
    // Without branchBeforeEntries, the entries run on the party values. Any field they set that
    // the foe row also carries is overwritten on enemy casts with a foe row.
    if (plan.entries) plan.entries(s);
    // This is the default branch. It runs only when a foe row exists and the plan did not already
    // apply it before the entries.
    if (foe && !plan.branchBeforeEntries) ApplyFoeUse(s, *foe, plan);
    // Late entries run after every other step on both paths, so their changes survive for party
    // and enemy casts alike.
    if (plan.lateEntries) plan.lateEntries(s);
}

// ---- impact rules

void AddBonusDamage(CSpell& s)
{
    // The bonus needs actor ability 182 at level 1 or more, ability 382 at level 0, and a bound
    // battle. If any of these is missing, the pending damage is left unchanged.
    if (s.ActorAbilityLevel(182) < 1 || s.ActorAbilityLevel(382) != 0 || !s.battle) return;
    for (int64_t& pending : s.battle->pendingHp) {
        // Only positive pending amounts grow, by 15 percent truncated by integer division. For
        // example, 47 becomes 47 + 705/100 = 54. Zero and negative entries are left as they are.
        if (pending > 0) pending += pending * 15 / 100;
    }
}

// Adds one to the caster's count in status slot raised. For party casters it then holds that count
// together with the count in slot other under a shared bound. The bound is the sum of the caster's
// levels in abilities 474 and 481.
void CountStance(CSpell& s, int raised, int other)
{
    if (!s.battle) return;
    const int slot = s.battle->actorSlot;
    CUnit* caster = s.battle->GetUnit(slot);
    if (!caster) return;
    // The bound is computed for enemies too, but they return before it is used.
    const int bound = s.battle->GetAbilityLevel(slot, 474) + s.battle->GetAbilityLevel(slot, 481);
    // Slot position alone decides whether the caster counts as an enemy.
    const bool enemy = slot >= kFirstEnemySlot;
    // Party casters need ability 474 to gain any count. Enemies skip this check and always gain
    // one.
    if (s.battle->GetAbilityLevel(slot, 474) < 1 && !enemy) return;
    int32_t& mine = caster->status[raised].value;
    int32_t& theirs = caster->status[other].value;
    // The raised count goes up before any check against the bound. The cap below may then undo or
    // offset this increment.
    mine += 1;
    // Enemy counts are never capped. They grow by one on every call.
    if (enemy) return;
    // The sum is taken in 64 bits, so two large 32-bit counts cannot overflow while being
    // compared.
    if (int64_t(mine) + theirs > bound) {
        // If the raised count alone passes the bound, the new point is taken back. Otherwise one
        // point moves out of the other count. For example, with a bound of 3, raised 1 and other
        // 2, raised becomes 2 and other drops to 1. Each call removes at most one point, so a pair
        // already well above the bound shrinks by one per call.
        if (mine > bound) {
            mine -= 1;
        } else {
            theirs -= 1;
        }
    }
}

// Raises positive pending damage on every unit that has status 4 active. It may also clear that
// status. The effect scales with the caster's level in ability 392.
void ScaleFearedDamage(CSpell& s)
{
    if (!s.battle) return;
    // The level is read once from the acting slot and used both for the damage factor and for the
    // clearing chance.
    const int64_t k = s.battle->GetAbilityLevel(s.battle->actorSlot, 392);
    if (k <= 0) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        CUnit* unit = s.battle->GetUnit(slot);
        if (!unit) continue;
        int64_t& pending = s.battle->pendingHp[slot];
        // Units with no pending damage, or with status 4 below 1, are skipped. They get no bonus
        // and keep their status.
        if (pending <= 0 || unit->status[4].value < 1) continue;
        // Each level adds 10 percent, truncated. At level 2, a pending amount of 50 becomes 50 +
        // 100/10 = 60.
        pending += pending * k / 10;
        // The status is cleared only after the bonus has been added, so the hit that clears it
        // still gets the extra damage. Higher levels let more random rolls pass this test.
        if (GetRand(99) < 2 * k) {
            unit->status[4].value = 0;
            unit->status[4].aux = 0;
        }
    }
}

// When the actor has ability 174, the magic coefficient is replaced, not raised. It becomes ten
// times the level of ability 400, so level 3 gives 30 and level 0 gives 0.
void SetMagicByAbility400(CSpell& s)
{
    if (s.ActorAbilityLevel(174) >= 1) s.magicCoef = s.ActorAbilityLevel(400) * 10;
}

// Adds one to the caster's status 99 count each time it runs, provided the caster has ability 490.
void ChargeByAbility490(CSpell& s)
{
    CUnit* caster = s.Actor();
    // Nothing here caps the count. Repeated calls keep adding one, and a missing actor leaves the
    // record untouched.
    if (caster && s.ActorAbilityLevel(490) >= 1) caster->status[99].value += 1;
}
