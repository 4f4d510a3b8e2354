// The caster wraps itself in ice: flakes settle on it and an aura opens, surely raising its
// defence and mind.
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// The caster is wrapped in ice in two phases. First, five flakes land on it at frames 0, 8, 16, 24
// and 32; each starts unseen and brightens while it turns and shrinks. Then, from frame 58, two
// aura sprites fade over it under a fading flash.
constexpr ParticleGroup kFlakes = {0, 99};  // screen pixels; 5 angle, 6 scale, 7 amount, 8 spin

constexpr ParticleBurst kFlakeRolls = {
    kFlakes, Fixed(0), Fixed(0),
    {Fixed(0), Fixed(0), Rand(0, 359), Rand(100, 100), Fixed(0), RandSigned(2, 4, 0), Fixed(0)},
};

void Harden(CSpell& s)
{
    for (int entry : {11, 13}) {
        s.effects[entry].amount += 50;
        s.effects[entry].chance += 10000;
    }
}

}  // namespace

CSpell_00543::CSpell_00543(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Harden, .levelRule = false});
}

int CSpell_00543::Animate(int f)
{
    if (!BeginFrame(f, 108, 70)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/122.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00543.wav");
    }
    // Flakes spawn at whole screen pixels, not hundredths, because the flake loop draws p[1] and
    // p[2] without dividing them.
    if (f <= 32 && f % 8 == 0) SpawnParticles(kFlakeRolls, 1, tx, ty);
    for (SkillParticle p : Live(kFlakes)) {
        AddSprite(p[7], p[1], p[2], p[6] / 100.0, Degrees(p[5]), 0);
        p[0]++;
        p[5] += p[8];
        // The scale shrinks by 1/1.05 each frame: 200 becomes 190, then 180.
        p[6] = p[6] * 100 / 105;
        p[7] += 10;
    }
    if (f >= 58) {
        AddSprite(400 - 8 * (f - 58), tx, ty, 1.5, 0, 0);
        AddSprite(200 - 7 * (f - 58), tx, ty, 2.2 + 0.012 * (f - 58), 0, 0);
    }
    FlashScreen(f, 58, 77, 150 - 8 * (f - 58));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
