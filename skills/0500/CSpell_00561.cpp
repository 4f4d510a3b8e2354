// Nature over the whole foe side: 530's rings of blades and drifting leaves, the pillars
// taller and the halo's rings swelling faster, without a flash.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

CSpell_00561::CSpell_00561(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00561::Animate(int frame)
{
    static constexpr BladeRingLook kLook = {
        {"img1/Spell/015.png", "img1/Spell/143.png", "img1/Spell/144.png", "img1/Spell/145.png", "img1/Spell/145.png"},
        "bgm1/SE/Spell/00561.wav",
        4, 2.5, 1.5, 2, {20, 600, 100, 5}, 250, 140, false,
    };
    return AnimateBladeRings(*this, frame, kLook);
}
