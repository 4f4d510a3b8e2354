// The bodies the classes of this block share: the swelling swirl (20112, 20113), the dawn crest
// (20118, 20119) and the discs with rising pillars (20107, 20116).
#include <algorithm>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// A swirl's radius grows by 16 % a frame and would pass 32 bits while the record lives; it is
// held far past the edge of the screen, where even the largest swirl is out of sight.
constexpr int64_t kSwirlRadiusHeld = 1000000;
// A beam's height about doubles every frame; once it is this tall (a y-scale of 2000) it
// reaches past the top and the bottom of the screen on any picture.
constexpr int64_t kBeamHeightHeld = 2000000;

// Pairs a skill id with the six pictures AnimateSwellingSwirl loads at frame 1; their order fixes
// the image numbers, as 4 and 5 for the swirl, 3 and 2 for the wave and glow.
struct SwirlLook {
    int id;
    const char* pictures[6];
};

constexpr SwirlLook kSwirls[] = {
    {20112, {"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png", "img1/Spell/114.png",
             "img1/Spell/026.png", "img1/Spell/027.png"}},
    {20113, {"img1/Spell/180.png", "img1/Spell/188.png", "img1/Spell/159.png", "img1/Spell/105.png",
             "img1/Spell/026.png", "img1/Spell/016.png"}},
};

// Per-skill look of the dawn crest; tint is the RGB given to SetDrawBright for the one tinted
// layer.
struct DawnLook {
    int id;
    const char* pictures[7];
    const char* sound;
    int tint[3];
};

constexpr DawnLook kDawns[] = {
    {20118, {"img1/Spell/263.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/146.png",
             "img1/Spell/196.png", "img1/Spell/102.png", "img1/Spell/014.png"},
     "bgm2/SE/Spell/20118.wav", {128, 255, 128}},
    {20119, {"img1/Spell/225.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/060.png",
             "img1/Spell/195.png", "img1/Spell/103.png", "img1/Spell/017.png"},
     "bgm2/SE/Spell/20119.wav", {128, 128, 255}},
};

// Per-skill look of the discs with pillars; pillarImage is drawn for both the pillars and their
// trail sparks.
struct PillarLook {
    int id;
    const char* pictures[4];
    bool motesFirst;       // the motes drawn before the pillars, blended instead of added
    int pillarImage;
    int pillarDivisor;     // the pillars' scale is read over this (hundredths or more)
    int sparkDivisor;      // the trail sparks' over this (thousandths or more)
    // The motes' scale word p[5] is read over this.
    int moteDivisor;
};

constexpr PillarLook kPillarLooks[] = {
    {20107, {"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png", "img1/Spell/027.png"}, false, 3, 100, 1000,
     1000},
    {20116, {"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png", "img1/Spell/150.png"}, true, 1, 66, 660, 500},
};

// Linear search by id; an id not in the table quietly takes the first entry's look instead of
// failing.
template <typename Look, int N>
const Look& FindLook(const Look (&looks)[N], int id)
{
    for (const Look& look : looks) {
        if (look.id == id) return look;
    }
    return looks[0];
}

}  // namespace

// ---- shape 20112

int AnimateSwellingSwirl(CSpell& s, int f)
{
    static constexpr ParticleGroup kSwirl = {100, 199};  // 3 radius, 4 growth (hundredths), 5 angle, 6 turn, 7 size, 8 fall (thousandths)
    const SwirlLook& look = FindLook(kSwirls, s.id);
    if (!s.BeginFrame(f, 90, 54)) return kAnimateDone;
    s.DarkenScreen(f, 150);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20105.wav");
    }
    StepWaveAndGlow(s, f, 3, 2);
    StepRays(s, f, 47, 0);
    // Four swirl pieces are born each frame through frame 35.
    if (f <= 35) {
        static constexpr ParticleBurst kTurn = {
            kSwirl, Fixed(0), Fixed(0),
            {Rand(100, 100), Rand(66, 66), Rand(0, 359), Rand(-4, 8), Rand(50, 50), RandDown(0, 10), Fixed(0)}, 1};
        s.SpawnParticles(kTurn, 4, 0, 0);
    }
    for (SkillParticle p : s.Live(kSwirl)) {
        const double angle = Degrees(p[5]);
        // Centres are in hundredths, so 40000 and 30000 put the orbit's middle at pixel (400,
        // 300).
        const int x = OrbitX(40000, p[3], angle) / 100;
        const int y = OrbitY(30000, p[3], angle) / 100;
        s.SetBlend(kBlendAlpha, 255);
        s.DrawRotated(x, y, p[7] / 1000.0, 0, 4);
        s.DrawRotated(x, y, p[7] * 0.8 / 1000.0, 0, 5);
        p[0]++;
        // The radius adds its growth, is scaled by 116/100 and is held at kSwirlRadiusHeld; for
        // example 100 plus 66 becomes about 192.
        p[3] = GrowHeld(p[3] + p[4], 116, 100, kSwirlRadiusHeld);
        // The size grows 12 % and is capped at 3000 before the fall is added, so the fall decides
        // its fate: with -10, 50 goes 46, 41, 35, 29, 22, 14, 5, -5 and is freed below; with 0 it
        // climbs to 3000 and stays.
        p[7] = std::min(p[7] * 112 / 100, 3000) + p[8];
        p[5] += p[6];
        if (p[7] < 0) p[0] = 0;
    }
    s.ResetBlend();
    s.ShakeScreen(f, 0, 49, (50 - f) / 3);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the dawn crest of 20118 and 20119

