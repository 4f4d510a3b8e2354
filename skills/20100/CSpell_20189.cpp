// Bursts swell over the middle of the screen as it shakes: a wind blow on the whole other side
// whose shock and fear land the surer the higher the level.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20189::CSpell_20189(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20189::Animate(int f)
{
    // Whole pixels; 3 scale, 4 its growth (hundredths), 5 angle, 6 image, 7 alpha, drawn at a quarter
    static constexpr ParticleGroup kBursts = {0, 99};
    static constexpr ParticleBurst kBurst = {
        kBursts, Fixed(0), Fixed(0), {Fixed(10), Rand(7, 12), Rand(0, 359), Rand(0, 1), Rand(300, 160), Fixed(0), Fixed(0)}, 1};
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 140);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/181.png", "img1/Spell/186.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20026.wav");
    }
    if (f <= 23) SpawnParticles(kBurst, 1, 400, 280);
    for (SkillParticle p : Live(kBursts)) {
        AddSprite(p[7] / 4, p[1], p[2], p[3] / 100.0, Degrees(p[5]), p[6]);
        p[0]++;
        p[3] += p[4];
        p[7] -= 16;
    }
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
