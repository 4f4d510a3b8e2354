// The effect shapes and layers that skills of many blocks share: the mote layer, the rising
// field (20079), the haze (20077), the rings and streaks (20082), spores, falling motes,
// rising sparks, and the shapes 20063, 20068 and 20072 of the second file's first block.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"
#include "skills/20000/EnemySkills20000.h"

// ---- the mote layer

void SpawnMotes(CSpell& s, int f, const MoteBirth& b, int originX, int originY)
{
    // Motes are born only while f lies in the window b.first to b.last, so with 0 and 39 births
    // stop after the fortieth frame and the pool only drains from then on.
    if (!InFrames(f, b.first, b.last)) return;
    // Heading 240.0 .. 300.0 degrees (270 is straight up), turn any, tilt -20.0 .. 20.0.
    const ParticleBurst burst = {
        b.pool, b.x, b.y,
        {Rand(2400, 600), b.speed, b.scale, Fixed(0), Rand(0, 3599), Rand(-200, 400), Rand(255, 200)}, 1000};
    // Positions are kept in thousandths of a pixel, which is why StepMotes divides p[1] and p[2]
    // by 1000; an origin of (400, 300) enters as (400000, 300000).
    s.SpawnParticles(burst, b.perFrame, originX * 1000, originY * 1000);
}

// Record layout follows the burst rolls: p[3] heading in tenths of a degree, p[4] speed, p[5]
// scale in thousandths, p[7] drawn angle in tenths, p[8] tilt, p[9] alpha; p[0] counts frames.
void StepMotes(CSpell& s, const ParticleGroup& pool, int image, int slowdown)
{
    // A mote shows its random turn on its first drawing and its tilt from then on.
    for (SkillParticle p : s.Live(pool)) {
        s.SetBlend(kBlendAdd, p[9]);
        s.DrawRotated(p[1] / 1000, p[2] / 1000, p[5] / 1000.0, Tenths(p[7]), image);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Tenths(p[3]), p[4]);
        // Speed is cut by integer division each frame; with slowdown 110 a speed of 1000 goes 909,
        // 826, 750.
        p[4] = p[4] * 100 / slowdown;
        // Scale shrinks the same way, 1000 to 909 to 826, so motes dwindle while they slow.
        p[5] = p[5] * 100 / 110;
        p[7] = p[8];
        // Alpha starts between 255 and 455 and loses 5 a frame, so a mote born at 255 reaches 0
        // after 51 frames.
        p[9] -= 5;
    }
}

// ---- shape 20079

namespace {

// One row per skill id drawn with shape 20079, giving its picture, births per frame and the band
// of birth heights.
struct RisingFieldLook {
    int id;
    const char* picture;
    int perFrame;
    int yFrom, yRange;  // birth y, whole pixels
    bool flash;         // a white flash rises and falls over the whole effect
};

constexpr RisingFieldLook kRisingFields[] = {
    {20079, "img1/Spell/043.png", 5, 0, 600, false},
    {20080, "img1/Spell/102.png", 5, 0, 600, true},
    {20081, "img1/Spell/103.png", 3, 440, 200, false},
    {20109, "img1/Spell/256.png", 5, 0, 600, false},
};

// Linear search by id; an id with no row gets the first row, the 20079 look.
const RisingFieldLook& FindRisingField(int id)
{
    for (const RisingFieldLook& look : kRisingFields) {
        if (look.id == id) return look;
    }
    return kRisingFields[0];
}

}  // namespace

