// A physical strike at one foe: a glow and a halo over it, streaks flying up from it and a
// spray of shrapnel.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kStreaks = {100, 199};
constexpr ParticleGroup kShrapnel = {200, 499};  // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

constexpr StreakRolls kStreakRolls = {
    Rand(240, 120), Rand(2, 10), Rand(600, 600), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200),
};
constexpr ParticleBurst kPiece = {
    kShrapnel, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 2500), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20090::CSpell_20090(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20090::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/073.png");
        LoadSpellImage(4, "img1/Spell/009.png");
        LoadSpellImage(5, "img1/Spell/185.png");
        LoadSpellImage(6, "img1/Spell/005.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20090.wav");
    }
    // Eighty pieces burst only at frame 18 from the foe's centre, given in hundredths of a pixel;
    // StepFlyingPieces then moves and draws whatever of them is live on each frame.
    if (f == 18) SpawnParticles(kPiece, 80, tx * 100, ty * 100);
    StepFlyingPieces(*this, kShrapnel, 5, 110, 15);
    // Alpha 305 - 5f runs from 255 at frame 10 down to 10 at frame 59, while the scale grows from
    // 4 to about 5.47 over the same frames.
    if (InFrames(f, 10, 59)) AddSprite(305 - 5 * f, tx, ty - 40, 4 + 0.03 * (f - 10), 0, 6);
    if (InFrames(f, 10, 49)) {
        // Alpha 320 - 6f gives 260 at frame 10 and 26 at frame 49; the four additive draws below
        // stack the glow brighter.
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int k = 0; k < 4; k++) DrawRotated(tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
    }
    if (f == 14) SpawnStreaks(*this, kStreaks, kStreakRolls, 30, tx, ty - 40);
    UpdateStreaks(*this, kStreaks, 0);
    FlashScreen(f, 10, 25, 260 - 10 * f);
    // Shake 2 * (35 - f) falls from 50 at frame 10 to 2 at frame 34.
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