int AnimateDawnCrest(CSpell& s, int f)
{
    // The three pools are disjoint ranges, so each layer steps only its own particles.
    static constexpr ParticleGroup kRisingMotes = {100, 499};
    static constexpr ParticleGroup kBeams = {1200, 1499};  // 3 width, 4 height (thousandths), 5 alpha, 6 drift
    static constexpr ParticleGroup kFieldMotes = {1500, 1999};
    const DawnLook& look = FindLook(kDawns, s.id);
    if (!s.BeginFrame(f, 120, 90)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    // One 3-degree-a-frame turn is shared by the layers; the third spins against it.
    const double turn = Degrees(3 * f);
    s.DarkenScreen(f, 128);
    if (f == 0) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
    }
    // Caps an alpha at 200, through s.system when there is one and std::min otherwise; frame 25
    // asks for 250 and gets 200.
    auto upTo200 = [&](int amount) { return s.system ? s.system->Min(amount, 200) : std::min(amount, 200); };
    if (f <= 99) {
        // Rises 10 a frame to 200 by frame 20, holds through 79, then 600 - 5f falls from 200 at
        // frame 80 to 105 at 99.
        s.SetBlend(kBlendAlpha, f <= 79 ? upTo200(10 * f) : 600 - 5 * f);
        SetDrawBright(look.tint[0], look.tint[1], look.tint[2]);
        s.DrawTransformed(400, ty, 2.5, 5 / 6.0, turn, 1);
        // Restored to white so every later draw is untinted.
        SetDrawBright(255, 255, 255);
        // 680 - 6f joins the cap at frame 80 (200) and reaches 86 at frame 99.
        s.SetBlend(kBlendAdd, f <= 79 ? upTo200(10 * f) : 680 - 6 * f);
        s.DrawTransformed(400, ty, 2, 17 / 30.0, turn, 0);
        s.DrawTransformed(400, ty - 25, 2.8, 19 / 30.0, -turn, 0);
        // The rising motes are gone when the second flash begins.
        SpawnMotes(s, f, {kRisingMotes, 40, 99, 1, Rand(0, 800), Rand(-100, 200), Rand(2400, 2400), Rand(1000, 1500)}, 0,
                   ty);
        StepMotes(s, kRisingMotes, 5, 104);
    }
    if (InFrames(f, 10, 99)) {
        s.SetBlend(kBlendAlpha, 4 * f - 40);
        // Sinks from ty - 140 at frame 10 to ty - 101 at 49 and then rests at ty - 100, fading in
        // from alpha 0 at frame 10.
        s.DrawRotated(400, f <= 49 ? ty + f - 150 : ty - 100, 0.6, turn, 2);
        s.DrawRotated(400, ty - f - 60, 1, 0, 3);
    }
    if (InFrames(f, 40, 99)) {
        // Starts from alpha 0 at frame 40 and gains 12 a frame.
        s.SetBlend(kBlendAdd, 12 * f - 480);
        s.DrawRotated(400, 800, 3 + 0.12 * (f - 40), 0, 4);
    }
    // A beam every other frame through frame 50.
    if (f <= 50 && f % 2 == 0) {
        static constexpr ParticleBurst kBeam = {
            kBeams, Rand(0, 800), Fixed(300), {Rand(60, 80), Fixed(10000), Rand(100, 300), Rand(-160, 320)}};
        s.SpawnParticles(kBeam, 1, 0, 0);
    }
    for (SkillParticle p : s.Live(kBeams)) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[4] / 1000.0, 0, 6);
        p[0]++;
        // Width loses 4 a frame; a width of 60 turns negative on the 16th step and the beam is
        // freed.
        p[3] -= 4;
        p[5] -= 10;
        // Height adds about 100/94 of itself, roughly doubling (10000 becomes 20638); the sum is
        // formed in 64 bits and held at kBeamHeightHeld so the 32-bit word cannot wrap.
        p[4] = HoldGrowth(p[4] + int64_t(p[4]) * 100 / 94, kBeamHeightHeld);
        p[2] += p[6];
        if (p[3] < 0) p[0] = 0;
    }
    SpawnMotes(s, f, {kFieldMotes, 0, 39, 5, Rand(0, 800), Rand(0, 600), Rand(400, 2400), Rand(400, 1000)}, 0, 0);
    StepMotes(s, kFieldMotes, 5);
    s.ResetBlend();
    // The first flash climbs from 0 at frame 85 to 140 at 99; the second starts at 300 on frame
    // 100 and loses 15 a frame.
    s.FlashScreen(f, 85, 99, 10 * (f - 85));
    s.FlashScreen(f, 100, 119, 300 - 15 * (f - 100));
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the discs with rising pillars of 20107 and 20116

