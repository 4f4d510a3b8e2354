// Nature over the whole foe side, harder on the poisoned: six arms of motes wheel out from the
// middle of the field, three turning one way and three the other.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 999};  // 3 heading (tenths), 4 distance, 6 its step, 7 scale (thousandths), 8 picture

void SharpenByAbility488(CSpell& s)
{
    if (s.ActorAbilityLevel(488) >= 1) s.attackCoef += 30;
}

void SpawnArms(CSpell& s, int f, int turn, int offset, int stepRange, int picture)
{
    for (int i = 0; i < 3; i++) {
        int32_t* p = s.SpawnParticle(kMotes);
        if (!p) return;
        p[1] = 40000;
        p[2] = 28000;
        p[3] = turn * f + 1200 * i - offset - GetRand(144);
        p[4] = 0;
        p[6] = 1200 + GetRand(stepRange);
        p[7] = 100 + GetRand(40);
        p[8] = picture;
    }
}

}  // namespace

CSpell_00572::CSpell_00572(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = SharpenByAbility488});
}

// Poisoned targets take (160 + 10 per level above 1) % of the blow, a quarter more again with
// ability 488; misses and heals stay as they are.
void CSpell_00572::OnImpact()
{
    if (!battle) return;
    const int64_t factor = (level - 1) * 10 + 160;
    const bool sharpened = ActorAbilityLevel(488) >= 1;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        const CUnit* unit = battle->GetUnit(slot);
        int64_t& pending = battle->pendingHp[slot];
        if (!unit || pending <= 0 || unit->status[0].value < 1) continue;
        pending = pending * factor / 100;
        if (sharpened) pending += pending * 25 / 100;
    }
}

int CSpell_00572::Animate(int f)
{
    if (!BeginFrame(f, 120, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/052.png", "img1/Spell/011.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00572.wav");
    }
    if (f <= 80) {
        SpawnArms(*this, f, 24, 828, 600, 0);
        SpawnArms(*this, f, -48, 828, 800, 1);
    }
    for (SkillParticle p : Live(kMotes)) {
        const double heading = TenthDegrees(p[3]);
        const int x = OrbitX(p[1], p[4], heading);
        const int y = OrbitY(p[2], p[4], heading);
        AddSprite(255, x / 100, y / 100, p[7] / 1000.0, 0, p[8]);
        p[0]++;
        p[4] += p[6];
        p[6] = p[6] * 104 / 100;
        p[7] = p[7] * 112 / 100;
        if (x < -10000 || x > 90000 || y < -10000 || y > 70000) p[0] = 0;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
