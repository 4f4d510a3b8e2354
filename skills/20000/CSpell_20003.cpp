// The caster hardens itself: its defence rises.
#include "skills/0500/PartySpells0500.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    // The aux word stays as the abilities left it.
    s.effects[11].amount = 100;
    s.effects[11].chance = 10000;
}

}  // namespace

CSpell_20003::CSpell_20003(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20003::Animate(int frame)
{
    return AnimateRisingRings(*this, frame, kRisingStreaks, "bgm1/SE/Spell/20003.wav");
}
