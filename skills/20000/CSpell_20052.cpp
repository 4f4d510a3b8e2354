// The caster turns every lowering of its stats into a raise twice as large.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20052::CSpell_20052(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20052::Animate(int f)
{
    if (!BeginFrame(f, 75, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/241.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20052.wav");
    }
    const double k = 0.7 + 0.012 * f;
    SetBlend(kBlendAlpha, 400 - 9 * f);
    DrawRotated(tx, ty - 40, k, Degrees(5 * f), 0);
    SetBlend(kBlendAdd, f <= 39 ? 12 * f - 100 : 975 - 18 * f);
    DrawRotated(tx, ty - 40, k, Degrees(5 * f), 0);
    DrawRotated(tx, ty - 40, k, Degrees(5 * f), 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20052::OnImpact()
{
    CUnit* caster = battle->GetUnit(battle->actorSlot);
    if (!caster) return;
    // No cap follows: -50 becomes 100. The product is taken wide so a wild value cannot
    // overflow; it is stored back in the entry's 32 bits.
    for (int j = 10; j <= 16; j++) {
        int32_t& v = caster->status[j].value;
        if (v < 0) v = static_cast<int32_t>(int64_t(-2) * v);
    }
}
