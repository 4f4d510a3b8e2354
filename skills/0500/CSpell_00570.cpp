// Nature at one foe poisoning it heavily: orbiting motes swirl round the target over two
// turning discs while mist rises from below. 571 is the same body spread over the foe side.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// Each swirler takes 20 fields, the width SpawnSwirler divides by to find its slot number.
constexpr ParticleGroup kSwirlers = {0, 199, 20};  // 3, 4 orbit, 5, 6 swirl, 7 scale, 8 angle, 9 spin, 11..13 steps, 14 odd
constexpr ParticleGroup kVents = {500, 599};
constexpr ParticleGroup kMist = {1000, 1999};      // 3 rise, 4 scale (thousandths), 5 life

void Poison(CSpell& s)
{
    // The last value grows by 3 a level, starting at 100 at level 1.
    s.AddEffect(0, 40000, 0, 3 * (s.level - 1) + 100);
}

void FoePoison(CSpell& s)
{
    // Passes on the aux value already held in entry 0.
    s.SetEffect(0, 50000, s.effects[0].aux, 128);
}

void SpawnSwirler(CSpell& s, int tx, int ty)
{
    int32_t* p = s.SpawnParticle(kSwirlers);
    if (!p) return;
    // r is the slot's number in scratch. It sets the orbit's start angle, 6 degrees per slot, and
    // field 14, the odd or even flag.
    const int r = static_cast<int>(p - s.scratch) / kSwirlers.width;
    p[1] = tx * 100;
    p[2] = ty * 100 - 3000;
    p[3] = 10000 + GetRand(4000);
    p[4] = 6 * r;
    p[5] = 32000 + GetRand(16000);
    p[6] = GetRand(359);
    p[7] = 700 + GetRand(1000);
    p[8] = GetRand(359);
    p[9] = -3 - GetRand(4);
    p[11] = -3 - GetRand(5);
    p[12] = 6 - GetRand(12);
    // Each frame the swirl radius is divided by this over 100: 98 widens it (32000 becomes 32653),
    // 102 narrows it and 100 keeps it.
    p[13] = 98 + GetRand(4);
    p[14] = r % 2;
}

}  // namespace

CSpell_00570::CSpell_00570(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Poison, .foeEntries = FoePoison});
}

int CSpell_00570::Animate(int frame)
{
    static constexpr PoisonSwirlLook kLook = {"bgm1/SE/Spell/00570.wav", false};
    return AnimatePoisonSwirl(*this, frame, kLook);
}

// Shared with 571. look.wide turns on the growing disc, 120 swirlers at frame 1 in place of one a
// frame through frame 29, wider and denser mist, and the opening flash and shake.
int AnimatePoisonSwirl(CSpell& s, int f, const PoisonSwirlLook& look)
{
    if (!s.BeginFrame(f, 100, 50)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages({"img1/Spell/053.png", "img1/Spell/027.png", "img1/Spell/151.png", "img1/Spell/139.png",
                           "img1/Spell/009.png", "img1/Spell/084.png"});
        s.LoadSpellSound(0, look.sound);
    }
    const double disc = look.wide ? 0.7 + 0.014 * f : 0.7;
    const int fadeFrom = look.wide ? 80 : 90;
    s.SetBlend(kBlendAdd, f < 10 ? 25 * f : 295 - 4 * f);
    s.DrawTransformed(tx, ty, disc, look.wide ? disc / 3 : 0.23333333333333334, Degrees(3 * f), 2);
    // The second disc's amount, 8f - 300, stays below 0 until frame 38, so that disc joins late;
    // it fades 25 a frame from frame 80 or 90.
    s.SetBlend(kBlendAdd, f < fadeFrom ? 8 * f - 300 : 255 - 25 * (f - fadeFrom));
    s.DrawTransformed(tx, ty, disc, look.wide ? disc / 3 : 0.23333333333333334, Degrees(3 * f), 3);
    s.ResetBlend();
    if (look.wide ? f == 1 : f <= 29) {
        for (int n = 0; n < (look.wide ? 120 : 1); n++) SpawnSwirler(s, tx, ty);
    }
    for (SkillParticle p : s.Live(kSwirlers)) {
        const double orbit = Degrees(p[4]);
        // There are two orbits. A centre circles the target on a flattened path at radius field 3,
        // and the mote circles that centre on a round path at radius field 5.
        const int cx = OrbitX(p[1], p[3], orbit);
        const int cy = OrbitYFlat(p[2], p[3], orbit);
        const double swirl = Degrees(p[6]);
        const int x = OrbitX(cx, p[5], swirl) / 100;
        const int y = OrbitY(cy, p[5], swirl) / 100;
        s.AddSprite(255 - 5 * p[0], x, y, p[7] / 1000.0, Degrees(p[8]), 0);
        // The second picture takes over as the first fades: 10 * age - 255 turns positive at age
        // 26.
        s.AddSprite(10 * p[0] - 255, x, y, p[7] / 1000.0, Degrees(p[8]), 1);
        p[0]++;
        p[4] += p[11];
        p[5] = p[5] * 100 / p[13];
        // The odd ones shrink from the start, the even ones only once their age passes 50.
        if ((p[14] == 0 && p[0] > 50) || p[14] == 1) p[7] = p[7] * 100 / 106;
        p[6] += p[12];
        p[8] += p[9];
    }
    // A vent every fourth frame through frame 28, eight in all.
    if (f <= 30 && f % 4 == 0) {
        if (int32_t* v = s.SpawnParticle(kVents)) {
            v[1] = tx * 100;
            v[2] = ty * 100 - 3000;
        }
    }
    // The vents are never drawn: each sends up mist while the spell runs.
    for (SkillParticle v : s.Live(kVents)) {
        v[0]++;
        if (f > 85) continue;
        const int spread = look.wide ? 200 : 100;
        // In the wide spell each vent makes one mist a frame up to frame 29, two up to 59 and
        // three up to 85.
        for (int n = 0; n < (look.wide ? f / 30 + 1 : 1); n++) {
            int32_t* p = s.SpawnParticle(kMist);
            if (!p) break;
            // Mist scatters sideways by up to spread * f hundredths either way, so at frame 20 the
            // narrow spell reaches 20 pixels to each side.
            p[1] = v[1] + spread * f - GetRand(2 * spread * f);
            p[2] = v[2] + 2000 - GetRand(9000);
            p[3] = -100 - GetRand((look.wide ? 40 : 8) * f + 200);
            p[4] = 20 + GetRand((look.wide ? 3 : 2) * f + 50);
            p[5] = 100 + GetRand(100);
        }
    }
    for (SkillParticle p : s.Live(kMist)) {
        s.AddSprite(255 - 4 * f, p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 4);
        s.AddSprite(8 * f - 300, p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 5);
        p[0]++;
        p[2] += p[3];
        p[3] = p[3] * 100 / (look.wide ? 108 : 105);
        p[4] = p[4] * 100 / 110;
        p[5] -= 10;
        // Life starts at 100 plus a roll of up to 100 and loses 10 a frame, so mist lasts roughly
        // 11 to 21 frames before its age is zeroed.
        if (p[5] < 0) p[0] = 0;
    }
    if (look.wide) {
        // Only the wide spell gets a flash falling 6 a frame from 90 to 6 at frame 14, and a shake
        // falling from 10 to 0.
        s.FlashScreen(f, 0, 14, 90 - 6 * f);
        s.ShakeScreen(f, 0, 19, (20 - f) / 2);
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
