// Light gathers above the screen while motes rise, then a pillar falls through the middle and
// sparks scatter down it: a nature blow on the whole other side.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20179::CSpell_20179(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20179::Animate(int f)
{
    static constexpr double kQuarterTurn = 1.5707961;
    static constexpr ParticleGroup kMotes = {1000, 1199};
    static constexpr MoteBirth kBirths = {kMotes, 0, 39, 5, Rand(0, 800), Rand(0, 600), Rand(400, 2400), Rand(400, 1000)};
    static constexpr ParticleGroup kSparks = {0, 499};  // the spore words; 8 a fixed angle
    static constexpr SporeRolls kSparkRolls = {Rand(400, 800), Rand(0, 3599), Rand(-32, 64), Rand(40, 700), Rand(200, 120),
                                               Rand(0, 359)};
    if (!BeginFrame(f, 100, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/240.png", "img1/Spell/078.png", "img1/Spell/109.png", "img1/Spell/146.png",
                         "img1/Spell/102.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20049.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20079.wav");
    }
    SpawnMotes(*this, f, kBirths, 0, 0);
    StepMotes(*this, kMotes, 4);
    if (f <= 39) AddSprite(12 * f, 400, -400, 0.2 * f, 0, 3);
    if (f >= 40) {
        SetBlend(kBlendAdd, 400 - 6 * (f - 40));
        DrawStretched(400, 300, 2.0, 66 - (f - 40), kQuarterTurn, 0);
        // The head of the pillar shows only on its first frame.
        DrawRotated(400, -4900 * (f - 40), 0.66, 0, 1);
        ResetBlend();
    }
    if (InFrames(f, 40, 59)) SpawnSpores(*this, kSparks, 16, Rand(280, 240), RandDown(50 + 70 * (f - 40), 240), kSparkRolls);
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, Degrees(p[8]), 2);
        AdvanceSpore(p);
    }
    ResetBlend();
    FlashScreen(f, 40, 59, 100 - 5 * (f - 40));
    ShakeScreen(f, 40, 69, (70 - f) / 2);
    // The rising sound opens the effect; the blow's sound comes with the pillar.
    PlaySoundAt(f, 0, 1);
    PlaySoundAt(f, 40, 0);
    return ImpactReached(f);
}
