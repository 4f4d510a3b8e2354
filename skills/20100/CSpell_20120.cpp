// A white flash over a clear veil: enemy 9360 takes slot 13 when it stands empty.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20120::CSpell_20120(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20120::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/00503.wav");
}

void CSpell_20120::OnImpact()
{
    static constexpr SlotEnemy kCalled[] = {{13, 9360}};
    CallIntoEmptySlots(*this, kCalled);
}
