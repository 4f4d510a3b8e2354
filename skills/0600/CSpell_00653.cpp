// Nature magic on every foe that poisons them: clouds of gas drift over their row, thickening,
// then thinning away.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 speed, 4 heading (degrees), 5 size, 6 amount, 7 its step, 8 thinning (0 while thickening),
// 9 angle (degrees)
constexpr ParticleGroup kClouds = {0, 99};

// The poison lands for sure however the abilities set its chance.
void Poison(CSpell& s)
{
    s.effects[0].amount += 6600;
    s.effects[0].chance = 100;
}

}  // namespace

CSpell_00653::CSpell_00653(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Poison});
}

int CSpell_00653::Animate(int f)
{
    if (!BeginFrame(f, 78, 34)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/146.png", "img1/Spell/021.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20031.wav");
    }
    if (f <= 29) {
        const ParticleBurst clouds = {
            kClouds, Rand(50, 750), RandDown(ty + 100, 200),
            {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)},
        };
        SpawnParticles(clouds, 4, 0, 0);
    }
    for (SkillParticle p : Live(kClouds)) {
        const double angle = Degrees(p[9]);
        AddSprite(p[6] * 2 / 3, p[1] / 100, p[2] / 100, p[5] / 90.0, angle, 0);
        AlphaSprite(p[6] / 2, p[1] / 100, p[2] / 100, p[5] / 140.0, angle, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 95 / 100;
        if (p[8] == 0) {
            p[6] += p[7];
            if (p[6] >= 90) p[8] = 1;
        } else {
            p[6] -= p[7] / 2;
        }
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
