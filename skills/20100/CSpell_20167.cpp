// A white flash, and the party's formation is shuffled; the caster acts again at once.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20167::CSpell_20167(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20167::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/00515.wav");
}

void CSpell_20167::OnImpact()
{
    ShuffleParty(*this);
}
