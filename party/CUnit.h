// The battle unit: one object per occupied battle slot. Party members (CFriend) and every
// enemy class (CEnemy_NNNNN) derive from it and add no fields.
#pragma once
#include <cstdint>

#include "tables/CRosterRecord.h"

class CBattleManager;

// A unit's 33 stats: the record's StatType 0..26, then stats 27..32 carry the resistances to
// the debuffs of status entries 11..16 (26 + k resists entry 10 + k).
constexpr int kUnitStatCount = 33;

// ElementOrder: indexes of the nine elements in element flags and resistances.
constexpr int kElementFire = 0;
constexpr int kElementCold = 1;
constexpr int kElementWind = 2;
constexpr int kElementNature = 3;
constexpr int kElementMystic = 4;
constexpr int kElementSpirit = 5;
constexpr int kElementDark = 6;
constexpr int kElementPhysical = 7;
constexpr int kElementNone = 8;
constexpr int kElementCount = 9;

constexpr int kRaceCount = 13;
constexpr int kDropSlots = 8;
constexpr int kAiScratchWords = 100;
constexpr int kStatusEntries = 200;
constexpr int kNameBytes = 128;
constexpr int kPicturePathBytes = 256;

// One entry of UnitStatusTable: ailment strength, stat change in percent or a special state.
struct UnitStatus {
    int32_t value;
    int32_t aux;
};

struct DropSlot {
    int32_t itemId;  // 0 = free
    int32_t chance;  // out of 10000
};

class CUnit {
public:
    CBattleManager* battle;
    int32_t side;    // 0 party, 1 enemy
    int32_t unitId;  // character number, or enemy number; 0 reads as an empty slot
    int32_t slot;    // battle slot 0..16
    int32_t level;
    int32_t bossFlag;
    char name[kNameBytes];
    int32_t hpRegenRate;  // percent of max HP regained by a full reserve gauge
    int32_t mpRegen;      // flat MP regained at the same moment
    int64_t hp;
    int64_t mp;
    int64_t tp;
    int64_t stats[kUnitStatCount];
    int32_t raceFlags[kRaceCount];
    DropSlot drops[kDropSlots];
    int32_t aiScratch[kAiScratchWords];
    UnitStatus status[kStatusEntries];
    int32_t sprite;       // kit image handle, 0 = none, -1 = a load that failed
    char picturePath[kPicturePathBytes];  // the picture the unit was built with, "" for none
    int32_t shadowScale;  // percent
    int32_t exp;
    int32_t money;
    int32_t guest;  // 1: a guest fighter of an event battle, whose values go back to no record

    CUnit();
    // Virtual so a unit of any class can be freed through its base.
    virtual ~CUnit();
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    virtual void ChooseAction();

    int PickTarget(int mode);
    void AddDropItem(int itemId, int chance);
    void ScaleStatsByLevel();

    // Helpers for the enemy scripts.
    bool IsHpBelowPercent(int percent) const;
    void SetName(const char* text);

    // The battle picture. LoadPicture keeps the path as the unit's own and loads it; every later
    // change goes through SwapPicture, which releases the held handle first and keeps -1 from a
    // failed load, so the unit never holds a released handle.
    void LoadPicture(const char* path);
    void SwapPicture(const char* path);
    // The picture of the unit's series whose name ends in `figure` where its own ends in 1
    // ("20_x1.png" -> "20_x2.png"); -1 when its own name does not end so.
    void SwapToSeriesPicture(int figure);
};

// Frees a unit of any class; events, enemy skills and the compendium use it too.
void DeleteUnit(CUnit* unit);
