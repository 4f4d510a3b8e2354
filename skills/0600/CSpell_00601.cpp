// Magic on one foe, of the wind element: the beam and rings of its kind, with rays standing
// round the target. A foe it fells is twice as likely to leave each of its drops.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr BeamRingsLook kLook = {
    .pictures = {"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                 "img1/Spell/220.png", "img1/Spell/223.png", "img1/Spell/146.png", "img1/Spell/014.png",
                 "img1/Spell/102.png"},
    .sound = "bgm1/SE/Spell/00601.wav",
    .beamFades = true,
    .orbitGrowth = 100,
    .turnPer2Frames = 3,
    .turnCap = 60,
    .calmTrails = true,
    .rays = true,
    .pillars = false,
    .lateShake = true,
};

}  // namespace

CSpell_00601::CSpell_00601(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00601::Animate(int f)
{
    return AnimateBeamAndRings(*this, f, kLook);
}
