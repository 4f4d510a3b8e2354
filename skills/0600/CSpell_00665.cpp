// A nature strike on one foe driven by attack: a stone falls on it from high above and bursts.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr FallingObjectLook kLook = {
    {"img1/Spell/296.png", "img1/Spell/297.png", "img1/Spell/298.png", "img1/Spell/299.png", "img1/Spell/146.png",
     "img1/Spell/146.png", "img1/Spell/228.png", "img1/Spell/313.png", "img1/Spell/312.png"},
    "bgm1/SE/Spell/00665.wav",
    false,
    Rand(600, 2000),
    Rand(8, 72),
    2.4, 0.05,
    2.0, 0.04,
};

}  // namespace

CSpell_00665::CSpell_00665(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00665::Animate(int f)
{
    return AnimateFallingObject(*this, f, kLook);
}
