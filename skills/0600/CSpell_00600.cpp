// Magic on one foe, of the physical element: a beam of light narrows over it among pulsing
// rings and circling sparks. A foe it fells gives more money.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr BeamRingsLook kLook = {
    .pictures = {"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                 "img1/Spell/219.png", "img1/Spell/222.png", "img1/Spell/009.png", "img1/Spell/053.png",
                 "img1/Spell/043.png"},
    .sound = "bgm1/SE/Spell/00600.wav",
    .beamFades = false,
    .orbitGrowth = 120,
    .turnPer2Frames = 4,
    .turnCap = 70,
    .calmTrails = false,
    .rays = false,
    .pillars = false,
    .lateShake = false,
};

}  // namespace

CSpell_00600::CSpell_00600(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00600::Animate(int f)
{
    return AnimateBeamAndRings(*this, f, kLook);
}
