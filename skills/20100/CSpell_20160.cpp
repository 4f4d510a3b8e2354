// A swirl opens at the middle while a spiral of glows flies out from it: a nether blow on the
// whole other side, after which the caster's own stat changes are gone.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// The spiral's radius grows by 16 % a frame and would pass 32 bits while the glow lives; held
// here it is a hundred screens away, out of sight either way.
constexpr int64_t kSpiralRadiusHeld = 10000000;

}  // namespace

CSpell_20160::CSpell_20160(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20160::Animate(int f)
{
    static constexpr PetalLook kSwirl = {{1000, 1199}, 1, 30, INT32_MIN, 600};
    // Hundredths around (400, 300); 3 radius, 4 angle, 5 scale, 6 radius growth, 7 spin, 8 scale change.
    static constexpr ParticleGroup kSpiral = {0, 99};
    if (!BeginFrame(f, 84, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/379.png", "img2/Spell/318.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20160.wav");
    }
    if (f <= 59) SpawnPetals(*this, kSwirl.pool, 1, 400, 280, Fixed(0), Rand(200, 100), RandDown(-10, 5), Rand(8 + f, 8));
    StepPetals(*this, f, kSwirl);
    if (f <= 42) {
        const ParticleBurst glow = {
            kSpiral, Fixed(0), Fixed(0),
            {Rand(100, 100), Rand(0, 359), Rand(50 + f, 50), Rand(66, 66), Rand(-4, 8), RandDown(0, 10), Fixed(0)}};
        SpawnParticles(glow, 2, 0, 0);
    }
    for (SkillParticle p : Live(kSpiral)) {
        const double a = Degrees(p[4]);
        const int x = static_cast<int>(40000 + std::cos(a) * p[3]) / 100;
        const int y = static_cast<int>(30000 + std::sin(a) * p[3]) / 100;
        AlphaSprite(150, x, y, p[5] / 400.0, 0, 0);
        AddSprite(255, x, y, p[5] / 600.0, 0, 0);
        p[0]++;
        p[3] = HoldGrowth((int64_t(p[3]) + p[6]) * 116 / 100, kSpiralRadiusHeld);
        p[5] = std::min(p[5] * 110 / 100, 3000);
        p[4] += p[7];
        p[5] += p[8];
        if (p[5] < 0) p[0] = 0;
    }
    ShakeScreen(f, 0, 59, f / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20160::OnImpact()
{
    ClearCasterStatChanges(*this);
}
