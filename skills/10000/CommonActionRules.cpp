// The pieces the common actions share: their names, the attack records and the strike body.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/10000/CommonActions.h"

namespace {

struct CommonActionText {
    int id;
    const char* name;
};

// Escape and the enemies' flight share one name.
constexpr CommonActionText kCommonActionNames[] = {
    {10000, "攻撃"},     {10001, "魔法攻撃"}, {10010, "反撃"},     {10011, "魔法反撃"},
    {10012, "毒牙追撃"}, {10013, "痺れ追撃"}, {10020, "連携攻撃"}, {10021, "連携猛攻"},
    {10050, "待機"},     {10060, "集中"},     {10070, "逃走"},     {10071, "逃走"},
};

// One attack action's record, in the order of the skill record.
struct AttackRow {
    int id;
    bool costFromSurcharge;  // the follow-ups cost what the actor's surcharge says
    int targetKind;
    int element;
    int attack;
    int magic;
    int defenceWeight;
    int mindWeight;
    int power;
    bool powerByLevel;
    int actionValue;
};

constexpr AttackRow kAttackRows[] = {
    {10000, false, kTargetOne, kElementPhysical, 100, 0, 50, 0, 100, false, 7000},
    {10001, false, kTargetOne, kElementMystic, 0, 100, 0, 50, 100, false, 7000},
    {10010, false, kTargetOne, kElementPhysical, 100, 0, 50, 0, 100, true, -1},
    {10011, false, kTargetOne, kElementMystic, 0, 100, 0, 50, 100, false, 7000},
    {10012, false, kTargetOne, kElementNature, 100, 0, 50, 0, 100, true, -1},
    {10013, false, kTargetOne, kElementPhysical, 200, 0, 50, 0, 150, true, -1},
    {10020, true, kTargetAllFoes, kElementSpirit, 120, 0, 50, 0, 120, true, -1},
    {10021, true, kTargetAllFoes, kElementSpirit, 200, 0, 50, 0, 200, true, -1},
};

// The strike's sparks: records 0..99, words 3 direction (degrees), 4 speed (hundredths of a
// pixel a frame), 5 scale (percent), 6 rotation (degrees), 7 blend amount.
constexpr ParticleGroup kStrikeSparks = {0, 99};
constexpr ParticleBurst kStrikeBurst = {
    kStrikeSparks,
    RandDown(20, 40),
    RandDown(20, 40),
    {Rand(0, 359), Rand(640, 2000), Rand(5, 25), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

}  // namespace

const StrikeImages kPhysicalStrike = {"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png"};
const StrikeImages kMagicStrike = {"img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png"};

const char* CommonActionName(int id)
{
    for (const CommonActionText& t : kCommonActionNames) {
        if (t.id == id) return t.name;
    }
    return "";
}

void FillAttackRecord(CSpell& spell, int id, int level, CBattleManager* battle)
{
    spell.BindToBattle(battle, id, level, CommonActionName(id));
    for (const AttackRow& row : kAttackRows) {
        if (row.id != id) continue;
        spell.cost = row.costFromSurcharge ? spell.ActorCostSurcharge() : 0;
        spell.targetKind = row.targetKind;
        spell.elements[row.element] = 1;
        spell.attackCoef = row.attack;
        spell.magicCoef = row.magic;
        spell.defenceWeight = row.defenceWeight;
        spell.mindWeight = row.mindWeight;
        spell.power = row.power;
        spell.actionValue = row.actionValue;
        if (row.powerByLevel) spell.RaisePowerByLevel();
        return;
    }
}

int AnimateStrike(CSpell& s, int f, const StrikeImages& images)
{
    if (!s.BeginFrame(f, 60, 25)) return kAnimateDone;
    const int x = s.GetTargetScreenX();
    const int y = s.GetTargetScreenY();
    s.DarkenScreen(f, 100);
    if (f == 1) {
        s.LoadSpellImage(0, images.core);
        s.LoadSpellImage(1, images.ring);
        s.LoadSpellImage(2, images.spark);
        s.LoadSpellSound(0, "bgm1/SE/Spell/10000.wav");
    }
    if (f < 20) {
        s.AddSprite(10 * f, x, y, 6.2 - 0.3 * f, 0, 1);  // the ring closes on the target
    } else {
        s.AddSprite(128 - 6 * (f - 20), x, y, 5 + 0.03 * (f - 20), 0, 1);
        s.AddSprite(415 - 8 * f, x, y, 1.8 + 0.04 * (f - 20), 0, 0);
    }
    if (f == 20) s.SpawnParticles(kStrikeBurst, 30, x * 100, y * 100);
    for (SkillParticle p : s.Live(kStrikeSparks)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 116;
        p[7] -= 15;  // never freed: the kit clamps the amount once it falls below 0
    }
    s.FlashScreen(f, 20, 29, 240 - 8 * f);
    s.ShakeScreen(f, 20, 39, (40 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

namespace {

// The battle loop marks repeats beside its queue; until a build has that mark, no action
// counts as a repeat.
template <class Battle>
auto RepeatMark(const Battle& battle, int) -> decltype(battle.currentIsRepeat, int())
{
    return battle.currentIsRepeat;
}

template <class Battle>
int RepeatMark(const Battle&, long)
{
    return 0;
}

}  // namespace

bool IsRepeatedAction(const CBattleManager& battle)
{
    return RepeatMark(battle, 0) != 0;
}
