// Magic over the whole foe side that saps attack, magic and agility: wheels turn at the middle
// of the screen while a core swells in whole steps and motes scatter ever wider.
#include <initializer_list>

#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kWheels = {0, 99};    // whole pixels; 3 scale (hundredths), 5 angle (tenths), 6 spin
constexpr ParticleGroup kMotes = {500, 999};

constexpr ScaleSparkLook kMoteLook = {.slot = 1, .scaleDiv = 1000, .fade = 5, .blend = kBlendAdd};

void SapStrength(CSpell& s)
{
    for (int entry : {10, 12, 14}) s.AddEffect(entry, s.level - 21, 0, 88);
}

}  // namespace

CSpell_00722::CSpell_00722(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = SapStrength});
}

int CSpell_00722::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    DarkenScreen(f, 200);
    int32_t& core = scratch[99999];
    if (f == 1) {
        LoadSpellImages({"img1/Spell/281.png", "img1/Spell/271.png", "img1/Spell/071.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00722.wav");
        core = 500;
    }
    // The core grows in whole steps of its picture: unseen until frame 8.
    if (f >= 1) {
        AddSprite(255, 400, 300, core / 1000, 0, 2);
        core = core * 112 / 100;
    }
    if (f == 0) {
        for (int n = 0; n < 4; n++) {
            int32_t* p = SpawnParticle(kWheels);
            if (!p) break;
            p[1] = 400;
            p[2] = 300;
            p[3] = GetRand(150) + 100;
            p[5] = GetRand(3600);
            p[6] = GetRand(24) + 6;
            if (GetRand(1) == 1) p[6] = -p[6];
        }
    }
    for (SkillParticle p : Live(kWheels)) {
        AddSprite(255, p[1], p[2], p[3] / 100.0, TenthDegrees(p[5]), 0);
        p[0]++;
        p[3] = p[3] * 101 / 100;
        p[5] += p[6];
    }
    if (f <= 39) {
        for (int n = 0; n < 10; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = 1600 * f - GetRand(32 * f) * 100 + 40000;
            p[2] = 1600 * f - GetRand(32 * f) * 100 + 30000;
            p[3] = GetRand(3600) + 1200;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = GetRand(400) + 24;
            p[7] = GetRand(120) + 200;
        }
    }
    UpdateScaleSparks(*this, kMotes, kMoteLook);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
