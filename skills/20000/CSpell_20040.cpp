// A poisoning blow at one foe: the plain strike under a darker veil, with its own sound alone.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(0, 1000 * s.level + 9000, 0, 100);
}

}  // namespace

CSpell_20040::CSpell_20040(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20040::Animate(int f)
{
    static constexpr const char* kPictures[] = {"img1/Spell/114.png", "img1/Spell/025.png", "img1/Spell/075.png"};
    return AnimateStrike(f, kPictures, "bgm1/SE/Spell/20040.wav", 160, false);
}