int AnimateDiscsAndPillars(CSpell& s, int f)
{
    // Disjoint pool ranges; the spark streams use 1000 to 1499.
    static constexpr ParticleGroup kMotes = {0, 199};
    // 3 speed (hundredths), 4 direction, 5 turn (tenths), 6 scale (hundredths).
    static constexpr ParticleGroup kPillars = {200, 299};
    // Spores: 3 speed, 4 direction, 5 turn, 6 scale, 7 alpha.
    static constexpr ParticleGroup kTrailSparks = {300, 999};
    static constexpr RisingSparkLook kStreams = {{1000, 1499}, 2, 2, 0};
    const PillarLook& look = FindLook(kPillarLooks, s.id);
    if (!s.BeginFrame(f, 90, 45)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    const double turn = Degrees(3 * f);
    // 8f climbs to 392 at frame 49, then 855 - 12f gives 255 at frame 50 and goes below zero after
    // frame 71.
    const int fade = f <= 49 ? 8 * f : 855 - 12 * f;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20107.wav");
    }
    // Both discs keep a height a third of their width, so they lie flat as ellipses.
    const double wide = 3 + 0.08 * f;
    s.SetBlend(kBlendAlpha, fade);
    s.DrawTransformed(400, ty + 24, wide, wide / 3, turn, 1);
    const double narrow = 1.2 + 0.006 * f;
    s.SetBlend(kBlendAdd, fade);
    s.DrawTransformed(400, ty, narrow, narrow / 3, turn, 2);
    // 12f up to 348 at frame 29, then 600 - 10f from 300 at frame 30 to zero at 60.
    s.SetBlend(kBlendAlpha, f <= 29 ? 12 * f : 600 - 10 * f);
    for (int k = 0; k < 2; k++) s.DrawTransformed(400, ty - 60, 1.2, 1.2, turn, 1);

    // Mote positions are in thousandths; the lambda is called before the pillars or after the
    // streams by motesFirst, which decides which layers the motes cover.
    auto motes = [&] {
        const MoteBirth birth = {kMotes, 0, 39, 1, Rand(-70, 140), Rand(-140, 200), Rand(2400, 2400), Rand(300, 500)};
        SpawnMotes(s, f, birth, s.GetTargetScreenX(), ty);
        for (SkillParticle p : s.Live(kMotes)) {
            s.SetBlend(look.motesFirst ? kBlendAlpha : kBlendAdd, p[9]);
            s.DrawRotated(p[1] / 1000, p[2] / 1000, p[5] / double(look.moteDivisor), Tenths(p[7]), 3);
            p[0]++;
            StepAlong(p[1], p[2], Tenths(p[3]), p[4]);
            p[4] = p[4] * 100 / 102;
            p[5] = p[5] * 100 / 110;
            // The angle is set to p[8] each frame, not turned by it.
            p[7] = p[8];
            p[9] -= 5;
        }
    };
    if (look.motesFirst) motes();
    if (f <= 30 && f % 2 == 0) {
        // A null return (pool full) just skips this frame's pillar.
        if (int32_t* w = s.SpawnParticle(kPillars)) {
            // GetRand(n) gives 0 to n, so x spans 0 to 800 pixels in hundredths and y starts at
            // 700 pixels.
            w[1] = GetRand(800) * 100;
            w[2] = 70000;
            w[3] = 400 + GetRand(400);
            w[6] = 20 + GetRand(40);
            // Half lean in from the left and curve up, half from the right.
            if (GetRand(1) == 0) {
                // Directions are tenths of a degree: 246 to 270 degrees turning up to 1.5 degrees
                // a frame one way, or 270 to 294 turning the other way.
                w[4] = 2460 + GetRand(240);
                w[5] = 5 + GetRand(10);
            } else {
                w[4] = 2700 + GetRand(240);
                w[5] = -5 - GetRand(10);
            }
        }
    }
    for (SkillParticle p : s.Live(kPillars)) {
        s.SetBlend(kBlendAdd, 255);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / double(look.pillarDivisor), 0, look.pillarImage);
        p[0]++;
        StepAlong(p[1], p[2], Tenths(p[4]), p[3]);
        p[4] += p[5];
        // Speed gains 3 then 10 %: 400 becomes 443.
        p[3] = (p[3] + 3) * 110 / 100;
        // Trail sparks are shed only on even ages.
        if (p[0] % 2 != 0) continue;
        // The trail sparks shed later start larger; some of the first are born below 0.
        const ParticleBurst trail = {
            kTrailSparks, Fixed(0), Fixed(0),
            {Rand(400, 800), Rand(0, 3599), Rand(-32, 64), Rand(12 * f - 190, 200), Rand(200, 120), Fixed(0), Fixed(0)}};
        s.SpawnParticles(trail, 1, p[1], p[2]);
    }
    for (SkillParticle p : s.Live(kTrailSparks)) {
        const double scale = p[6] / double(look.sparkDivisor);
        // Each spark is drawn twice, alpha at a third and added at two thirds of its alpha.
        s.SetBlend(kBlendAlpha, p[7] / 3);
        s.DrawRotated(p[1] / 100, p[2] / 100, scale, 0, look.pillarImage);
        s.SetBlend(kBlendAdd, p[7] * 2 / 3);
        s.DrawRotated(p[1] / 100, p[2] / 100, scale, 0, look.pillarImage);
        AdvanceSpore(p);
    }
    // New streams stop after frame 29, but stepping goes on so the ones born keep moving.
    if (f <= 29) SpawnRisingSpark(s, kStreams, 400, ty - 50);
    StepRisingSparks(s, kStreams);
    if (!look.motesFirst) motes();
    s.ResetBlend();
    s.ShakeScreen(f, 0, 49, 10);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- layers several classes draw