int AnimateRisingField(CSpell& s, int f)
{
    static constexpr ParticleGroup kMotes = {0, 199};
    const RisingFieldLook& look = FindRisingField(s.id);
    // Once BeginFrame reports false the shape answers kAnimateDone and draws nothing more.
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, look.picture);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20079.wav");
    }
    // Spawned with origin (0, 0), so x and y are screen pixels: x spans 0 to 800, and for 20081 y
    // spans 440 to 640 instead of 0 to 600.
    const MoteBirth motes = {kMotes, 0, 39, look.perFrame, Rand(0, 800), Rand(look.yFrom, look.yRange),
                             Rand(400, 2400), Rand(400, 1000)};
    SpawnMotes(s, f, motes, 0, 0);
    StepMotes(s, kMotes, 0);
    if (look.flash) {
        // The flash alpha climbs 8 a frame to 272 at f = 34, then starts at 300 on f = 35 and
        // falls 8 a frame to 28 at f = 69.
        s.FlashScreen(f, 0, 34, 8 * f);
        s.FlashScreen(f, 35, 69, 580 - 8 * f);
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20077

void StepHazeAndBubbles(CSpell& s, int f, int centreY, int pictures)
{
    static constexpr ParticleGroup kBubbles = {0, 99};  // 3 alpha, 4 falling, 5 scale (hundredths), 6 image
    // Width grows 0.12 a frame, from 0.2 at f = 0 to 3.68 at f = 29, while alpha grows by 5;
    // height stays a third of width.
    const double haze = 0.2 + 0.12 * f;
    s.SetBlend(kBlendAdd, 5 * f);
    s.DrawStretched(400, centreY, haze, haze / 3, 0, 0);
    s.ResetBlend();
    if (f <= 29) {
        // At most one bubble a frame; when SpawnParticle gives back null that frame's bubble is
        // skipped.
        if (int32_t* w = s.SpawnParticle(kBubbles)) {
            const double d = Degrees(GetRand(359));
            // Radius is in hundredths of a pixel: 50 px plus a random part whose limit widens 0.36
            // px a frame, about 60 px at f = 29, around an x of 400 px.
            const int r = 5000 + GetRand(36 * f);
            w[1] = OrbitX(40000, r, d);
            w[2] = OrbitYFlat(centreY * 100, r, d);
            // Picture index runs 1 to pictures; with pictures = 1 it is always image 1, leaving
            // image 0 to the haze.
            w[6] = pictures > 1 ? 1 + GetRand(pictures - 1) : 1;
            // Scale runs 0.5 to 2.0.
            w[5] = 50 + GetRand(150);
        }
    }
    // A bubble swells in to 81 and fades out again where it was born.
    for (SkillParticle p : s.Live(kBubbles)) {
        s.SetBlend(kBlendAdd, p[3]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, p[6]);
        s.ResetBlend();
        p[0]++;
        // Alpha climbs 3 a frame until it passes 79, then p[4] flips it to falling by 3.
        p[3] += p[4] ? -3 : 3;
        if (!p[4] && p[3] > 79) p[4] = 1;
    }
}

int AnimateHaze(CSpell& s, int f)
{
    if (!s.BeginFrame(f, 80, 40)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages({"img1/Spell/211.png", "img1/Spell/084.png"});
        s.LoadSpellSound(0, "bgm1/SE/Spell/20077.wav");
    }
    // The haze and bubbles sit on the target's screen y, with one bubble picture loaded as image
    // 1.
    StepHazeAndBubbles(s, f, s.GetTargetScreenY(), 1);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20082

int AnimateRingsAndStreaks(CSpell& s, int f)
{
    struct OwnSound {
        int id;
        const char* sound;
    };
    // The last row whose id matches s.id picks the sound; any other id keeps 00511.
    static constexpr OwnSound kOwnSounds[] = {
        {20195, "bgm1/SE/Spell/00587.wav"},
        {20196, "bgm1/SE/Spell/00587.wav"},
        {20209, "bgm1/SE/Spell/00587.wav"},
    };
    const char* sound = "bgm1/SE/Spell/00511.wav";
    for (const OwnSound& own : kOwnSounds) {
        if (own.id == s.id) sound = own.sound;
    }
    return AnimateRisingRings(s, f, kRisingStreaks, sound);
}

// ---- spores

int SpawnSpores(CSpell& s, const ParticleGroup& pool, int count, const ParticleRoll& x, const ParticleRoll& y,
                const SporeRolls& r)
{
    // The rolls fill p[3] speed, p[4] heading in tenths of a degree, p[5] turn per frame, p[6]
    // scale, p[7] alpha and p[8]; AdvanceSpore relies on this order.
    const ParticleBurst burst = {pool, x, y, {r.speed, r.direction, r.turn, r.scale, r.alpha, r.extra, Fixed(0)}};
    return s.SpawnParticles(burst, count, 0, 0);
}

void AdvanceSpore(SkillParticle p)
{
    p[0]++;
    StepAlong(p[1], p[2], Tenths(p[4]), p[3]);
    // Speed drops by 100/110 each frame while the heading keeps turning by p[5], so spores curl to
    // a stop.
    p[3] = p[3] * 100 / 110;
    p[4] += p[5];
    p[6] = p[6] * 100 / 105;
    p[7] -= 5;
    // Zeroing p[0] ends the spore; one born with alpha 255 runs out after its 52nd step.
    if (p[7] < 0) p[0] = 0;
}

// The blend is left set after the loop, so callers reset it themselves, as AnimateSporeSweep does.
void StepSpores(CSpell& s, const ParticleGroup& pool, int image, double scaleDivisor)
{
    for (SkillParticle p : s.Live(pool)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / scaleDivisor, 0, image);
        AdvanceSpore(p);
    }
}

// ---- falling motes

void SpawnFallingMotes(CSpell& s, const ParticleGroup& pool, int count, const ParticleRoll& scale)
{
    // Nearly straight down (84.00 .. 96.00 degrees), 3 .. 8 px a frame, fading by 3 .. 6.
    const ParticleBurst burst = {
        pool, Rand(0, 800), Rand(0, 300),
        {Rand(8400, 1200), Rand(-60, 120), Rand(300, 500), scale, Fixed(200), RandDown(-3, 3), Fixed(0)}};
    s.SpawnParticles(burst, count, 0, 0);
}

void StepFallingMotes(CSpell& s, const ParticleGroup& pool, int image, double scaleDivisor)
{
    for (SkillParticle p : s.Live(pool)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / scaleDivisor, 0, image);
        p[0]++;
        // Heading is kept in hundredths of a degree and turns by p[4] each frame, between -0.6 and
        // 0.6 degrees, bending the fall.
        StepAlong(p[1], p[2], p[3] * kHundredthDegree, p[5]);
        p[7] += p[8];
        p[3] += p[4];
    }
}

