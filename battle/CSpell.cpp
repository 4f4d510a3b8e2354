/*
 * Implements the base skill object: its defaults, asset release, screen placement, and the helpers
 * that derived constructors and impact handlers call. The constructor sets neutral defaults, which
 * derived constructors overwrite through BindToBattle and the effect setters. Animate here returns
 * 0 and OnImpact does nothing. Image and sound handles are 0 when empty, which lets ReleaseAssets
 * run both from the destructor and after an animation. The passive helpers reach the actor through
 * the battle's actor slot and edit its status entries in place, each capped.
 */
#include "battle/CSpell.h"

#include <cstring>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "tables/SkillTexts.h"

CSpell::CSpell()
{
    system = nullptr;
    battle = nullptr;
    name[0] = '\0';
    id = 0;
    level = 1;
    cost = 0;
    targetKind = 0;
    for (int& e : elements) e = 0;
    attackCoef = 0;
    magicCoef = 0;
    defenceCoef = 0;
    mindCoef = 0;
    defenceWeight = 0;
    mindWeight = 0;
    power = 0;
    accuracyBonus = 0;
    // The spread bounds default to 90 and 110, and actionValue defaults to the same value as
    // kGaugeReset.
    spreadHigh = 110;
    spreadLow = 90;
    actionValue = 5000;
    std::memset(effects, 0, sizeof effects);
    std::memset(scratch, 0, sizeof scratch);
    std::memset(images, 0, sizeof images);
    std::memset(sounds, 0, sizeof sounds);
    // These large frame counts stand until BeginFrame writes the class's own.
    totalFrames = 10000;
    impactFrame = 10000;
}

CSpell::~CSpell()
{
    ReleaseAssets();
}

int CSpell::Animate(int)
{
    return 0;
}

void CSpell::OnImpact()
{
}

void CSpell::ReleaseAssets()
{
    for (int& h : images) {
        // Zero marks an empty handle; zeroing after freeing stops a later call, such as the
        // destructor's, from freeing it twice.
        if (h != 0) {
            DeleteGraph(h, 0);
            h = 0;
        }
    }
    for (int& h : sounds) {
        if (h != 0) {
            DeleteSoundMem(h, 0);
            h = 0;
        }
    }
}

int CSpell::GetSlotScreenX(int slot) const
{
    // Party slots lie in one line, 180 apart, so slot 3 is at x 620. Enemies stand three to a
    // rank, each rank shifted 125 right and raised 120, so slot 16 is at x 525, y 260.
    if (slot < 12) return 180 * slot + 80;
    return ((slot - 12) % 3) * 250 + ((slot - 12) / 3) * 125 + 150;
}

int CSpell::GetSlotScreenY(int slot) const
{
    if (slot < 12) return 510;
    return 380 - ((slot - 12) / 3) * 120;
}

int CSpell::GetTargetScreenX() const
{
    return GetSlotScreenX(battle->targetSlot);
}

int CSpell::GetTargetScreenY() const
{
    return GetSlotScreenY(battle->targetSlot);
}

// ---- constructor helpers

void CSpell::BindToBattle(CBattleManager* owner, int skillId, int skillLevel, const char* text)
{
    battle = owner;
    system = owner ? owner->system : nullptr;
    id = skillId;
    level = skillLevel;
    // Names longer than 127 characters are cut; the last byte is always the terminator.
    std::strncpy(name, text, sizeof name - 1);
    name[sizeof name - 1] = '\0';
}

const char* CSpell::CatalogueName(int skillId)
{
    // The first row with a matching id in any table wins.
    for (const SkillTextTable& table : kSkillTextTables) {
        for (int r = 0; r < table.count; r++) {
            if (table.rows[r].id == skillId) return table.rows[r].name;
        }
    }
    return "";
}

CUnit* CSpell::Actor() const
{
    return battle ? battle->GetUnit(battle->actorSlot) : nullptr;
}

bool CSpell::IsCastByEnemy() const
{
    return battle && battle->actorSlot >= kFirstEnemySlot;
}

int CSpell::ActorCostSurcharge() const
{
    CUnit* actor = Actor();
    return actor ? actor->status[21].value : 0;
}

int CSpell::ActorAbilityLevel(int ability) const
{
    return battle ? battle->GetAbilityLevel(battle->actorSlot, ability) : 0;
}

void CSpell::RaisePowerByLevel()
{
    // Integer steps, division first: power 200 at level 3 gains 200*50/1000*2 = 20, giving 220,
    // while power below 20 gains nothing.
    if (level >= 2) power += power * 50 / 1000 * (level - 1);
}

void CSpell::SetEffect(int entry, int amount, int aux, int chance)
{
    // SetEffect replaces all three fields, whereas AddEffect adds to each of them.
    effects[entry] = {amount, aux, chance};
}

void CSpell::AddEffect(int entry, int amount, int aux, int chance)
{
    effects[entry].amount += amount;
    effects[entry].aux += aux;
    effects[entry].chance += chance;
}

// ---- impact effects of passives

void CSpell::RaiseActorAttackChangeByPassive385()
{
    int lv = ActorAbilityLevel(385);
    CUnit* actor = Actor();
    if (lv == 0 || !actor) return;
    int32_t& change = actor->status[10].value;
    // Adds three per level, capped at 100: level 4 on a change of 95 gives 107, cut to 100.
    change += 3 * lv;
    if (change > 100) change = 100;
}

void CSpell::PickActorElementChangeByPassive347()
{
    CUnit* actor = Actor();
    if (ActorAbilityLevel(347) < 1 || !actor) return;
    // Entries 50..58 are cleared first so that only one element change stays set.
    for (int e = 50; e <= 58; e++) actor->status[e].value = 0;
    // One of fire .. physical; "none" is never picked.
    actor->status[50 + GetRand(7)].value = 1;
}

void CSpell::StackActorEntry80ByPassive454()
{
    CUnit* actor = Actor();
    if (ActorAbilityLevel(454) < 1 || !actor) return;
    int32_t& stack = actor->status[80].value;
    // Each call adds one to the stack, up to 5.
    stack += 1;
    if (stack > 5) stack = 5;
}
