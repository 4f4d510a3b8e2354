// Defence and mind rise surely on one ally, under a halo and a ring while two swarms of motes
// close in on it. With ability 397 it heals as well.
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};
constexpr ParticleGroup kNearMotes = {100, 199};

constexpr ParticleBurst kMoteRolls = {
    kMotes, Fixed(0), Fixed(0),
    {Rand(20000, 40000), Rand(0, 359), Rand(300, 400), Rand(1, 8), Fixed(1), Rand(0, 359), Rand(-8, 16)},
};
constexpr ParticleBurst kNearMoteRolls = {
    kNearMotes, Fixed(0), Fixed(0),
    {Rand(20000, 20000), Rand(0, 359), Rand(300, 400), Rand(1, 6), Fixed(1), Rand(0, 359), Rand(-8, 16)},
};

// The raises grow with the level; ability 397 adds the heal of 547 at its base power.
void Shield(CSpell& s)
{
    for (int entry : {11, 13}) {
        s.effects[entry].amount += 45 + 3 * (s.level - 1);
        s.effects[entry].chance += 10000;
    }
    if (s.ActorAbilityLevel(397) < 1) return;
    s.attackCoef = 0;
    s.magicCoef = -120;
    s.defenceCoef = 0;
    s.mindCoef = -60;
    s.defenceWeight = 0;
    s.mindWeight = 0;
    s.power = 100;
}

}  // namespace

CSpell_00548::CSpell_00548(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Shield});
}

int CSpell_00548::Animate(int f)
{
    if (!BeginFrame(f, 100, 50)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/129.png", "img1/Spell/131.png", "img1/Spell/043.png", "img1/Spell/133.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00548.wav");
    }
    AddSprite(f < 30 ? 8 * f : 255 - 7 * (f - 30), tx, ty, 0.3 + 0.004 * f, Degrees(4 * f), 1);
    SetBlend(kBlendAdd, f < 80 ? 8 * f : 255 - 25 * (f - 80));
    DrawRotated(tx, ty, 0.8, Degrees(4 * f), 3);
    DrawRotated(tx, ty, 0.8, Degrees(4 * f), 3);
    ResetBlend();
    if (f <= 24) SpawnParticles(kMoteRolls, 1, tx * 100, ty * 100);
    UpdateClosingMotes(*this, kMotes, 0);
    if (f <= 24) SpawnParticles(kNearMoteRolls, 1, tx * 100, ty * 100);
    UpdateClosingMotes(*this, kNearMotes, 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
