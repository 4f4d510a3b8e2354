// Animation bodies that several sub-spells share, each told by the numbers that set them apart.
#include "Kit.h"
#include "skills/1300/SubSpells1300.h"

// ---- veil and sound

int AnimateVeilAndSound(CSpell& s, int n, const VeilBody& body)
{
    // BeginFrame gets the body's total and impact frames; once it returns false the call ends with
    // kAnimateDone and draws nothing.
    if (!s.BeginFrame(n, body.total, body.impact)) return kAnimateDone;
    s.DarkenScreen(n, kSubSpellVeil);
    // Images and the sound load once, on the body's loadFrame, into slots 0 and 1; a null image is
    // skipped, and nothing in this body draws them.
    if (n == body.loadFrame) {
        for (int k = 0; k < 2; k++) {
            if (body.images[k]) s.LoadSpellImage(k, body.images[k]);
        }
        s.LoadSpellSound(0, body.sound);
    }
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}

// ---- rising sparks

void SpawnRisingSpark(CSpell& s, const ParticleGroup& group, int scaleBase, int scaleRange)
{
    // Only the offsets and the scale vary per call. The roll list fills words 3 to 9 in order, so
    // heading, speed, scale, angle, held angle and amount land where UpdateRisingSparks reads
    // them.
    const ParticleBurst burst = {
        group, Rand(-70, 140), Rand(-140, 200),
        {Rand(2400, 600), Rand(2400, 2400), Rand(scaleBase, scaleRange), Rand(0, 3599), Rand(-200, 400),
         Rand(255, 200), Fixed(0)},
        1000,
    };
    // The origin is scaled by 1000 because this group keeps places in thousandths of a pixel.
    s.SpawnParticles(burst, 1, s.GetTargetScreenX() * 1000, s.GetTargetScreenY() * 1000);
}

void UpdateRisingSparks(CSpell& s, const ParticleGroup& group, int imageSlot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawRotated(p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[6]), imageSlot);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        // Integer division shrinks speed to 100/102 and scale to 100/110 each frame; a scale of
        // 2000 becomes 1818, then 1652, and small values reach 0.
        p[4] = p[4] * 100 / 102;
        p[5] = p[5] * 100 / 110;
        // The random start angle shows once; the spark then holds its own fixed tilt.
        p[6] = p[7];
        // Nothing here frees the record, so a faded spark keeps its slot in the group.
        p[8] -= 5;
    }
    s.ResetBlend();
}

// ---- 1340, 1341

int AnimateGlowAndSparks(CSpell& s, int n, const char* const (&images)[2], const char* sound, int glows)
{
    static constexpr ParticleGroup kSparks = {0, 199};
    if (!s.BeginFrame(n, 70, 30)) return kAnimateDone;
    const int px = s.GetTargetScreenX();
    const int py = s.GetTargetScreenY() - 40;
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        s.LoadSpellImages(images);
        s.LoadSpellSound(0, sound);
    }
    // The glow fades in at 8 a frame, to 232 at frame 29, then out along 420 - 6n: 240 at frame
    // 30, 6 at frame 69.
    s.SetBlend(kBlendAdd, n <= 29 ? 8 * n : 420 - 6 * n);
    // Repeated add-blend draws of image 1 stack, so `glows` sets how bright the same glow looks.
    for (int k = 0; k < glows; k++) s.DrawRotated(px, py, 1.6, 0, 1);
    // Sparks spawn only over the first 40 frames but update every frame, so the last ones still
    // rise and fade after that.
    if (n < 40) SpawnRisingSpark(s, kSparks, 1000, 1500);
    UpdateRisingSparks(s, kSparks, 0);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}

// ---- 1350, 1351

