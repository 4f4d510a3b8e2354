// A spirit strike on one foe drawn from attack and magic alike, which silences it and lowers its
// attack and defence: light circles the target as it climbs, then a column falls on it.
#include <cmath>
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kSparks = {100, 499};
constexpr ParticleGroup kOrbiters = {500, 999};  // 1, 2 centre; 3 angle, 4 radius, 5 its step, 6 scale, 7 amount

constexpr StrikeColumnLook kColumn = {.from = 40, .columnBase = 900, .columnFall = 10, .columnScale = 10,
                                      .columnShrink = 0.2, .flareBase = 720, .ringBase = 6, .ringGrowth = 0.018};

// The chances are the spell's own, whatever the caster's abilities made of them; the amounts
// keep what the abilities added.
void SilenceAndWeaken(CSpell& s)
{
    const int chance = 5 * s.level + 55;
    s.effects[5].amount += 10000;
    s.effects[5].chance = chance;
    for (int entry : {10, 11}) {
        s.effects[entry].amount += -24;
        s.effects[entry].chance = chance;
    }
}

}  // namespace

CSpell_00723::CSpell_00723(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = SilenceAndWeaken});
}

int CSpell_00723::Animate(int f)
{
    if (!BeginFrame(f, 88, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img2/Spell/338.png", "img1/Spell/052.png", "img1/Spell/009.png", "img1/Spell/005.png",
                         "img1/Spell/043.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00723.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DrawStrikeColumn(*this, f, kColumn);
    if (f <= 32) {
        for (int n = 0; n < 3; n++) {
            int32_t* p = SpawnParticle(kOrbiters);
            if (!p) break;
            p[1] = tx * 100;
            p[2] = ty * 100;
            p[3] = GetRand(359);
            p[4] = GetRand(18000) + 3000;
            p[5] = GetRand(4) + 2;
            p[6] = GetRand(450) + 150;
            p[7] = GetRand(200) + 200;
        }
    }
    for (SkillParticle p : Live(kOrbiters)) {
        const double angle = Degrees(p[3]);
        const int px = static_cast<int>(p[1] + std::cos(angle) * p[4]) / 100;
        const int py = static_cast<int>(p[2] + std::sin(angle) * p[4] / 3) / 100;
        if (f < 40) {
            AddSprite(system ? system->Min(255, 10 * p[0]) : 10 * p[0], px, py, p[6] / 1000.0, Degrees(8 * p[0]), 4);
        } else {
            AddSprite(p[7], px, py, p[6] / 500.0, Degrees(8 * p[0]), 4);
            p[7] -= 10;
        }
        p[0]++;
        p[2] -= 200;
        p[3] += p[5];
        p[4] = p[4] * 102 / 100;
        p[6] = p[6] * 103 / 100;
    }
    if (InFrames(f, 40, 49)) {
        for (int n = 0; n < 6; n++) {
            int32_t* p = SpawnParticle(kSparks);
            if (!p) break;
            p[1] = (tx - GetRand(240) + 120) * 100;
            p[2] = GetRand(600) * 100;
            p[3] = GetRand(800) + 400;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = 6 * f + GetRand(6 * f + 30) + 30;
            p[7] = GetRand(120) + 200;
        }
    }
    UpdateFadingSparks(*this, kSparks, 1);
    FlashScreen(f, 40, 51, 520 - 10 * f);
    ShakeScreen(f, 40, 69, 70 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
