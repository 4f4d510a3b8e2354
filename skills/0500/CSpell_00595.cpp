// Nether on one foe, frightening it and lowering its attack and agility: a vast shape closes on
// the target among swirls and rising rockets, then bursts into rays and shards.
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kShards = {0, 99};        // as UpdateSparks
constexpr ParticleGroup kRays = {100, 199};
constexpr ParticleGroup kRockets = {200, 299};    // 3 heading (tenths), 4 speed, 5 size (66ths), 6 turn
constexpr ParticleGroup kTrails = {300, 999};     // as StepShard, the size in 660ths
constexpr ParticleGroup kSwirls = {1000, 1199};   // 1, 2 pixels, 3 size, 4, 5 proportions, 6 amount, 7 its step,
                                                  // 8 the size's step, 9 angle (degrees)

constexpr ParticleBurst kSwirlRolls = {
    kSwirls, Fixed(0), Fixed(0),
    {Rand(800, 200), Rand(10, 90), Rand(10, 90), Rand(250, 150), RandDown(-8, 10), RandDown(-70, 1), Rand(0, 359)},
    1,
};

// On the own side entry 4 becomes 16000 at chance 100, and the amounts already in entries 10 and
// 14 drop by 18.
void Frighten(CSpell& s)
{
    s.effects[4].amount = 16000;
    s.effects[4].chance = 100;
    for (int entry : {10, 14}) {
        s.effects[entry].amount -= 18;
        s.effects[entry].chance = 100;
    }
}

// As Frighten, but entries 10 and 14 drop by 24.
void FoeFrighten(CSpell& s)
{
    s.effects[4].amount = 16000;
    s.effects[4].chance = 100;
    for (int entry : {10, 14}) {
        s.effects[entry].amount -= 24;
        s.effects[entry].chance = 100;
    }
}

}  // namespace

CSpell_00595::CSpell_00595(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Frighten, .foeEntries = FoeFrighten});
}

int CSpell_00595::Animate(int f)
{
    if (!BeginFrame(f, 80, 36)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    // Images and sound load on frame 1 here, not frame 0.
    if (f == 1) {
        LoadSpellImages({"img2/Spell/318.png", "img1/Spell/159.png", "img1/Spell/114.png", "img2/Spell/366.png",
                         "img2/Spell/367.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00595.wav");
    }
    // The closing shape is one sprite whose scale falls from 35 at frame 0 to 1 at frame 34, the
    // frame before the burst.
    if (f <= 34) AddSprite(255, tx, ty - 40, 35 - f, 0, 2);
    if (f == 35) {
        const ParticleBurst rays = {
            kRays, Fixed(tx), Fixed(ty - 40),
            {Rand(100, 200), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-12, 6), Fixed(0), Fixed(0)},
            1,
        };
        // 32 rays start where the shape stood, on frame 35, the first frame without it.
        SpawnParticles(rays, 32, 0, 0);
    }
    UpdateRays(*this, kRays, 3, kRaysNeverFreed);
    if (f == 35) {
        const ParticleBurst shards = {
            kShards, RandDown(tx + 30, 60), RandDown(ty - 10, 60),
            {Rand(0, 359), Rand(1200, 4800), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
        };
        // 80 shards scatter round the target on the same frame.
        SpawnParticles(shards, 80, 0, 0);
    }
    UpdateSparks(*this, kShards, {.slot = 4, .fade = 15, .slowDen = 120});
    // Two swirls every second frame through 28: fifteen bursts, thirty swirls, placed relative to
    // the target.
    if (f <= 28 && f % 2 == 0) SpawnParticles(kSwirlRolls, 2, tx, ty);
    for (SkillParticle p : Live(kSwirls)) {
        const double size = p[3] / 100.0;
        // Swirls fade in with the frame: at frame 15 a swirl shows a quarter of its amount
        // (15/60), at 29 just under half, and from 30 all of it.
        SetBlend(kBlendAdd, f <= 29 ? f * p[6] / 60 : p[6]);
        DrawStretched(p[1], p[2], size * p[4] / 100, size * p[5] / 100, Degrees(p[9]), 0);
        ResetBlend();
        p[0]++;
        p[6] += p[7];
        p[3] += p[8];
        // A swirl is freed once its size, stepped by word 8, falls below 0.
        if (p[3] < 0) p[0] = 0;
    }
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kRockets)) {
            // Rockets start anywhere across 800 pixels, stored in hundredths, at height 700.
            p[1] = GetRand(800) * 100;
            p[2] = 70000;
            p[4] = GetRand(400) + 400;
            p[5] = GetRand(40) + 20;
            // Up and to the right, or up and to the left, curving back.
            if (GetRand(1) == 0) {
                // Heading 270 degrees plus up to 24, turning back by a negative step of 5 or more
                // tenths a frame; the other branch mirrors both.
                p[3] = 2700 + GetRand(240);
                p[6] = -5 - GetRand(10);
            } else {
                p[3] = 2700 - GetRand(240);
                p[6] = GetRand(10) + 5;
            }
        }
    }
    for (SkillParticle p : Live(kRockets)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 66.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[6];
        // Speed gains 3 then 10 percent a frame, e.g. 400 becomes 443, then 490.
        p[4] = (p[4] + 3) * 110 / 100;
        // Trails come off on even ages only.
        if (p[0] % 2 != 0) continue;
        if (int32_t* t = SpawnParticle(kTrails)) {
            t[1] = p[1];
            t[2] = p[2];
            t[3] = GetRand(800) + 400;
            t[4] = GetRand(3599);
            t[5] = 32 - GetRand(64);
            // Negative on the early frames; passed on as it stands.
            t[6] = 12 * f + GetRand(200) - 190;
            t[7] = GetRand(120) + 200;
        }
    }
    for (SkillParticle p : Live(kTrails)) {
        // Each trail is drawn twice: a third of its amount alpha-blended, two thirds added.
        AlphaSprite(p[7] / 3, p[1] / 100, p[2] / 100, p[6] / 660.0, 0, 1);
        AddSprite(p[7] * 2 / 3, p[1] / 100, p[2] / 100, p[6] / 660.0, 0, 1);
        StepShard(p);
    }
    FlashScreen(f, 35, 44, 100 - 10 * (f - 35));
    ShakeScreen(f, 35, 59, 60 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
