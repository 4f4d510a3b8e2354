// A sure buff of one ally's attack, defence, magic, mind and agility: motes rise round it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void RaiseFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount = 3 * s.level + 27;
        s.effects[entry].chance += 10000;
    }
}

constexpr RisingMotesLook kLook = {{"img1/Spell/016.png", "img1/Spell/101.png"}, "bgm1/SE/Spell/00658.wav"};

}  // namespace

CSpell_00658::CSpell_00658(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFiveStats});
}

int CSpell_00658::Animate(int f)
{
    return AnimateRisingMotes(*this, f, kLook);
}
