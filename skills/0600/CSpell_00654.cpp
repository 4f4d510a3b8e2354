// A sure buff of the caster's attack, defence, magic, mind and agility: motes rise round it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void RaiseFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount = 2 * s.level + 30;
        s.effects[entry].chance += 10000;
    }
}

constexpr RisingMotesLook kLook = {{"img1/Spell/014.png", "img1/Spell/102.png"}, "bgm1/SE/Spell/00654.wav"};

}  // namespace

CSpell_00654::CSpell_00654(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFiveStats});
}

int CSpell_00654::Animate(int f)
{
    return AnimateRisingMotes(*this, f, kLook);
}
