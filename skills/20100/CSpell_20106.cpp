// Light swells over the enemies and bursts: every frightened front member falls, hit or not.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20106::CSpell_20106(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20106::Animate(int f)
{
    static constexpr ParticleGroup kBurst = {1000, 1099};
    static constexpr ParticleGroup kShards = {1100, 1199};  // 3 direction, 4 speed, 5 scale (hundredths), 6 turn, 7 alpha
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/159.png", "img1/Spell/114.png", "img1/Spell/085.png", "img1/Spell/113.png",
                         "img1/Spell/027.png", "img1/Spell/188.png", "img1/Spell/192.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20106.wav");
    }
    StepWaveAndGlow(*this, f, 1, 0);
    if (f <= 29) {
        // Without a system object the cap of 100 is skipped, so the small glow reaches 174 by
        // frame 29 instead of stopping at 100.
        SetBlend(kBlendAdd, system ? system->Min(6 * f, 100) : 6 * f);
        DrawRotated(400, 280, 0.3, 0, 2);
    } else {
        // From frame 30 the larger glow fades from 300; from frame 73 on the amount is below zero.
        SetBlend(kBlendAdd, 510 - 7 * f);
        DrawRotated(400, 280, 1.2, 0, 2);
    }
    StepRays(*this, f, 23, 5);
    // The flares and 50 shards burst only once, on the frame where the small glow gives way to the
    // large one.
    if (f == 30) {
        static constexpr ParticleBurst kFlare = {
            kBurst, Rand(280, 240), Rand(160, 240),
            {Rand(1200, 600), Rand(10, 5), Rand(1000, 500), RandDown(-20, 15), Rand(0, 359), Rand(600, 300), Fixed(14)}, 1};
        SpawnParticles(kFlare, 3, 0, 0);
        static constexpr ParticleBurst kShard = {
            kShards, Rand(370, 60), Rand(200, 60),
            {Rand(0, 359), Rand(6000, 10000), Rand(3, 50), Rand(0, 359), Rand(500, 300), Fixed(0), Fixed(0)}};
        SpawnParticles(kShard, 50, 0, 0);
    }
    StepShards(*this, kBurst, 3);
    for (SkillParticle p : Live(kShards)) {
        SetBlend(kBlendAlpha, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Dividing by 180 keeps about 56% of the speed per frame, so a shard starting at 10000
        // falls to 5555, then 3086, and soon stops.
        p[4] = p[4] * 100 / 180;
        p[7] -= 15;
    }
    ResetBlend();
    // The flash falls from 120 at frame 30 to 6 at frame 49, and the shake falls from 20 to 1.
    FlashScreen(f, 30, 49, 300 - 6 * f);
    ShakeScreen(f, 30, 49, 50 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20106::OnImpact()
{
    for (int slot = 0; slot < 4; slot++) {
        CUnit* u = battle->GetUnit(slot);
        // Only status word 4 is checked. Unlike the hit checks elsewhere, hitFlags is not read, so
        // a member who was missed still gets its down flag. Slots 0 to 3 are checked, and a flag
        // already set stays 1.
        if (u && u->status[4].value >= 1) battle->downFlags[slot] = 1;
    }
}
