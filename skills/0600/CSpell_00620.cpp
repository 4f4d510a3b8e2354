// Magic over the whole foe side whose aim no evasion escapes, and which may silence: thoughts
// tumble out of the target, a flare lights the middle of the field and orbs close in on it.
// The spell is spared character 25's extra MP charge.
#include <algorithm>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kOrbs = {0, 99};  // 3 radius, 4 direction (degrees), 5 radius step, 6 scale, 7 amount, 8 fade
// 20-word records: 3 speed, 4 heading (degrees), 6 angle (degrees, also the scale), 7 spin, 9 picture.
constexpr ParticleGroup kThoughts = {500, 999, 20};

constexpr ParticleBurst kThoughtRolls = {
    kThoughts, Fixed(0), Fixed(0),
    {Rand(240, 2400), Rand(0, 359), Fixed(0), Rand(0, 359), RandSigned(1, 2, 0), Fixed(0), Fixed(2)},
};
void Silence(CSpell& s)
{
    s.AddEffect(5, 20000, 0, 4 * s.level + 36);
}

}  // namespace

CSpell_00620::CSpell_00620(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Silence});
}

int CSpell_00620::Animate(int f)
{
    if (!BeginFrame(f, 110, 54)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/014.png", "img1/Spell/011.png", "img1/Spell/015.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00620.wav");
    }
    if (f == 1) SpawnParticles(kThoughtRolls, 100, GetTargetScreenX() * 100, GetTargetScreenY() * 100);
    // A thought's angle is its scale too: it swells and shrinks as it turns, and a negative
    // angle draws it mirrored.
    for (SkillParticle p : Live(kThoughts)) {
        const double angle = Degrees(p[6]);
        AddSprite(f <= 89 ? std::min((f - 12) / 3, 20) : 200 - 2 * f, p[1] / 100, p[2] / 100, angle, angle, p[9]);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[6] += p[7];
    }
    if (f >= 40 && f <= 49) AddSprite(128, 400, 280, 10 - (f - 40), 0, 2);
    if (f <= 40 && f % 4 == 0) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kOrbs);
            if (!p) break;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = GetRand(24000) + 40000;
            p[4] = GetRand(359);
            p[5] = -(GetRand(2400) + 2400);
            p[6] = GetRand(800) + 1200;
            p[7] = 500 - 12 * f;
            p[8] = GetRand(3) + 5;
        }
    }
    // At frame 50 the orbs stop where they are and change picture.
    for (SkillParticle p : Live(kOrbs)) {
        const double direction = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], direction) / 100;
        const int y = OrbitY(p[2], p[3], direction) / 100;
        if (f >= 50) {
            AddSprite(300 - (f - 50) * p[8], x, y, p[6] / 250.0, 0, 1);
            continue;
        }
        AddSprite(p[7], x, y, p[6] / 1000.0, 0, 0);
        p[0]++;
        p[3] += p[5];
        p[5] = p[5] * 100 / 114;
        if (p[6] > 249) p[6] = p[6] * 100 / 106;
        p[7] -= 12;
    }
    ShakeScreen(f, 50, 79, 80 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