void StepShards(CSpell& s, const ParticleGroup& pool, int image)
{
    // Words: 3 width, 4 its growth, 5 height, 6 its growth (thousandths), 7 angle, 8 alpha, 9
    // fade; a shard is freed once its height or alpha goes negative.
    for (SkillParticle p : s.Live(pool)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), image);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= p[9];
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
}

// The wave's scale equals the frame number with alpha 30f; the glow grows 0.4 a frame, alpha 30f
// to frame 29, then 555 - 10f from 255 at 30 to zero after 55.
void StepWaveAndGlow(CSpell& s, int f, int waveImage, int glowImage)
{
    s.SetBlend(kBlendAdd, 30 * f);
    s.DrawRotated(400, 280, f, 0, waveImage);
    s.SetBlend(kBlendAlpha, f <= 29 ? 30 * f : 555 - 10 * f);
    s.DrawRotated(400, 280, 0.4 * f, 0, glowImage);
}

void StepRays(CSpell& s, int f, int lastFrame, int firstImage)
{
    // Fixed to pool 0 to 99, so a caller must keep its other particles out of that range, as
    // AnimateSwellingSwirl does with 100 to 199.
    static constexpr ParticleGroup kRays = {0, 99};
    if (f <= lastFrame) {
        const ParticleBurst ray = {
            kRays, Fixed(0), Fixed(0),
            {Fixed(100), Rand(70, 120), Rand(0, 359), Rand(firstImage, 1), Rand(300, 160), Fixed(0), Fixed(0)}, 1};
        s.SpawnParticles(ray, 1, 400, 280);
    }
    // Never freed: a spent ray stays invisible.
    for (SkillParticle p : s.Live(kRays)) {
        // Drawn at a quarter of p[7], which loses 16 a frame.
        s.SetBlend(kBlendAdd, p[7] / 4);
        s.DrawRotated(400, 280, p[3] / 1000.0, Degrees(p[5]), p[6]);
        p[0]++;
        p[3] += p[4];
        p[7] -= 16;
    }
}

// Heading in degrees turns by p[9] each frame while speed decays by 100/113; with freeWhenFaded
// false a spent spark keeps its slot.
void StepDriftingSparks(CSpell& s, const ParticleGroup& pool, int image, int fade, bool freeWhenFaded)
{
    for (SkillParticle p : s.Live(pool)) {
        s.SetBlend(kBlendAdd, p[8]);
        for (int k = 0; k < 2; k++) s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 1000.0, Degrees(p[7]), image);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[8] -= fade;
        p[3] += p[9];
        p[4] = p[4] * 100 / 113;
        if (freeWhenFaded && p[8] < 0) p[0] = 0;
    }
}
