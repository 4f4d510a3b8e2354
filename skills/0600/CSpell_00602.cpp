// Magic on one foe, of the cold element: the beam and rings of its kind, with pillars rising
// round the target. A foe it fells gives more experience.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr BeamRingsLook kLook = {
    .pictures = {"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                 "img1/Spell/221.png", "img1/Spell/224.png", "img1/Spell/030.png", "img1/Spell/017.png",
                 "img1/Spell/103.png"},
    .sound = "bgm1/SE/Spell/00602.wav",
    .beamFades = true,
    .orbitGrowth = 100,
    .turnPer2Frames = 3,
    .turnCap = 60,
    .calmTrails = true,
    .rays = false,
    .pillars = true,
    .lateShake = true,
};

}  // namespace

CSpell_00602::CSpell_00602(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00602::Animate(int f)
{
    return AnimateBeamAndRings(*this, f, kLook);
}
