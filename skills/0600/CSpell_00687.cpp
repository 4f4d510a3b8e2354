// Cold on one foe that lowers its attack and magic: a beam narrows over it among pulsing
// shards, sparks and two rings of orbiters turning against each other.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void Chill(CSpell& s)
{
    for (int entry : {10, 12}) {
        s.effects[entry].amount += -18;
        s.effects[entry].chance = 100;
    }
}

constexpr BeamRingsLook kLook = {
    .pictures = {"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                 "img1/Spell/012.png", "img1/Spell/224.png", "img1/Spell/030.png", "img1/Spell/017.png",
                 "img1/Spell/103.png"},
    .sound = "bgm2/SE/Spell/00687.wav",
    .beamFades = false,
    .orbitGrowth = 120,
    .turnPer2Frames = 4,
    .turnCap = 70,
    .calmTrails = false,
    .rays = false,
    .pillars = false,
    .lateShake = false,
    .leadingSparks = true,
    .twinOrbits = true,
    .orbiterSize = 66,
};

}  // namespace

CSpell_00687::CSpell_00687(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Chill});
}

int CSpell_00687::Animate(int f)
{
    return AnimateBeamAndRings(*this, f, kLook);
}
