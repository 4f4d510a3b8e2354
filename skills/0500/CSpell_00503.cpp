// A guard over the whole party: seals turn at the target's row, four stones circle it and
// glitter rises while a bright column climbs; defence and mind rise.
#include <algorithm>
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// Field 5 is not used by the stones.
constexpr ParticleGroup kStones = {0, 99};      // 3 radius, 4 angle, 6 scale
// Glitter is spawned at a scale of 1000, so positions are divided by 1000 when drawn.
constexpr ParticleGroup kGlitter = {100, 499};  // thousandths; 3 heading, 4 speed, 5 scale, 7 tilt, 8 next tilt, 9 amount

void PartyEntries(CSpell& s)
{
    // Both entries get the same level-based value: 42 at level 1, 78 at level 10.
    s.AddEffect(11, 4 * s.level + 38, 0, 10000);
    s.AddEffect(13, 4 * s.level + 38, 0, 10000);
}

// An enemy raises its side by its level alone, but surely: the chance climbs a further 10000.
void FoeEntries(CSpell& s)
{
    for (int entry : {11, 13}) {
        s.effects[entry].amount = s.level;
        // The chance is added to what the entry already holds, not put in its place.
        s.effects[entry].chance += 10000;
    }
}

}  // namespace

CSpell_00503::CSpell_00503(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = PartyEntries, .foeEntries = FoeEntries});
}

int CSpell_00503::Animate(int f)
{
    static constexpr FlashRamp kFlash[] = {{85, 99, -850, 10}, {100, 119, 1800, -15}};
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    // Only the target's row is used; every ring is centred at x 400.
    const int ty = GetTargetScreenY();
    const double a3 = Degrees(3 * f);
    DarkenScreen(f, 128);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/131.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/005.png",
                         "img1/Spell/001.png", "img1/Spell/009.png", "img1/Spell/167.png", "img1/Spell/043.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00503.wav");
    }
    // Between frames 80 and 99 every ring and stone fades at its own rate: the add seals go from
    // 200 to 86, the alpha seal to 105 and the stones to 67.
    const bool fading = f >= 80 && f <= 99;
    if (f < 100) {
        // Before the fade the amount climbs by 10 a frame up to 200 at frame 20.
        SetBlend(kBlendAdd, fading ? 200 - 6 * (f - 80) : std::min(10 * f, 200));
        DrawTransformed(400, ty, 1.7, 1.7 / 3, a3, 0);
        DrawTransformed(400, ty - 25, 1.9, 1.9 / 3, -a3, 0);
        ResetBlend();
        SetBlend(kBlendAlpha, fading ? 200 - 5 * (f - 80) : std::min(10 * f, 200));
        SetDrawBright(255, 96, 0);
        DrawTransformed(400, ty, 2.5, 2.5 / 3, a3, 1);
        SetDrawBright(255, 255, 255);
        ResetBlend();
    }
    // Stones are spawned on frames 0, 4, 8 and 12, and each angle is 90 times its record index, so
    // records 0 to 3 sit a quarter turn apart on a 220 pixel orbit.
    if (f <= 12 && f % 4 == 0) {
        if (int32_t* p = SpawnParticle(kStones)) {
            p[1] = 40000;
            p[2] = ty * 100;
            p[3] = 22000;
            p[4] = 90 * (static_cast<int>(p - scratch) / 10);
            p[6] = 75;
        }
    }
    if (f < 100) {
        for (SkillParticle p : Live(kStones)) {
            const double angle = Degrees(p[4]);
            const int x = OrbitX(p[1], p[3], angle) / 100;
            const int y = OrbitYFlat(p[2], p[3], angle) / 100;
            SetDrawBright(255, 180, 0);
            SetBlend(kBlendAdd, fading ? 200 - 7 * (f - 80) : 200);
            DrawTransformed(x, y, p[6] / 100.0, p[6] / 300.0, Degrees(4 * p[0]), 2);
            // The second, wider draw gives each stone its glow.
            DrawTransformed(x, y, p[6] / 30.0, p[6] / 90.0, 0, 3);
            ResetBlend();
            SetDrawBright(255, 255, 255);
            p[0]++;
            // A stone starts fast and slows to a stop at age 30.
            if (p[0] < 30) p[4] += (30 - p[0]) * (30 - p[0]) / 30;
        }
    }
    if (f >= 40 && f <= 99) {
        const ParticleBurst glitter = {
            kGlitter, Rand(0, 800), Rand(ty - 100, 200),
            {Rand(2400, 600), Rand(2400, 2400), Rand(1000, 1500), Fixed(0), Rand(0, 3599), Rand(-200, 400),
             Rand(255, 200)},
            1000,
        };
        SpawnParticles(glitter, 2, 0, 0);
    }
    if (f < 100) {
        for (SkillParticle p : Live(kGlitter)) {
            // After its first frame a glitter's tilt is held at its rolled next tilt, because
            // field 8 is copied into field 7 each frame.
            AddSprite(p[9], p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[7]), 7);
            p[0]++;
            StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
            // Speed keeps 100/104 and scale 100/110 a frame: a scale of 1000 becomes 909, then
            // 826.
            p[4] = p[4] * 100 / 104;
            p[5] = p[5] * 100 / 110;
            p[7] = p[8];
            p[9] -= 5;
        }
    }
    if (f >= 40 && f <= 99) {
        SetBlend(kBlendAlpha, 5 * (f - 40));
        // The column rises one pixel a frame from 60 above the target row and fades in at 5 a
        // frame from frame 40.
        DrawRotated(400, ty - f - 60, 0.6, a3, 4);
        DrawRotated(400, ty - f - 60, 1.0, 0, 5);
        ResetBlend();
        // The glow below grows from 0 amount at frame 40 to 708 at frame 99.
        AddSprite(12 * f - 480, 400, 800, 3 + 0.12 * (f - 40), 0, 6);
    }
    FlashScreen(f, kFlash);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