int AnimateShrinkAndBurst(CSpell& s, int n, const char* const (&images)[3], const char* sound, int glows)
{
    static constexpr double kTilt = 1.0471974;
    static constexpr ParticleGroup kSparks = {1000, 1099};
    static constexpr ParticleBurst kSparkBurst = {
        kSparks, RandDown(30, 60), RandDown(-10, 60),
        {Rand(0, 359), Rand(500, 2000), Rand(10, 120), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
    };
    static constexpr FlashRamp kFlash[] = {{20, 29, 240, -8}};
    // The impact frame, 20, is also the frame the shrink ends and the burst spawns.
    if (!s.BeginFrame(n, 70, 20)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    const int py = ty - 40;
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        s.LoadSpellImages(images);
        s.LoadSpellSound(0, sound);
    }
    // For frames 0..19 image 0 shrinks from 2.8 to 0.9 while its amount climbs 8 a frame to 152.
    if (n < 20) {
        s.SetBlend(kBlendAdd, 8 * n);
        s.DrawRotated(tx, py, 2.8 - 0.1 * n, kTilt, 0);
    } else {
        // From frame 20 the core holds at 0.8 and the amount follows 355 - 5n: 255 at frame 20, 10
        // at frame 69.
        s.SetBlend(kBlendAdd, 355 - 5 * n);
        s.DrawRotated(tx, py, 0.8, kTilt, 0);
        for (int k = 0; k < glows; k++) s.DrawRotated(tx, py, 1.2, kTilt, 1);
    }
    // All 40 sparks spawn at once, centred on the target itself rather than the raised point, in
    // hundredths of a pixel.
    if (n == 20) s.SpawnParticles(kSparkBurst, 40, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Speed keeps 100/120 of itself a frame, so 1200 becomes 1000, then 833; the amount drops
        // 15 a frame.
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    s.ResetBlend();
    s.FlashScreen(n, kFlash);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}

// ---- 1360..1362

int AnimateTurningSigils(CSpell& s, int n, const char* const (&images)[3], const char* sound, bool addUpper)
{
    // Puffs: words 3 vx, 4 vy (hundredths a frame), 5 scale (hundredths), 6 amount, 7 angle,
    // 8 the kind draw (1: full strength, 0: two thirds). Never freed.
    static constexpr ParticleGroup kPuffs = {1000, 1499};
    static constexpr ParticleBurst kPuffBurst = {
        kPuffs, Fixed(0), Fixed(0),
        {RandDown(300, 600), RandDown(0, 200), Rand(20, 20), Rand(0, 40), Rand(0, 359), Rand(0, 1), Fixed(0)},
    };
    // Sparks: words 3 vy, 4 scale (thousandths), 5 life; freed when the life runs out.
    static constexpr ParticleGroup kSparks = {100, 999};
    if (!s.BeginFrame(n, 60, 30)) return kAnimateDone;
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        s.LoadSpellImages(images);
        s.LoadSpellSound(0, sound);
    }
    // The lower sigils climb 12 a frame to 348 at frame 29, then follow 600 - 10n: 300 at frame
    // 30, 10 at frame 59.
    const int c = n <= 29 ? 12 * n : 600 - 10 * n;
    const double turn = Degrees(3 * n);
    s.SetBlend(kBlendAlpha, c);
    // Both sigils sit at x 400 whatever the target's x; the lower one is squashed to 1.2 by 0.4
    // and drawn twice so the draws stack.
    for (int k = 0; k < 2; k++) s.DrawTransformed(400, ty, 1.2, 0.4, turn, 1, false);
    if (addUpper) {
        s.SetBlend(kBlendAdd, n <= 29 ? 7 * n : 380 - 6 * n);
        s.DrawTransformed(400, ty - 60, 1.2, 1.2, turn, 2, false);
    } else {
        for (int k = 0; k < 2; k++) s.DrawTransformed(400, ty - 60, 1.2, 1.2, turn, 2, false);
    }
    // One puff a frame for 30 frames; the origin x of 40000 hundredths is the sigils' x of 400.
    if (n < 30) s.SpawnParticles(kPuffBurst, 1, 40000, ty * 100);
    for (SkillParticle p : s.Live(kPuffs)) {
        s.SetBlend(kBlendAdd, p[8] == 1 ? p[6] : p[6] * 2 / 3);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        // The puff rises faster and faster, fading in and then out.
        p[4] -= 16;
        p[6] += p[0] <= 19 ? 3 : -3;
    }
    if (n <= 30) {
        const ParticleBurst nearMiddle = {
            kSparks, RandDown(44800, 9600), RandDown(5000, 24000),
            {RandDown(0, 480), Rand(30, 200), Rand(100, 100), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}, 1,
        };
        // The other four spread from the middle, 14 pixels wider to each side every frame.
        const ParticleBurst spreading = {
            kSparks, RandDown(1400 * n + 40000, 2800 * n), RandDown(5000, 20000),
            {RandDown(0, 480), Rand(30, 200), Rand(100, 100), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}, 1,
        };
        // The origin x is 0 because the sparks' x rolls are already absolute hundredths; only the
        // height follows the target.
        s.SpawnParticles(nearMiddle, 2, 0, ty * 100);
        s.SpawnParticles(spreading, 4, 0, ty * 100);
    }
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, 255);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 1);
        p[0]++;
        p[2] += p[3];
        p[3] = p[3] * 100 / 105;
        p[4] = p[4] * 100 / 110;
        // Life falls 10 a frame, so a life of 100 reaches 0 on the tenth update and is freed on
        // the eleventh, after its last draw.
        p[5] -= 10;
        if (p[5] < 0) p[0] = 0;
    }
    s.ResetBlend();
    // The last argument, (40 - n) / 3, runs from 13 at frame 0 down to 0 at frame 39.
    s.ShakeScreen(n, 0, 39, (40 - n) / 3);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}

