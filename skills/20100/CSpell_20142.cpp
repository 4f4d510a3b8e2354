// A white flash: two allies fill the back slots where they are empty, enemies 9181 and 9182 at
// level 1, 9311 and 9312 at level 2, nobody at any other level.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20142::CSpell_20142(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20142::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/00503.wav");
}

void CSpell_20142::OnImpact()
{
    static constexpr SlotEnemy kFirst[] = {{15, 9181}, {16, 9182}};
    static constexpr SlotEnemy kSecond[] = {{15, 9311}, {16, 9312}};
    if (level == 1) CallIntoEmptySlots(*this, kFirst);
    if (level == 2) CallIntoEmptySlots(*this, kSecond);
}
