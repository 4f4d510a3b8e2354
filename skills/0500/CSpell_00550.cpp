// A blow at one foe that may kill outright: a blade falls across the target through pillars of
// light and turning rings, and debris and sparks burst out.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kPillars = {100, 199};  // screen pixels
constexpr ParticleGroup kDebris = {200, 499};

constexpr ParticleBurst kPillarRolls = {
    kPillars, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200), Fixed(0)},
};

constexpr double kSlashAngle = 1.98967506;  // 114 degrees
constexpr int kSlashX = 99999;
constexpr int kSlashY = 99998;
constexpr int kRingAngle = 99997;  // tenths of a degree

// Entry 6 gains 100 and a chance of 36 + 4 * level, so 40 at level 1 and 76 at level 10.
void DeathBlow(CSpell& s)
{
    s.effects[6].amount += 100;
    s.effects[6].chance += 36 + 4 * s.level;
    SetMagicByAbility400(s);
}

// When a foe casts it, entry 6 is overwritten rather than added to: its aux is kept, and the last
// value is level + 63, so level 5 gives 68.
void FoeDeathBlow(CSpell& s)
{
    s.SetEffect(6, 100, s.effects[6].aux, s.level + 63);
}

}  // namespace

CSpell_00550::CSpell_00550(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = DeathBlow, .foeEntries = FoeDeathBlow});
}

int CSpell_00550::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    // Values kept in scratch carry over from frame to frame; the slash and ring slots are set on
    // frame 1.
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        // The slash starts 800 pixels back along its 114 degree course from a point 30 pixels
        // above the target. The cosine is about -0.41 and the sine about 0.91, so it begins about
        // 325 pixels right of that point and 731 above it.
        w[kSlashX] = static_cast<int32_t>(tx * 100 - std::cos(kSlashAngle) * 80000);
        w[kSlashY] = static_cast<int32_t>((ty * 100 - 3000) - std::sin(kSlashAngle) * 80000);
        w[kRingAngle] = 0;
        LoadSpellImage(0, "img1/Spell/113.png");
        LoadSpellImage(3, "img1/Spell/112.png");
        LoadSpellImage(4, "img1/Spell/084.png");
        LoadSpellImage(5, "img1/Spell/067.png");
        LoadSpellImage(7, "img1/Spell/135.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00550.wav");
    }
    if (f == 10) SpawnSparkBurst(*this, 50, tx, ty);
    // The size is 6 at frame 10 and rises to the cap of 24 at frame 46. From frame 60 it falls 2 a
    // frame, down to 6 at frame 69.
    UpdateSparkBurst(*this, kBurstSparks, f < 60 ? std::min((f - 10) / 2 + 6, 24) : 24 - 2 * (f - 60), 5);
    if (f == 18) SpawnDebris(*this, kDebris, 80, tx, ty);
    UpdateSparks(*this, kDebris, {.slot = 5, .fade = 12, .slowDen = 120});
    if (InFrames(f, 10, 49)) {
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int n = 0; n < 4; n++) DrawRotated(tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
        ResetBlend();
    }
    if (f == 14) SpawnParticles(kPillarRolls, 30, tx, ty - 30);
    UpdateCuts(*this, kPillars, {.slot = 0, .unit = 1});
    if (InFrames(f, 10, 29)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(w[kSlashX] / 100, w[kSlashY] / 100, 1.6, 3.2 - 0.03 * f, kSlashAngle, 3);
        ResetBlend();
        // The slash moves 100 pixels a frame along its course. After the eight steps of frames 10
        // to 17 it is drawn at its aim point on frame 18, the same frame the debris is spawned.
        w[kSlashX] = static_cast<int32_t>(std::cos(kSlashAngle) * 10000 + w[kSlashX]);
        w[kSlashY] = static_cast<int32_t>(std::sin(kSlashAngle) * 10000 + w[kSlashY]);
    }
    if (InFrames(f, 10, 69)) {
        SetBlend(kBlendAdd, 320 - 5 * (f - 10));
        DrawRotated(tx, ty - 30, 2.0, TenthDegrees(w[kRingAngle]), 7);
        DrawRotated(tx, ty - 30, 2.5, TenthDegrees(-w[kRingAngle]), 7);
        ResetBlend();
        // The turn shrinks as the end nears: 300 tenths at frame 10, 8 at frame 60 and 0 at frame
        // 69.
        w[kRingAngle] += ((70 - f) / 2) * (70 - f) / 6;
    }
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