// ---- 1370..1373

int AnimateDriftingPuffs(CSpell& s, int n, const char* const (&images)[2], const char* sound, const PuffStyle& style)
{
    // Puffs: words 3 speed, 4 heading, 5 size, 6 amount, 7 rise, 8 falling, 9 angle (degrees).
    // Never freed: 4 a frame over frames 0..29 would need 120 records, so the last frames'
    // spawns find the group full and are dropped.
    static constexpr ParticleGroup kPuffs = {0, 99};
    // Amount and the falling flag start at 0, so each puff fades in first; x is rolled across the
    // row and added to the origin x of 5000.
    static constexpr ParticleBurst kPuffBurst = {
        kPuffs, Rand(0, 750), RandDown(100, 200),
        {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)},
    };
    if (!s.BeginFrame(n, 78, 34)) return kAnimateDone;
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        s.LoadSpellImages(images);
        s.LoadSpellSound(0, sound);
    }
    // Anywhere along the row; only the height follows the target.
    if (n < 30) s.SpawnParticles(kPuffBurst, 4, 5000, s.GetTargetScreenY() * 100);
    for (SkillParticle p : s.Live(kPuffs)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        const double angle = Degrees(p[9]);
        // The glow is drawn at size/90 and the shroud at size/140, so the shroud is the smaller of
        // the two for the same size word.
        auto glow = [&] {
            s.SetBlend(kBlendAdd, p[6] * style.glowNum / style.glowDen);
            s.DrawRotated(x, y, p[5] / 90.0, angle, 0);
        };
        auto shroud = [&] {
            s.SetBlend(kBlendAlpha, p[6] * style.shroudNum / style.shroudDen);
            s.DrawRotated(x, y, p[5] / 140.0, angle, 1);
        };
        if (style.shroudFirst) {
            shroud();
            glow();
        } else {
            glow();
            shroud();
        }
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 95 / 100;
        // Two phases: the amount climbs by the rise word until it reaches 90, then sinks by half
        // the rise; with rise 4 it reaches 92 on the 23rd update, then drops 2 a frame.
        if (p[8] == 0) {
            p[6] += p[7];
            if (p[6] >= 90) p[8] = 1;
        } else {
            p[6] -= p[7] / 2;
        }
    }
    s.ResetBlend();
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}

// ---- 1301

int AnimateStanceGlow(CSpell& s, int n, const StanceGlowLook& look)
{
    static constexpr FlashRamp kFlash[] = {{20, 34, 210, -6}};
    if (!s.BeginFrame(n, 60, look.impact)) return kAnimateDone;
    const int px = s.GetTargetScreenX();
    const int py = s.GetTargetScreenY() - 40;
    s.DarkenScreen(n, kSubSpellVeil);
    // Up to four images load at frame 1; null slots are skipped.
    if (n == 1) {
        for (int k = 0; k < 4; k++) {
            if (look.images[k]) s.LoadSpellImage(k, look.images[k]);
        }
        s.LoadSpellSound(0, look.sound);
    }
    // Frames 0..19 swell image 1: its first argument climbs 16 a frame and its scale goes from 1.0
    // to 1.38.
    if (n < 20) {
        s.AddSprite(16 * n, px, py, 0.02 * n + 1, 0, 1);
    } else {
        if (look.halo) s.AddSprite(365 - 7 * n, px, py, 0.01 * n + 0.66, 0, 1);
        s.AddSprite(750 - 15 * n, px, py, look.halo ? 1.0 : 0.66, 0, 0);
        // The ring, image 2, widens 0.05 a frame from 1.6 at frame 20 while 640 - 16n falls from
        // 320 to 0 at frame 40.
        s.AddSprite(640 - 16 * n, px, py, 0.05 * (n - 20) + 1.6, 0, 2);
    }
    s.FlashScreen(n, kFlash);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}
