#include "party/CUnit.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/Saturate.h"

CUnit::CUnit()
{
    // Every field gets a value, also those a derived constructor is expected to set, so a tier a
    // class does not define reads as zero rather than garbage.
    battle = nullptr;
    side = 0;
    unitId = 0;
    slot = 0;
    level = 0;
    bossFlag = 0;
    name[0] = '\0';
    hpRegenRate = 0;
    mpRegen = 0;
    hp = 0;
    mp = 0;
    tp = 0;
    for (int64_t& s : stats) s = 0;
    for (int32_t& r : raceFlags) r = 0;
    for (DropSlot& d : drops) d = {0, 0};
    for (int32_t& w : aiScratch) w = 0;
    for (UnitStatus& s : status) s = {0, 0};
    sprite = 0;
    picturePath[0] = '\0';
    shadowScale = 0;
    exp = 0;
    money = 0;
    guest = 0;
}

CUnit::~CUnit()
{
    if (sprite != 0 && sprite != -1) {
        DeleteGraph(sprite, 0);
        sprite = 0;
    }
}

void CUnit::ChooseAction()
{
}

void DeleteUnit(CUnit* unit)
{
    delete unit;
}

void CUnit::LoadPicture(const char* path)
{
    std::snprintf(picturePath, sizeof picturePath, "%s", path ? path : "");
    SwapPicture(picturePath);
}

void CUnit::SwapPicture(const char* path)
{
    if (sprite != 0 && sprite != -1) DeleteGraph(sprite, 0);
    sprite = path && path[0] != '\0' ? LoadGraph(path, 0) : -1;
}

void CUnit::SwapToSeriesPicture(int figure)
{
    char path[kPicturePathBytes];
    const size_t n = std::strlen(picturePath);
    const bool inSeries = n >= 5 && std::strcmp(picturePath + n - 4, ".png") == 0 && picturePath[n - 5] == '1' &&
                          figure >= 0 && figure <= 9;
    std::snprintf(path, sizeof path, "%s", inSeries ? picturePath : "");
    if (inSeries) path[n - 5] = static_cast<char>('0' + figure);
    SwapPicture(path);
}

void CUnit::SetName(const char* text)
{
    std::strncpy(name, text, sizeof name - 1);
    name[sizeof name - 1] = '\0';
}

bool CUnit::IsHpBelowPercent(int percent) const
{
    return hp < stats[StatMaxHp] * percent / 100;
}

int CUnit::PickTarget(int mode)
{
    int w[kBattleSlots];
    for (int s = 0; s < kBattleSlots; s++) {
        if (!battle || battle->GetCharacterId(s) == 0) {
            w[s] = 0;
        } else {
            // Ability 1001 draws the enemies' attention.
            w[s] = battle->GetAbilityLevel(s, 1001) > 0 ? 2 : 1;
        }
    }

    static constexpr int kFrontRowFactors[3][4] = {
        {60, 30, 10, 3},   // mode 0: mostly the leader
        {20, 20, 20, 20},  // mode 1: even
        {10, 20, 30, 40},  // mode 2: mostly the back of the row
    };
    if (mode >= 0 && mode <= 2) {
        for (int s = 0; s < 4; s++) w[s] *= kFrontRowFactors[mode][s];
        for (int s = 4; s < kBattleSlots; s++) w[s] = 0;
    } else if (mode == 3) {
        for (int s = 0; s < 4; s++) {
            if (w[s] != 0) return s;
        }
    } else if (mode == 10) {
        for (int s = 0; s < kFirstEnemySlot; s++) w[s] = 0;
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) w[s] *= 20;
    }

    int total = 0;
    for (int s = 0; s < kBattleSlots; s++) total += w[s];
    // With nobody to pick the draw is still made (GetRand(-1) is 0), so the random stream stays in step.
    // The lottery lays the slots out in ascending order, w[s] entries each.
    int r = GetRand(total - 1);
    for (int s = 0; s < kBattleSlots; s++) {
        if (r < w[s]) return s;
        r -= w[s];
    }
    return -1;
}

void CUnit::AddDropItem(int itemId, int chance)
{
    for (DropSlot& d : drops) {
        if (d.itemId == 0) {
            d = {itemId, chance};
            return;
        }
    }
}

void CUnit::ScaleStatsByLevel()
{
    // Computed in 64 bits throughout; identical to the 32-bit level terms wherever those fit.
    const int64_t L = level;
    const int64_t t1 = 16 * (L + 6) * (5 * L / 4 + 24 * L / 5) / 100;
    const int64_t t2 = ((L + 4) * 148 / 10) * (3 * L + 22 * L / 5) / 100;
    const int64_t t3 = ((L + 4) * 164 / 10) * (10 * L / 3 + 5 * L) / 100;
    const int64_t t4 = (L + 4) * 10 * (5 * L / 4 + 4 * L) / 100;
    const int64_t t5 = ((L + 10) * 94 / 10) * (5 * L / 8 + 4 * L) / 100 / 32 + 100;
    const int64_t t6 = (L - 160) * 100 / 266 + 160;
    const int64_t t7 = (L + 1) * 20 * (4 * L / 10 + 1) * 108 / 100;

    const int64_t d = (t2 * 164 / 100) / 5 * 4;
    const int64_t h = (t3 * 3 / 2 - d / 2) * 9 / 2;
    hp = h * hp / 100;
    stats[StatMaxHp] = hp;

    const int64_t a = t1 * t6 + t4 / 2;
    stats[StatAttack] = a * stats[StatAttack] / 200 / 100;
    stats[StatMagic] = a * stats[StatMagic] / 200 / 100;
    stats[StatDefence] = d * stats[StatDefence] / 100;
    stats[StatMind] = d * stats[StatMind] / 100;
    stats[StatAgility] = (t5 * 9 / 10) * stats[StatAgility] / 100;

    exp = ClampToInt32((t7 / 64) * exp / 100);
    money = ClampToInt32((t7 / 64 / 4) * money / 100);
}
