// A beam sweeps in from the left as bolts race across the row, shedding sparks: a nether blow
// on a row of foes whose magic share grows with the level.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20175::CSpell_20175(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, nullptr, EnemyPowerRule::kMagicByLevel);
}

int CSpell_20175::Animate(int f)
{
    // Hundredths; 3 speed, 4 heading, 5 scale (thousandths), 6 alpha, 7 the bolt's speed, 8 its heading
    static constexpr ParticleGroup kSparks = {100, 999};
    // Hundredths; 3 speed, 4 width, 5 height (hundredths)
    static constexpr ParticleGroup kBolts = {0, 99};
    static constexpr ParticleBurst kBolt = {
        kBolts, Fixed(50), RandDown(40, 200), {Fixed(4000), Fixed(200), Fixed(500), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}};
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(1, "img1/Spell/084.png");
        LoadSpellImage(2, "img1/Spell/114.png");
        LoadSpellImage(3, "img1/Spell/078.png");
        LoadSpellImage(4, "img1/Spell/118.png");
        LoadSpellImage(5, "img1/Spell/111.png");
        LoadSpellSound(0, "bgm3/SE/Spell/20175.wav");
    }
    AddSprite(f <= 59 ? 10 * f : 255 - 12 * (f - 60), -200, ty, 3 + 0.05 * f, 0, 1);
    SetBlend(kBlendAdd, 320 - 12 * f);
    DrawStretched(-70, ty - 60, (12 + 0.3 * f) / 2.5, 10 + 0.5 * f, 0, 2);
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 3);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        StepAlong(p[1], p[2], Degrees(p[8]), p[7]);
        p[3] = p[3] * 100 / 107;
        p[5] = p[5] * 100 / 105;
        p[7] = p[7] * 100 / 130;
        if (p[5] < 20) p[0] = 0;
    }
    if (f <= 35 && f % 5 == 0) SpawnParticles(kBolt, 1, 0, ty * 100);
    // A bolt speeds up by a tenth a frame and leaves the screen on the right; it is never freed.
    for (SkillParticle p : Live(kBolts)) {
        SetBlend(kBlendAdd, 255 - 8 * p[0]);
        DrawStretched(400, p[2] / 100, 1.2, 0.2, 0, 5);
        SetBlend(kBlendAlpha, 128);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 100.0, p[5] / 100.0, 0, 4);
        SetBlend(kBlendAdd, 255);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 100.0, p[5] / 100.0, 0, 4);
        p[0]++;
        p[1] += p[3];
        p[3] = p[3] * 110 / 100;
        p[5] = p[5] * 110 / 100;
        const ParticleBurst spark = {
            kSparks, Fixed(0), Fixed(0),
            {Rand(400, 2000), Rand(0, 359), Rand(120, 240), Rand(200, 150), Fixed(p[3]), Fixed(0), Fixed(0)}, 1};
        SpawnParticles(spark, 5, p[1], p[2]);
    }
    ResetBlend();
    FlashScreen(f, 0, 19, 140 - 7 * f);
    ShakeScreen(f, 0, 59, (60 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
