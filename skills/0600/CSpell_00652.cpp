// Nether magic on one foe that lowers five of its stats: a glyph closes in on it and bursts
// into rays and debris.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRays = {100, 199};
constexpr ParticleGroup kDebris = {1000, 1099};  // as UpdateSparks

void LowerFiveStats(CSpell& s)
{
    // Each of entries 10 to 14 gets the same level-scaled drop at chance 100. For example, level 5
    // gives -16 on all five.
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, -(s.level + 11), 0, 100);
}

// An enemy's cast lowers each by 50 whatever the level.
void LowerFiveStatsByHalf(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount = -50;
        s.effects[entry].chance = 100;
    }
}

}  // namespace

CSpell_00652::CSpell_00652(int id, int level, CBattleManager* battle)
{
    // The foe variant replaces the level-scaled amounts with a flat -50.
    FillPartySpell(*this, id, level, battle, {.entries = LowerFiveStats, .foeEntries = LowerFiveStatsByHalf});
}

int CSpell_00652::Animate(int f)
{
    // The animation runs 60 frames, with the impact at frame 15.
    if (!BeginFrame(f, 60, 15)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/288.png", "img1/Spell/290.png", "img1/Spell/289.png", "img1/Spell/010.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00652.wav");
    }
    // The glyph shrinks from scale 10 at f = 0 to 1 at f = 9, 40 pixels above the target. From f =
    // 10 slot 3 takes over at 0.6, and its strength of 480 - 8f is 400 at f = 10 and 0 at f = 60.
    if (f <= 9) {
        AddSprite(255, tx, ty - 40, 10 - f, 0, 0);
    } else {
        AddSprite(480 - 8 * f, tx, ty - 40, 0.6, 0, 3);
    }
    // Rays and debris both burst on frame 10, the first frame after the glyph has shrunk.
    if (f == 10) SpawnRays(*this, kRays, 32, tx, ty - 40, Rand(100, 200), 8);
    UpdateRays(*this, kRays, 1, kRaysNeverFreed);
    if (f == 10) {
        const ParticleBurst debris = {
            kDebris, RandDown(30, 60), RandDown(-10, 60),
            {Rand(0, 359), Rand(1200, 4800), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
        };
        // The target is multiplied by 100 because debris positions are held in hundredths of a
        // pixel.
        SpawnParticles(debris, 80, tx * 100, ty * 100);
    }
    UpdateSparks(*this, kDebris, {.slot = 2, .fade = 15, .slowDen = 120});
    ResetBlend();
    // The flash falls from 96 at f = 10 to 8 at f = 21. The shake of 2 * (32 - f) / 3 goes from 14
    // at f = 10 to 0 at f = 31.
    FlashScreen(f, 10, 21, 176 - 8 * f);
    ShakeScreen(f, 10, 31, 2 * (32 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
