// A flat circle spins under a haze and a core of light while motes rise and pillars stretch over
// the screen: every enemy's attack, defence, magic and mind rise.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20169::CSpell_20169(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20169::Animate(int f)
{
    // Records of twenty words; whole pixels; 3 rise, 4 scale (hundredths), 5 angle, 6 spin, 7 alpha, 8 its fall.
    static constexpr ParticleGroup kMotes = {500, 999, 20};
    static constexpr ParticleBurst kMote = {
        kMotes, Rand(300, 200), Rand(340, 40),
        {Rand(2, 4), Rand(15, 45), Rand(0, 359), Rand(2, 4), Rand(128, 128), Rand(6, 3), Fixed(0)}, 1};
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/316.png", "img1/Spell/033.png", "img2/Spell/317.png", "img1/Spell/032.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20117.wav");
    }
    SetBlend(kBlendAdd, f <= 39 ? 12 * f : 255 - 25 * (f - 40));
    DrawTransformed(400, 360, 0.75, 0.25, Degrees(6 * f), 0);
    SetBlend(kBlendAdd, f <= 39 ? 4 * f : 160 - 25 * (f - 40));
    DrawTransformed(400, 360, 9.0, 3.0, 0, 3);
    AddSprite(255 - 12 * f, 400, 360, 3.5 + 0.03 * f, 0, 2);
    if (f <= 39) SpawnParticles(kMote, 3, 0, 0);
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1], p[2], p[4] / 100.0, Degrees(p[5]), 1);
        p[0]++;
        p[2] -= p[3];
        p[5] += p[6];
        p[7] -= p[8];
    }
    ResetBlend();
    StepRisingBeams(*this, f, {100, 499}, 3);
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