// ---- rising sparks

void SpawnRisingSpark(CSpell& s, const RisingSparkLook& look, int x, int y)
{
    // Rolls give p[3] sideways speed, p[4] vertical speed, p[5] scale in hundredths (0.2 to 0.4),
    // p[6] angle in degrees, p[7] alpha 0 to 40 and p[8] a 0 or 1 flag.
    const ParticleBurst burst = {
        look.pool, Fixed(0), Fixed(0),
        {Rand(-100 * look.xSpeed, 200 * look.xSpeed), RandDown(0, 200), Rand(20, 20), Rand(0, 359), Rand(0, 40),
         Rand(0, 1), Fixed(0)}};
    s.SpawnParticles(burst, 1, x * 100, y * 100);
}

void StepRisingSparks(CSpell& s, const RisingSparkLook& look)
{
    for (SkillParticle p : s.Live(look.pool)) {
        // Sparks whose p[8] is 1 draw at two thirds of their alpha, so the cloud shows two
        // brightnesses.
        s.SetBlend(kBlendAdd, p[8] ? p[7] * 2 / 3 : p[7]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), look.image);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] -= 16;  // rising ever faster
        // Alpha rises by alphaStep while the age is under 20, then falls by the same step.
        p[7] += p[0] < 20 ? look.alphaStep : -look.alphaStep;
    }
}

// ---- shape 20063

