// Comets streak across the screen in trails under flickering flashes: a row of the party is
// struck, and each member loses as much maximum HP as the damage it takes.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20148::CSpell_20148(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20148::Animate(int f)
{
    static constexpr ParticleGroup kComets = {0, 99};
    static constexpr ParticleGroup kTrail = {100, 999};
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/072.png", "img1/Spell/141.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20148.wav");
    }
    if (f < 32 && f % 3 == 0) {
        if (int32_t* w = SpawnParticle(kComets)) {
            // From a circle of 500 px around (480, 320), heading 24 degrees off its bearing.
            const int t = GetRand(3599);
            w[1] = static_cast<int32_t>(std::cos(TenthDegrees(t + 1800)) * 50000 + 48000);
            w[2] = static_cast<int32_t>(std::sin(TenthDegrees(t + 1800)) * 50000 + 32000);
            w[3] = t + 240;
            w[4] = (100 + GetRand(150)) * (200 * f + 4000) / 100;
            w[5] = w[3] + 20;
            w[6] = w[4] / 70;
            w[7] = -w[4] / 180;
            w[8] = 2 * f + 100;
        }
    }
    StepComets(*this, kComets, kTrail);
    StepTrail(*this, kTrail, 2);
    for (int start = 0; start <= 40; start += 8) FlashScreen(f, start, start + 9, 80 - 8 * (f - start));
    ShakeScreen(f, 0, 49, 18);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20148::OnImpact()
{
    CutFrontMaxHpByDamage(*this);
}
