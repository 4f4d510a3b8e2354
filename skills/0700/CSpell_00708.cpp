// Nether over the whole foe side that may kill outright: motes drift up through the dark, wisps
// fly from the middle of the field, and at the impact rays and a halo break out under a violet
// glow.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kWisps = {0, 499};
constexpr ParticleGroup kMotes = {500, 699};
constexpr ParticleGroup kRays = {700, 799};
constexpr ParticleGroup kHalo = {1000, 1199};

void AddDeathChance(CSpell& s)
{
    // The last argument rises by five per level: level 1 gives 108.
    s.AddEffect(6, 1000, 0, 5 * s.level + 103);
}

}  // namespace

CSpell_00708::CSpell_00708(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddDeathChance});
}

int CSpell_00708::Animate(int f)
{
    if (!BeginFrame(f, 120, 70)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/154.png", "img1/Spell/254.png",
                         "img1/Spell/164.png", "img2/Spell/318.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00708.wav");
    }
    SetBlend(kBlendAdd, 550 - 5 * f);
    DrawStretched(400, 240, f < 10 ? 0.1 * f : 1.0, 1.0, 0, 2);
    ResetBlend();
    if (f >= 50) {
        for (int i = 0; i < 5; i++) {
            SetBlend(kBlendAdd, 800 - 8 * f);
            // Five copies turned 36 degrees apart fan out evenly; their amount is 400 at frame 50
            // and reaches 0 at frame 100.
            DrawStretched(400, 280, 4.0, 5 - 0.1 * (f - 50), Degrees(36 * i), 3);
            ResetBlend();
        }
    }
    // The ray fan is spawned once, at frame 50, but it is updated on every frame.
    if (f == 50) SpawnRayFan(*this, kRays);
    UpdateRayFan(*this, kRays, 4);
    // Wisps are spawned at frames 0, 6, 12, 18, 24 and 30, which is six times.
    if (f <= 30 && f % 6 == 0) SpawnWisps(*this, kWisps, f);
    UpdateWisps(*this, kWisps, false);
    if (f <= 79) {
        for (int n = 0; n < 5; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            // Motes are placed in thousandths of a pixel across the 800 by 600 field.
            p[1] = GetRand(800) * 1000;
            p[2] = GetRand(600) * 1000;
            RollDriftingMote(p, Rand(400, 2400), Rand(400, 1000));
        }
    }
    UpdateDriftingMotes(*this, kMotes, -1, 102, 32);
    // A halo is spawned every other frame from 50 to 88, which gives 20, centred where the rays
    // are drawn.
    if (InFrames(f, 50, 88) && f % 2 == 0) SpawnWideningBurst(*this, kHalo, 400, 280);
    UpdateWideningBursts(*this, kHalo, f, 5, 0);
    // The violet flash is 160 at frame 50 and 4 at frame 89.
    FlashScreen(f, 50, 89, 360 - 4 * f, GetColor(150, 50, 255));
    ShakeScreen(f, 50, 109, (110 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