namespace {

struct RingsAndBubblesLook {
    int id;
    const char* sparks;  // image 0
    const char* rings;   // image 2, also the bubbles
    const char* sound;
};

constexpr RingsAndBubblesLook kRingsAndBubbles[] = {
    {20063, "img1/Spell/020.png", "img1/Spell/016.png", "bgm1/SE/Spell/20063.wav"},
    {20064, "img1/Spell/022.png", "img1/Spell/032.png", "bgm1/SE/Spell/20064.wav"},
    {20065, "img1/Spell/245.png", "img1/Spell/027.png", "bgm1/SE/Spell/20065.wav"},
    {20066, "img1/Spell/021.png", "img1/Spell/014.png", "bgm1/SE/Spell/20066.wav"},
    {20067, "img1/Spell/259.png", "img1/Spell/053.png", "bgm1/SE/Spell/20067.wav"},
};

}  // namespace

int AnimateRingsAndBubbles(CSpell& s, int f)
{
    static constexpr RisingSparkLook kSparks = {{1000, 1499}, 3, 3, 0};
    static constexpr ParticleGroup kBubbles = {100, 999};  // 3 rise, 4 scale (600ths), 5 life
    // With no matching row the 20063 look is used; the last matching row wins.
    const RingsAndBubblesLook* look = &kRingsAndBubbles[0];
    for (const RingsAndBubblesLook& l : kRingsAndBubbles) {
        if (l.id == s.id) look = &l;
    }
    if (!s.BeginFrame(f, 60, 30)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages({look->sparks, "img1/Spell/244.png", look->rings});
        s.LoadSpellSound(0, look->sound);
    }
    // Alpha rises 12 a frame to 348 at f = 29, then 600 - 10f gives 300 at f = 30 and 0 at f = 60.
    s.SetBlend(kBlendAlpha, f <= 29 ? 12 * f : 600 - 10 * f);
    // Image 1 is a ring squashed to 0.4 height on the target line, image 2 a full ring 60 px
    // higher; both spin 3 degrees a frame.
    for (int k = 0; k < 2; k++) s.DrawTransformed(400, ty, 1.2, 0.4, Degrees(3 * f), 1);
    for (int k = 0; k < 2; k++) s.DrawTransformed(400, ty - 60, 1.2, 1.2, Degrees(3 * f), 2);
    if (f <= 29) SpawnRisingSpark(s, kSparks, 400, ty);
    StepRisingSparks(s, kSparks);
    if (f <= 30) {
        // Two close to the centre, then four over a span that widens with the frame.
        const ParticleBurst inner = {kBubbles, Rand(352, 96), RandDown(ty + 50, 240),
                                     {Rand(0, 480), Rand(30, 200), Rand(100, 100)}};
        // The outer span is 28f wide around x = 400: 260 to 540 at f = 10, -20 to 820 at f = 30.
        const ParticleBurst outer = {kBubbles, Rand(400 - 14 * f, 28 * f), RandDown(ty + 50, 200),
                                     {Rand(0, 480), Rand(30, 200), Rand(100, 100)}};
        s.SpawnParticles(inner, 2, 0, 0);
        s.SpawnParticles(outer, 4, 0, 0);
    }
    for (SkillParticle p : s.Live(kBubbles)) {
        s.SetBlend(kBlendAdd, 255);
        // Scale is in six-hundredths, so p[4] = 300 draws at 0.5.
        s.DrawRotated(p[1] / 100, p[2] / 100, p[4] / 600.0, 0, 2);
        p[0]++;
        p[2] -= p[3];
        p[3] = p[3] * 100 / 105;
        p[4] = p[4] * 100 / 110;
        // Life p[5] starts between 100 and 200 and loses 10 a frame, so a bubble lasts about 11 to
        // 21 frames.
        p[5] -= 10;
        if (p[5] < 0) p[0] = 0;
    }
    s.ResetBlend();
    // Shake strength falls from 13 at f = 0 to 0 at f = 39 by integer division.
    s.ShakeScreen(f, 0, 39, (40 - f) / 3);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20068

namespace {

// Strength functions scale w6 for the core or the halo: Whole(255) is 255, Half(255) is 127,
// FourFifths(255) is 204.
int Whole(int w6)
{
    return w6;
}

int Half(int w6)
{
    return w6 / 2;
}

int FourFifths(int w6)
{
    return w6 * 4 / 5;
}

struct HaloPuffLook {
    int id;
    const char* pictures[2];  // core, halo
    int (*haloStrength)(int w6);
};

constexpr HaloPuffLook kHaloPuffs[] = {
    {20068, {"img1/Spell/133.png", "img1/Spell/020.png"}, Half},
    {20069, {"img1/Spell/030.png", "img1/Spell/246.png"}, Half},
    {20070, {"img1/Spell/025.png", "img1/Spell/247.png"}, FourFifths},
};

}  // namespace

int AnimateHaloPuffs(CSpell& s, int f)
{
    // Unknown ids fall back to the 20068 look; the last match wins.
    const HaloPuffLook* look = &kHaloPuffs[0];
    for (const HaloPuffLook& l : kHaloPuffs) {
        if (l.id == s.id) look = &l;
    }
    // 3 speed, 4 heading, 5 size, 6 alpha, 7 alpha step, 8 fading, 9 angle; never freed.
    const MistLook puffs = {
        {{0, 99}, Rand(50, 750), RandDown(100, 200),
         {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)}},
        4, 0, 1, Whole, look->haloStrength, true};
    if (!s.BeginFrame(f, 78, 34)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20031.wav");
    }
    StepMist(s, f, puffs);
    s.ResetBlend();
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20072

namespace {

struct SporeSweepLook {
    int id;
    const char* picture;
    const char* sound;
};

constexpr SporeSweepLook kSporeSweeps[] = {
    {20072, "img1/Spell/075.png", "bgm1/SE/Spell/20072.wav"},
    {20073, "img1/Spell/053.png", "bgm1/SE/Spell/20073.wav"},
};

}  // namespace

int AnimateSporeSweep(CSpell& s, int f)
{
    static constexpr ParticleGroup kSporePool = {0, 499};
    const SporeSweepLook* look = &kSporeSweeps[0];
    for (const SporeSweepLook& l : kSporeSweeps) {
        if (l.id == s.id) look = &l;
    }
    if (!s.BeginFrame(f, 50, 15)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, look->picture);
        s.LoadSpellSound(0, look->sound);
    }
    // The births sweep from the left across the screen and leave it on the right.
    if (f <= 39) SpawnSpores(s, kSporePool, 4, RandDown(100 + 40 * f, 200), RandDown(s.GetTargetScreenY() + 80, 160));
    StepSpores(s, kSporePool, 0);
    s.ResetBlend();
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20140

namespace {

struct MotePairLook {
    int id;
    const char* pictures[2];  // the small motes, the large ones
};

constexpr MotePairLook kMotePairs[] = {
    {20140, {"img1/Spell/017.png", "img1/Spell/103.png"}},
    {20178, {"img1/Spell/053.png", "img1/Spell/043.png"}},
    {20201, {"img1/Spell/016.png", "img1/Spell/101.png"}},
};

}  // namespace

int AnimateLargeAndSmallMotes(CSpell& s, int f)
{
    static constexpr ParticleGroup kLarge = {0, 199};
    static constexpr ParticleGroup kSmall = {200, 399};
    const MotePairLook* look = &kMotePairs[0];
    for (const MotePairLook& l : kMotePairs) {
        if (l.id == s.id) look = &l;
    }
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, "bgm1/SE/Spell/00658.wav");
    }
    // The large motes in slots 0 to 199 are stepped with image 1, the second picture of the row.
    StepRisingMotes(s, f, kLarge, 1);
    // Born like the large ones, a third of their size.
    const MoteBirth small = {kSmall, 0, 39, 1, Rand(-70, 140), Rand(-140, 200), Rand(2400, 2400), Rand(300, 500)};
    SpawnMotes(s, f, small, s.GetTargetScreenX(), s.GetTargetScreenY());
    StepMotes(s, kSmall, 0);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20144

