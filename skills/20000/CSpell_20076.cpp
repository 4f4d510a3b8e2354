// Six rings stack down onto one foe and shrink as they spin: a heavy blow that paralyses.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20076::CSpell_20076(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20076::Animate(int f)
{
    static constexpr ParticleGroup kRings = {0, 99};  // whole pixels; 3 size, 4 angle
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/248.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20076.wav");
    }
    if (f <= 16 && f % 3 == 0) {
        if (int32_t* w = SpawnParticle(kRings)) {
            // Each ring stands 30 px below the one born before it.
            const int k = static_cast<int>(w - scratch) / kRings.width;
            w[1] = tx;
            w[2] = ty - 120 + 30 * k;
            w[3] = 2400;
            w[4] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, 255);
        DrawTransformed(p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, Degrees(p[4]), 0);
        p[0]++;
        p[3] -= 66;
        p[4] += 8;
        if (p[3] <= 0) p[0] = 0;
    }
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
