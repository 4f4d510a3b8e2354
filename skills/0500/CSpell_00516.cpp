// Spirit over the whole foe side: 515's vortex with the rings turning back and the motes
// flying out and growing.
#include "skills/0500/PartySpells0500.h"

CSpell_00516::CSpell_00516(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00516::Animate(int frame)
{
    static constexpr RingVortexLook kLook = {
        {"img1/Spell/028.png", "img1/Spell/029.png", "img1/Spell/030.png", "img1/Spell/031.png", "img1/Spell/032.png"},
        "bgm1/SE/Spell/00516.wav",
        -1,
        true,
    };
    return AnimateRingVortex(*this, frame, kLook);
}
