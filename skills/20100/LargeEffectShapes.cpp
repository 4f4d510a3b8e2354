// The three largest shapes that enemy skills of several blocks share: slashes and rings (20111),
// a pillar with needles and blooms (20121) and a rain of meteors (20122).
#include <cmath>
#include <cstring>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

// ---- shape 20111

int AnimateSlashes(CSpell& s, int f)
{
    // Records of twenty words; 1, 2 position (hundredths), 3, 4 x scale and its growth, 5, 6 y
    // scale and its shrink (hundredths), 7 turn.
    static constexpr ParticleGroup kSlashes = {0, 99, 20};
    // Whole pixels at the centre; 3 scale, 4 its growth (hundredths), 5 turn, 6 spin, 7 alpha, 8 image.
    static constexpr ParticleGroup kRings = {2000, 2099};
    // A false result from BeginFrame ends the shape at once with kAnimateDone, and nothing below
    // runs for that frame.
    if (!s.BeginFrame(f, 60, 30)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    // Frame 0 is the only frame that loads anything, so the image slots and sound 0 used on later
    // frames must all be filled here.
    if (f == 0) {
        // Image 0 is loaded with the rest and never drawn.
        s.LoadSpellImages({"img1/Spell/051.png", "img1/Spell/073.png", "img1/Spell/180.png", "img1/Spell/186.png"});
        s.LoadSpellSound(0, "bgm2/SE/Spell/20111.wav");
    }
    // Two slashes are added on each of frames 0 to 39, so up to 80 slashes in all. The origin is
    // 0, 0, so the rolled positions stand alone.
    if (f <= 39) {
        static constexpr ParticleBurst kSlash = {
            kSlashes, Rand(60, 680), Rand(40, 520),
            {Rand(10, 8), Rand(10, 10), Rand(100, 50), Rand(8, 8), Rand(0, 359), Fixed(0), Fixed(0)}};
        s.SpawnParticles(kSlash, 2, 0, 0);
    }
    // A slash stops showing once its height has shrunk below 0.
    for (SkillParticle p : s.Live(kSlashes)) {
        s.SetBlend(kBlendAdd, 255);
        // The height in word 5 sinks by word 6 each frame. For example, a height of 100 with a
        // shrink of 10 is drawn 11 times (100, 90, ... 0) and then stays hidden.
        if (p[5] >= 0) {
            // Drawing the same slash twice at one spot under additive blending doubles its
            // brightness. Positions are kept in hundredths, so they are divided by 100 to get
            // pixels.
            for (int k = 0; k < 2; k++) s.DrawStretched(p[1] / 100, p[2] / 100, p[3] / 100.0, p[5] / 100.0, Degrees(p[7]), 1);
        }
        p[0]++;
        // The width keeps growing while the height shrinks, so a slash flattens into a widening
        // streak before it vanishes.
        p[3] += p[4];
        p[5] -= p[6];
    }
    // A ring is added on each even frame from 0 to 28, which gives 15 rings.
    if (f <= 28 && f % 2 == 0) {
        static constexpr ParticleBurst kRing = {
            kRings, Fixed(0), Fixed(0),
            {Fixed(1), Rand(30, 20), Rand(0, 359), Rand(-4, 8), Rand(0, 32), Rand(2, 1), Fixed(0)}, 1};
        // Rings are spawned and drawn at the fixed point 400, 300 rather than at the target. Their
        // position words are never read.
        s.SpawnParticles(kRing, 1, 400, 300);
    }
    for (SkillParticle p : s.Live(kRings)) {
        s.SetBlend(kBlendAdd, p[7]);
        // The scale is word 3 in hundredths. It starts at 1 (0.01), and with a growth of 40 it
        // reaches 801 (8.01) after 20 frames.
        s.DrawSteady(400, 300, p[3] / 100.0, Degrees(p[5]), p[8]);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        // The alpha climbs by 3 each frame, so a ring that starts at 10 reaches 100 on its 30th
        // step.
        p[7] += 3;
    }
    s.ResetBlend();
    // The strength passed cycles through 100, 90, 80, 70 and 60 every five frames, which makes the
    // flash flicker.
    s.FlashScreen(f, 0, 49, 100 - 10 * (f % 5));
    // The strength passed falls from 25 at frame 0 to 0 at frame 49, through integer halving.
    s.ShakeScreen(f, 0, 49, (50 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20121

int AnimatePillarAndNeedles(CSpell& s, int f)
{
    // This is close to pi/2 and is passed where the other calls pass Degrees(...).
    static constexpr double kQuarterTurn = 1.5707961;
    static constexpr ParticleGroup kBlooms = {0, 199};    // whole pixels; 3 growth, 4 rise, 5, 6 factors, 7 alpha, 8 fall, 9 turn
    static constexpr ParticleGroup kGlows = {200, 399};   // 3 heading, 4 speed, 5 size, 6 growth, 7 alpha, 8 falling
    static constexpr ParticleGroup kNeedles = {400, 999}; // 3 heading, 4 speed, 5 size
    if (!s.BeginFrame(f, 80, 45)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages({"img2/Spell/319.png", "img1/Spell/053.png", "img1/Spell/014.png", "img1/Spell/239.png"});
        s.LoadSpellSound(0, "bgm2/SE/Spell/20121.wav");
    }
    if (f >= 45) {
        // The pillar's alpha is 600 at frame 45 and 0 at frame 75, while its height factor falls
        // from 10 to about 0.1 over the same frames.
        s.SetBlend(kBlendAdd, 1500 - 20 * f);
        s.DrawStretched(tx, ty - 40, 2.0, 10 - 0.33 * (f - 45), kQuarterTurn, 3);
        s.ResetBlend();
    }
    if (f <= 35) {
        const ParticleBurst glow = {kGlows, Rand(-6000, 12000), Rand(-6000, 12000),
                                    {Rand(0, 359), Rand(50, 150), Rand(100, 100), Rand(10, 10)}, 1};
        // The origin is given in hundredths (tx * 100) to match the glow's position words.
        s.SpawnParticles(glow, 1, tx * 100, ty * 100);
    }
    // A glow brightens by 40 to a peak of 280, then fades by 10.
    for (SkillParticle p : s.Live(kGlows)) {
        s.SetBlend(kBlendAdd, p[7]);
        // A size of 300 draws at scale 1. Words 5 and 6 keep the glow round while it grows.
        s.DrawStretched(p[1] / 100, p[2] / 100, p[5] / 300.0, p[5] / 300.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[7] += p[8] ? -10 : 40;
        // The falling flag is set only after the step that crosses 254, and it is never cleared.
        // Each glow therefore brightens once and then fades for the rest of its life.
        if (!p[8] && p[7] > 254) p[8] = 1;
    }
    if (f <= 29) {
        for (int n = 0; n < 6; n++) {
            int32_t* w = s.SpawnParticle(kNeedles);
            // A null record means the needle group has no room left, so this frame stops adding
            // needles.
            if (!w) break;
            // The angle of the circle is a whole number taken as radians.
            const int t = GetRand(359);
            // Each needle starts on a circle of radius 600 pixels around the target.
            const int x = static_cast<int>(tx + std::cos(t) * 600);
            const int y = static_cast<int>(ty + std::sin(t) * 600);
            w[1] = x * 100;
            w[2] = y * 100;
            // atan2 of the offset back to the target, turned into degrees, makes every needle fly
            // inward toward the target.
            w[3] = static_cast<int>(std::atan2(ty - y, tx - x) * 180 / 3.14159265);
            w[4] = 3000;
            w[5] = 80 + GetRand(80);
        }
    }
    for (SkillParticle p : s.Live(kNeedles)) {
        // Subtractive blending makes the needles darken the screen instead of lighting it.
        s.SetBlend(kBlendSubtract, 500);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 200.0, Degrees(p[3]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] -= 6;
        // The size shrinks by 6 each frame. A needle of size 80 is drawn 14 times (80 down to 2);
        // after that its word 0 is set to 0.
        if (p[5] < 1) p[0] = 0;
    }
    if (f <= 42 && f % 2 == 0) {
        const ParticleBurst bloom = {kBlooms, Fixed(0), Fixed(0),
                                     {Fixed(0), Rand(10, 30), Rand(10, 90), Rand(10, 90), Rand(250, 150), Rand(8, 10),
                                      Rand(0, 359)},
                                     1};
        // Blooms take their origin in whole pixels, unlike glows and needles, because their
        // position words are drawn without dividing by 100.
        s.SpawnParticles(bloom, 1, tx, ty);
    }
    for (SkillParticle p : s.Live(kBlooms)) {
        s.SetBlend(kBlendAdd, p[7]);
        // Both scales multiply the growing size in word 3 by a per-bloom factor in hundredths. For
        // example, a size of 60 with a factor of 50 draws at 0.3.
        s.DrawStretched(p[1], p[2], p[3] * p[5] / 10000.0, p[3] * p[6] / 10000.0, Degrees(p[9]), 0);
        p[0]++;
        // The alpha falls by word 8 each frame. Nothing frees a bloom here, so it lingers as long
        // as its record stays live.
        p[7] -= p[8];
        p[3] += p[4];
    }
    s.ResetBlend();
    if (f <= 29) {
        // The shake grows with the frame, from 0 at frame 0 to 14 at frame 29, and a fixed 15 then
        // takes over.
        s.SetShake(f / 2);
    } else {
        s.ShakeScreen(f, 30, 44, 15);
    }
    // The flash strength is 270 at frame 45 and 18 at frame 59.
    s.FlashScreen(f, 45, 59, 1080 - 18 * f);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20122

int AnimateMeteorRain(CSpell& s, int f)
{
    static constexpr double kQuarterTurn = 1.5707961;
    // Sparks of both acts: 1, 2 position (hundredths), 3 heading, 4 speed, 5 size, 6 growth
    // (thousandths), 7 turn, 8 alpha, 9 spin.
    static constexpr ParticleGroup kRisingSparks = {0, 999};
    static constexpr ParticleGroup kBeams = {0, 99};          // 3 direction
    static constexpr ParticleGroup kMeteors = {100, 199};     // 3 direction, 4 speed
    static constexpr ParticleGroup kTrails = {1000, 1999};
    static constexpr ParticleGroup kMeteorSparks = {2000, 3999};
    static constexpr int kFirstActWords = 50000;  // records 0..4999
    // The emitter lives in scratch because the function is called once per frame, and a local
    // would not keep its value between calls.
    static constexpr int kEmitterX = kSkillScratchWords - 10;
    static constexpr int kEmitterY = kSkillScratchWords - 9;
    if (!s.BeginFrame(f, 100, 60)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, "img1/Spell/163.png");
        s.LoadSpellImage(2, "img2/Spell/327.png");
        s.LoadSpellImage(3, "img2/Spell/335.png");
        s.LoadSpellImage(4, "img1/Spell/184.png");
        s.LoadSpellImage(10, "img2/Spell/336.png");
        s.LoadSpellImage(11, "img2/Spell/333.png");
        s.LoadSpellSound(0, "bgm2/SE/Spell/20122.wav");
        s.scratch[kEmitterX] = 400;
        s.scratch[kEmitterY] = 700;
    }
    if (f <= 29) {
        // The backdrop fades from alpha 450 to 15 while its height factor falls from 4.5 to 0.15
        // over frames 0 to 29.
        s.SetBlend(kBlendAdd, 450 - 15 * f);
        s.DrawStretched(400, 300, 1.0, 4.5 - 0.15 * f, kQuarterTurn, 11, false);
        // The emitter rises 80 pixels per frame from 700. It is at 620 for frame 0 and already at
        // -20, above the top edge, by frame 8.
        s.scratch[kEmitterY] -= 80;
        static constexpr ParticleBurst kSpark = {
            kRisingSparks, RandDown(30, 60), RandDown(30, 60),
            {Rand(0, 359), Rand(1000, 1000), Rand(6, 12), Rand(1, 2), Rand(0, 359), Rand(250, 50), Rand(-4, 8)}};
        s.SpawnParticles(kSpark, 20, s.scratch[kEmitterX] * 100, s.scratch[kEmitterY] * 100);
        StepDriftingSparks(s, kRisingSparks, 10, 10, false);
    }
    // The first act's sparks are gone before the second act draws anything.
    if (f == 30) std::memset(s.scratch, 0, sizeof(int32_t) * kFirstActWords);
    if (InFrames(f, 30, 89)) {
        // A beam is added every third frame from 30 to 72, which gives 15 beams.
        if (f < 75 && f % 3 == 0) {
            int32_t* beam = s.SpawnParticle(kBeams);
            if (beam) {
                // The beam's record number links it to meteor record number + 100, which falls
                // inside the meteor group, so each beam gets one meteor with the same start.
                const int record = static_cast<int>(beam - s.scratch) / kBeams.width;
                int32_t* meteor = s.ScratchRecord(kMeteors, record + 100);
                beam[1] = GetRand(80000);
                // Positions are in hundredths. Each start lies between x 0 and 800 pixels, 40
                // pixels above the top edge.
                beam[2] = -4000;
                beam[3] = 60 + GetRand(60);
                if (meteor) {
                    // Word 0 is set by hand because this record is taken by index rather than
                    // through SpawnParticle.
                    meteor[0] = 1;
                    meteor[1] = beam[1];
                    meteor[2] = beam[2];
                    meteor[3] = beam[3];
                    meteor[4] = 8000 + GetRand(4000);
                }
            }
        }
        for (SkillParticle p : s.Live(kBeams)) {
            // The alpha and height factor both reach 0 when a beam is 30 frames old. Nothing frees
            // beams here.
            s.SetBlend(kBlendAdd, 450 - 15 * p[0]);
            s.DrawStretched(p[1] / 100, p[2] / 100, 2.5, 6 - 0.2 * p[0], Degrees(p[3]), 0, false);
            p[0]++;
        }
        // Meteors are not drawn; they seed a trail and a spray of sparks on every frame, on
        // screen or not.
        for (SkillParticle p : s.Live(kMeteors)) {
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
            // When the trail group is full, that frame's trail point is simply skipped.
            if (int32_t* trail = s.SpawnParticle(kTrails)) {
                trail[1] = p[1];
                trail[2] = p[2];
            }
            const ParticleBurst spray = {
                kMeteorSparks, Rand(-3000, 6000), Rand(-3000, 6000),
                {Rand(0, 359), Rand(1500, 1500), Rand(60, 120), Rand(2, 5), Rand(0, 359), Rand(150, 100), Rand(-4, 8)},
                1};
            // Each meteor adds eight sparks around its position on every frame, in hundredths.
            s.SpawnParticles(spray, 8, p[1], p[2]);
        }
        StepDriftingSparks(s, kMeteorSparks, 3, 15, true);
        for (SkillParticle p : s.Live(kTrails)) {
            // The first image fades by 40 per frame of age, and the second, twice-drawn image
            // fades by 30 per frame. The second one turns with the shape's frame, not the trail's
            // age.
            s.SetBlend(kBlendAdd, 500 - 40 * p[0]);
            s.DrawRotated(p[1] / 100, p[2] / 100, 0.15 + 0.07 * p[0], Degrees(p[1]), 2);
            s.SetBlend(kBlendAdd, 500 - 30 * p[0]);
            for (int k = 0; k < 2; k++) s.DrawRotated(p[1] / 100, p[2] / 100, 0.3 + 0.012 * p[0], Degrees(3 * f), 4);
            p[0]++;
            // A trail point is drawn for ages 0 to 14, which is 15 frames, and is then freed.
            if (p[0] > 14) p[0] = 0;
        }
    }
    s.ResetBlend();
    // The four flashes run as follows. The first rises from 0 to 232 over frames 0 to 29. The
    // second falls from 120 to 20 over frames 30 to 35. The third rises from 0 at frame 70 to 228
    // at frame 89. The fourth falls from 120 to 40 over frames 90 to 94.
    s.FlashScreen(f, 0, 29, 8 * f);
    s.FlashScreen(f, 30, 35, 720 - 20 * f);
    s.FlashScreen(f, 70, 89, 12 * f - 840);
    s.FlashScreen(f, 90, 94, 1920 - 20 * f);
    s.ShakeScreen(f, 30, 79, 20);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
