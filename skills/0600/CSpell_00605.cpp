// A sure hit on everyone on the field, the caster too, that may lower each one's attack,
// defence, magic, mind and agility: a flattened circle turns in the middle of the field over
// pulsing rings while dust is thrown up.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRings = {0, 99};
constexpr ParticleGroup kDust = {100, 999};
constexpr PulsingRingRolls kRingRolls = {400, 260, 40, 40};

// Written for the enemy's cast as for the party's.
void LowerFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, -30, 0, 3 * s.level + 87);
}

}  // namespace

CSpell_00605::CSpell_00605(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerFiveStats, .branchBeforeEntries = true});
}

int CSpell_00605::Animate(int f)
{
    if (!BeginFrame(f, 90, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                         "img1/Spell/139.png", "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00605.wav");
    }
    const double circle = 1 + 0.04 * f;
    SetBlend(kBlendAdd, f < 80 ? 15 * f : 255 - 25 * (f - 80));
    DrawTransformed(400, 310, circle, circle / 3, Degrees(4 * f), 4);
    ResetBlend();
    if (f <= 45) SpawnPulsingRing(*this, kRings, 400, 280, kRingRolls);
    UpdatePulsingRings(*this, kRings, 8);
    if (f <= 44) SpawnFieldDust(*this, kDust, f, 310);
    UpdateScaleSparks(*this, kDust, {.slot = 5, .blend = kBlendAlpha});
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
