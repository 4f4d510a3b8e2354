// A light swells at the middle with rings and motes pouring out: the whole party is struck and
// frightened, and each front member's maximum MP falls by 2.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20150::CSpell_20150(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20150::Animate(int f)
{
    // 3 direction in degrees, 4 speed (hundredths), 5 scale (hundredths), 6 and 7 two amounts.
    static constexpr ParticleGroup kMotes = {1000, 1499};
    if (!BeginFrame(f, 80, 50)) return kAnimateDone;
    DarkenScreen(f, 140);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/188.png");
        LoadSpellImage(1, "img1/Spell/192.png");
        LoadSpellImage(2, "img1/Spell/159.png");
        LoadSpellImage(3, "img1/Spell/114.png");
        LoadSpellImage(5, "img1/Spell/075.png");
        LoadSpellImage(6, "img1/Spell/026.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20150.wav");
    }
    StepWaveAndGlow(*this, f, 3, 2);
    StepRays(*this, f, 23, 0);
    if (f <= 40) {
        for (int n = 0; n < 5; n++) {
            int32_t* w = SpawnParticle(kMotes);
            if (!w) break;
            w[1] = 40000;
            w[2] = 28000;
            w[3] = GetRand(3600);
            w[4] = 400 + GetRand(2400);
            // The later motes may be larger and brighter.
            w[5] = 5 + GetRand(f / 2 + 20);
            w[6] = 200 + GetRand(3 * f + 100);
            w[7] = w[6];
        }
    }
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[6]);
        for (int k = 0; k < 2; k++) DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 5);
        SetBlend(kBlendAlpha, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 6);
        p[0]++;
        p[6] -= 6;
        p[7] -= 10;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 105;
    }
    ResetBlend();
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20150::OnImpact()
{
    // Hit or not; the maximum stops at 0 rather than going below it.
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* u = battle->GetUnit(slot);
        if (!u) continue;
        int64_t& maxMp = u->stats[StatMaxMp];
        maxMp -= 2;
        if (maxMp < 0) maxMp = 0;
        if (u->mp > maxMp) u->mp = maxMp;
    }
}
