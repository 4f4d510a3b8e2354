// A heavier wind strike on one foe driven by attack, slow to recover from: a larger stone falls
// on it and bursts among sparks.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr FallingObjectLook kLook = {
    {"img1/Spell/296.png", "img1/Spell/297.png", "img1/Spell/298.png", "img1/Spell/299.png", "img1/Spell/146.png",
     "img1/Spell/108.png", "img1/Spell/053.png", "img1/Spell/005.png", "img1/Spell/214.png"},
    "bgm1/SE/Spell/00666.wav",
    true,
    Rand(1000, 3000),
    Rand(8, 128),
    4.0, 0.09,
    3.0, 0.06,
};

}  // namespace

CSpell_00666::CSpell_00666(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00666::Animate(int f)
{
    return AnimateFallingObject(*this, f, kLook);
}
