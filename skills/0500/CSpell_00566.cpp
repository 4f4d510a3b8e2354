// Nether at one foe bringing fear and silence: the field darkens further while a column of
// motes rises round the target in a double ring, then crystals and sparks break out.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// Positions in this group are whole screen pixels, so both bursts below are spawned at tx, ty and
// not in hundredths.
constexpr ParticleGroup kCrystals = {1000, 1099};  // screen pixels

constexpr ParticleBurst kCrystalRolls = {
    kCrystals, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200), Fixed(0)},
};
constexpr ParticleBurst kShardRolls = {
    kCrystals, RandDown(120, 240), RandDown(70, 240),
    {Rand(1200, 600), Rand(10, 5), Rand(1000, 500), RandDown(-20, 15), Rand(0, 359), Rand(600, 300), Fixed(0)},
    1,
};

void FearAndSilence(CSpell& s)
{
    // The last value grows by 3 a level: 66 at level 1, 90 at level 9.
    s.AddEffect(4, 50000, 0, 3 * s.level + 63);
    s.AddEffect(5, 40000, 0, 3 * s.level + 63);
}

}  // namespace

CSpell_00566::CSpell_00566(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = FearAndSilence});
}

int CSpell_00566::Animate(int f)
{
    if (!BeginFrame(f, 100, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/025.png", "img1/Spell/089.png", "img1/Spell/016.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00566.wav");
    }
    // An alpha flash darkens the field, rising 2 a frame to a cap of 70; from frame 40 it starts
    // again at 300 and loses 5 a frame, down to 5 at frame 99.
    FlashScreen(f, 0, 99, f < 40 ? std::min(2 * f, 70) : 300 - 5 * (f - 40), 0, kBlendAlpha);
    DrawDoubleRing(*this, f, {tx, ty, 90, 40, 1.6});
    RunMoteColumn(*this, f, tx * 100, ty * 100 - 1000);
    // Frame 40 is the break: crystals start 50 pixels above the target, three shards start at it,
    // and the spark fan opens on the same frame.
    if (f == 40) {
        SpawnParticles(kCrystalRolls, 30, tx, ty - 50);
        SpawnParticles(kShardRolls, 3, tx, ty);
    }
    UpdateCuts(*this, kCrystals, {.slot = 2, .unit = 1});
    if (f == 40) SpawnSparkFan(*this, RandDown(30, 60), RandDown(-20, 60), tx * 100, ty * 100);
    UpdateSparkFan(*this, 3);
    FlashScreen(f, 40, 54, 160 - 11 * (f - 40));
    // The shake runs from 30 at frame 40 down to 2 at frame 54.
    ShakeScreen(f, 40, 54, 2 * (55 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