namespace {

struct MoteCloudLook {
    int id;
    int perFrame;
    ParticleRoll x, y;   // whole pixels from the target
    ParticleRoll speed;  // thousandths of a pixel a frame
    ParticleRoll scale;  // thousandths
};

constexpr MoteCloudLook kMoteClouds[] = {
    {20144, 1, Rand(-70, 140), Rand(-140, 200), Rand(2400, 2400), Rand(1000, 1500)},
    {20210, 2, Rand(-160, 320), Rand(-100, 200), Rand(400, 2400), Rand(400, 1000)},
};

}  // namespace

int AnimateMoteCloud(CSpell& s, int f)
{
    static constexpr ParticleGroup kMotes = {0, 199};
    // Ids other than 20210 get the 20144 row.
    const MoteCloudLook* look = &kMoteClouds[0];
    for (const MoteCloudLook& l : kMoteClouds) {
        if (l.id == s.id) look = &l;
    }
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, "img1/Spell/043.png");
        s.LoadSpellSound(0, "bgm1/SE/Spell/20079.wav");
    }
    // Both rows spawn during frames 0 to 39 around the target's screen position.
    const MoteBirth birth = {kMotes, 0, 39, look->perFrame, look->x, look->y, look->speed, look->scale};
    SpawnMotes(s, f, birth, s.GetTargetScreenX(), s.GetTargetScreenY());
    StepMotes(s, kMotes, 0);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20130

