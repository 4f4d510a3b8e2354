// A howling burst over the whole other side that may frighten.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kBurst = {0, 99};  // whole pixels; 3 scale, 4 its growth, 5 amount, 6 angle, 7 image

constexpr ParticleBurst kBurstSpawn = {
    kBurst, Fixed(0), Fixed(0),
    {Fixed(100), Rand(70, 120), Rand(300, 160), Rand(0, 359), Rand(0, 1), Fixed(0), Fixed(0)}, 1};

void Entries(CSpell& s)
{
    s.effects[4].amount += 20000;
    s.effects[4].chance += 70;
}

}  // namespace

CSpell_20026::CSpell_20026(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20026::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 140);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/181.png", "img1/Spell/186.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20026.wav");
    }
    if (f <= 23) SpawnParticles(kBurstSpawn, 1, 400, 280);
    for (SkillParticle p : Live(kBurst)) {
        // The sprite gets word 5 divided by 4, so the drop of 16 a frame dims it by 4; positions
        // pass through undivided because the spawn origin 400, 280 is in whole pixels.
        AddSprite(p[5] / 4, p[1], p[2], p[3] / 1000.0, Degrees(p[6]), p[7]);
        p[0]++;
        p[3] += p[4];
        p[5] -= 16;
    }
    // Shake strength (50 - f) / 3 is 16 at frame 0, 10 at frame 20 and 0 from frame 48.
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
