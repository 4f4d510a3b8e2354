// Spirit over the whole foe side with strong paralysis, shock and silence: a dial turns at the
// middle of the screen trailing faint copies of itself while motes drift up. The caster's allies
// in front give up a fifth of their gauges for it.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kMotes = {1000, 1199};
constexpr int kDialCopies = 20;  // the angle history, scratch words 0..19, newest first

void NumbAndSilence(CSpell& s)
{
    const int L = s.level;
    s.AddEffect(1, 8000, 0, 4 * L + 76);
    s.AddEffect(3, 100, 0, 4 * L + 84);
    s.AddEffect(5, 12000, 0, 4 * L + 76);
}

void NumbAndSilenceHarder(CSpell& s)
{
    const int L = s.level;
    const int set[3][3] = {{1, 20000, 4 * L + 84}, {3, 100, 4 * L + 96}, {5, 12000, 4 * L + 96}};
    for (const auto& e : set) {
        s.effects[e[0]].amount = e[1];
        s.effects[e[0]].chance = e[2];
    }
}

}  // namespace

CSpell_00730::CSpell_00730(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = NumbAndSilence, .foeEntries = NumbAndSilenceHarder});
}

// The caster's own gauge is left to its action value.
void CSpell_00730::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (slot == battle->actorSlot || !battle->GetUnit(slot)) continue;
        battle->gauges[slot] = battle->gauges[slot] * 4 / 5;
    }
}

int CSpell_00730::Animate(int f)
{
    if (!BeginFrame(f, 100, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/374.png", "img1/Spell/078.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00730.wav");
    }
    int32_t* history = scratch;
    if (f == 1) {
        for (int k = 0; k < kDialCopies; k++) history[k] = -6 * k;
    }
    // The oldest copy is drawn first and faintest; the dial slows to a stop by frame 81.
    if (f >= 1) {
        for (int k = kDialCopies - 1; k >= 0; k--) {
            SetBlend(kBlendAdd, 200 - 10 * k);
            DrawSteady(400, 300, 1.5, history[k] * 0.017444444444444446, 0);
            if (k > 0) history[k] = history[k - 1];
        }
        ResetBlend();
        history[0] += (90 - f) / 10;
    }
    if (f <= 65) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = GetRand(800) * 1000;
            p[2] = GetRand(600) * 1000;
            RollDriftingMote(p, Rand(400, 2400), Rand(400, 1000));
        }
    }
    UpdateDriftingMotes(*this, kMotes, 1, 102);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
