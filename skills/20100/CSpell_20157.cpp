// A white flash, and the party's formation is shuffled.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20157::CSpell_20157(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20157::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/00515.wav");
}

void CSpell_20157::OnImpact()
{
    ShuffleParty(*this);
}
