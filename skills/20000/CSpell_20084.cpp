// Gusts cross the whole other side from both ends while motes fall through them.
#include "skills/20000/EnemySkills20000.h"

CSpell_20084::CSpell_20084(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20084::Animate(int f)
{
    // Spores with a style in word 8: 0 added at half strength, 1 and 2 blended at full.
    static constexpr ParticleGroup kGusts = {0, 499};
    static constexpr ParticleGroup kMotes = {500, 999};
    // The two roll sets differ only in the third roll, which is half as wide for the front that
    // starts on the right.
    static constexpr SporeRolls kWideTurn = {Rand(400, 800), Rand(0, 3599), Rand(-32, 64), Rand(50, 400),
                                             Rand(200, 120), Rand(0, 2)};
    static constexpr SporeRolls kNarrowTurn = {Rand(400, 800), Rand(0, 3599), Rand(-16, 32), Rand(50, 400),
                                               Rand(200, 120), Rand(0, 2)};
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/108.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20084.wav");
    }
    // The left front starts at 228 less up to 200 and moves right 20 a frame; the right one starts
    // at 500 and moves left. By frame 19 their bases are 608 and 120, so the fronts have crossed.
    if (f <= 19) {
        SpawnSpores(*this, kGusts, 3, RandDown(228 + 20 * f, 200), RandDown(ty + 100, 200), kWideTurn);
        SpawnSpores(*this, kGusts, 3, RandDown(500 - 20 * f, 200), RandDown(ty + 100, 200), kNarrowTurn);
    }
    for (SkillParticle p : Live(kGusts)) {
        if (p[8] == 0) {
            SetBlend(kBlendAdd, p[7] / 2);
        } else {
            SetBlend(kBlendAlpha, p[7]);
        }
        // Positions are kept in hundredths of a pixel and the scale in three-thousandths, so a
        // scale word of 3000 draws at full size.
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 3000.0, 0, 0);
        // The spore is moved after it is drawn, so its first frame shows where it was born.
        AdvanceSpore(p);
    }
    // Motes are born only through frame 40 but stepped on every frame, so they keep falling after
    // that.
    if (f <= 40) SpawnFallingMotes(*this, kMotes, 5, Rand(6, 24));
    StepFallingMotes(*this, kMotes, 0, 500.0);
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
