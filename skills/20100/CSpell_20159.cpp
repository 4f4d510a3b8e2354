// A white flash: enemies 9355, 9356, 9357 and 9358 take slots 12, 15, 16 and 14 where they
// are empty.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20159::CSpell_20159(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20159::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/00503.wav");
}

void CSpell_20159::OnImpact()
{
    static constexpr SlotEnemy kCalled[] = {{12, 9355}, {15, 9356}, {16, 9357}, {14, 9358}};
    CallIntoEmptySlots(*this, kCalled);
}
