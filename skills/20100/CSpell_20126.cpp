// A white flash: a fresh enemy 9360 always takes slot 13, whoever stood there, and enemies
// 9361 and 9362 fill slots 15 and 16 where they are empty.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20126::CSpell_20126(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20126::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/00503.wav");
}

void CSpell_20126::OnImpact()
{
    // Creating deletes the unit the slot held, living or not.
    battle->CreateEnemy(13, 9360, 1);
    static constexpr SlotEnemy kCalled[] = {{15, 9361}, {16, 9362}};
    CallIntoEmptySlots(*this, kCalled);
}