namespace {

struct SparkRainLook {
    int id;
    const char* pictures[2];  // the sparks, the banner
};

constexpr SparkRainLook kSparkRains[] = {
    {20130, {"img1/Spell/043.png", "img2/Spell/370.png"}},
    {20170, {"img1/Spell/103.png", "img2/Spell/371.png"}},
};

}  // namespace

int AnimateSparkRain(CSpell& s, int f)
{
    // 3 sideways speed, 4 downward speed (hundredths a frame), 5 scale (hundredths), 6 alpha,
    // 7 turn in degrees.
    static constexpr ParticleGroup kSparks = {0, 99};
    const SparkRainLook* look = &kSparkRains[0];
    for (const SparkRainLook& l : kSparkRains) {
        if (l.id == s.id) look = &l;
    }
    // The banner's width in thousandths lives in the scratch's last word, past every record.
    int32_t& bannerWidth = s.scratch[kSkillScratchWords - 1];
    if (!s.BeginFrame(f, 66, 25)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (f == 1) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20001.wav");
        s.LoadSpellSound(1, "bgm1/SE/Spell/00511.wav");
        bannerWidth = 2000;
    }
    if (f <= 39) {
        // Born ever higher above the target as the frames go by.
        const ParticleBurst spark = {kSparks, Rand(-50, 100), RandDown(-5 * f, 40),
                                     {Rand(-40, 80), Rand(0, 400), Rand(33, 66), Fixed(255), Rand(0, 359)}};
        // Two sparks a frame for forty frames, at most 80 live in the 100-slot pool.
        s.SpawnParticles(spark, 2, tx * 100, ty * 100);
    }
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 0);
        s.SetBlend(kBlendNone, 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        // Downward speed grows by 8 hundredths a frame, so sparks arc down.
        p[4] += 8;
        // Alpha falls from 255 by 10 a frame and is 5 after 25 frames.
        p[6] -= 10;
        // Spin depends on the record number: record 0 turns 1 degree a frame, record 3 turns 4.
        p[7] += p.record % 4 + 1;
    }
    s.SetBlend(kBlendAdd, 20 * f);
    // The banner is centred on the target's x at a fixed y of 200, brightening by 20 alpha a
    // frame.
    s.DrawStretched(tx, 200, bannerWidth / 1000.0, 1.0, 0, 1);
    s.SetBlend(kBlendNone, 0);
    // Width shrinks by 100/110 a frame: 2000, 1818, 1652 thousandths, so the banner narrows from
    // twice its size.
    bannerWidth = bannerWidth * 100 / 110;
    s.PlaySoundAt(f, 1);
    s.PlaySoundAt(f, 1, 1);
    return s.ImpactReached(f);
}
