// A gale across the foes' row: a sprite crosses the screen trailing sparks. Enemies cast a
// weaker, cheaper form of it.
#include "skills/1300/SubSpells1300.h"

namespace {

// Sparks: words 3 speed, 4 heading (tenths of a degree), 5 turn, 6 scale (thousandths),
// 7 amount, 8 angle (degrees); the shard's frame, freed when the amount falls below 0.
constexpr ParticleGroup kSparks = {0, 499};

}  // namespace

CSpell_01330::CSpell_01330(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    if (IsCastByEnemy()) {
        cost = 0;
        attackCoef = 0;
        magicCoef = 80;
        defenceCoef = 0;
        mindCoef = 0;
        defenceWeight = 0;
        mindWeight = 50;
        power = 125;
        accuracyBonus = 0;
        actionValue = 4800;
    }
}

int CSpell_01330::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/239.png", "img1/Spell/052.png", "img1/Spell/185.png"};
    return AnimateGaleAcrossRow(*this, n, kImages, "bgm1/SE/Spell/20049.wav");
}

int AnimateGaleAcrossRow(CSpell& s, int n, const char* const (&images)[3], const char* sound,
                         const ParticleRoll& sparkScale)
{
    static constexpr FlashRamp kFlash[] = {{0, 19, 100, -5}};
    if (!s.BeginFrame(n, 58, 16)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        s.LoadSpellImages(images);
        s.LoadSpellSound(0, sound);
    }
    s.SetBlend(kBlendAdd, 400 - 6 * n);
    s.DrawStretched(400, ty - 40, 2.0, 6 - 0.1 * n, 0, 0);
    s.AddSprite(400 - 6 * n, 70 * n, ty - 40, 0.66, 0, 1);
    if (n < 20) {
        const ParticleBurst trail = {
            kSparks, RandDown(40, 80), Fixed(0),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), sparkScale, Rand(200, 120), Rand(0, 359), Fixed(0)},
        };
        s.SpawnParticles(trail, 8, 70 * n * 100, (ty - 40) * 100);
    }
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, Degrees(p[8]), 2);
        StepShard(p);
    }
    s.ResetBlend();
    s.FlashScreen(n, kFlash);
    s.ShakeScreen(n, 0, 29, (30 - n) / 2);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}
