// A nether strike on one foe that carries more and stronger ailments the higher the caster's
// counter (state 42) stands, and raises it: rings open over the target under a ring of sparks.
#include <cmath>

#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kSparks = {0, 99};
constexpr ParticleGroup kTrail = {100, 999};
constexpr ParticleGroup kPillars = {1000, 1099};
constexpr int kBrightness = 99990;
constexpr int kRingSize = 99999;  // ring k's size is word kRingSize + 1 - k

// Each step of the counter adds one more ailment, the first five stronger as it grows.
void AilmentsByTheCounter(CSpell& s)
{
    const CUnit* caster = s.Actor();
    const int S = caster ? caster->status[42].value : 0;
    const int L = s.level;
    const int grade = 5 * L + 95;
    struct Row {
        int from, entry, perStep, base, chance;
    };
    const Row rows[] = {
        {1, 0, 400, 3600, 66}, {2, 4, 500, 4000, 66}, {3, 2, 400, 2800, 66},
        {4, 5, 500, 3000, 66}, {5, 1, 300, 2100, 50},
    };
    for (const Row& r : rows) {
        if (S >= r.from) s.AddEffect(r.entry, (r.perStep * S + r.base) * grade / 100, 0, r.chance);
    }
    if (S >= 6) s.AddEffect(3, 100, 0, 3 * L + 4 * S + 13);
    if (S >= 7) s.AddEffect(6, 100, 0, 3 * L + 3 * S + 16);
}

// How much ring k (1..5) opens in frame f, and until when.
int RingGrowth(int k, int f)
{
    switch (k) {
    case 1: return f < 10 ? (70 - 7 * f) / 4 : 0;
    case 2: return f < 20 ? (280 - 14 * f) / 20 : 0;
    case 3: return f < 30 ? 2 * (30 - f) / 5 : 0;
    case 4: return f < 40 ? (120 - 3 * f) / 10 : 0;
    default: return f < 50 ? (50 - f) / 4 : 0;
    }
}

}  // namespace

CSpell_00751::CSpell_00751(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AilmentsByTheCounter});
}

void CSpell_00751::OnImpact()
{
    RaiseCounter42(*this);
}

int CSpell_00751::Animate(int f)
{
    if (!BeginFrame(f, 70, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 190);
    if (f == 0) {
        scratch[kBrightness] = 100;
        for (int k = 1; k <= 5; k++) scratch[kRingSize + 1 - k] = 16;
        const struct {
            int slot;
            const char* path;
        } pictures[] = {{0, "img1/Spell/024.png"}, {1, "img1/Spell/025.png"}, {4, "img1/Spell/114.png"},
                        {5, "img1/Spell/307.png"}};
        for (const auto& p : pictures) LoadSpellImage(p.slot, p.path);
        LoadSpellSound(0, "bgm3/SE/Spell/00751.wav");
    }
    if (f <= 29) AddSprite(10 * f, tx, -100, 2 + 0.066 * f, 0, 1);
    for (int k = 1; k <= 5; k++) {
        int32_t& size = scratch[kRingSize + 1 - k];
        SetBlend(kBlendAdd, scratch[kBrightness] * 50 * k / 100);
        DrawTransformed(tx, ty + 30, size / 100.0, size / 300.0, f * 0.01745329 * (6 - k), 0);
        ResetBlend();
        size += RingGrowth(k, f);
    }
    if (f >= 50) scratch[kBrightness] -= 4;

    // Eight sparks stand on a flat ellipse round a point above the target, from its top
    // clockwise, each shedding a trail piece a frame.
    if (f % 4 == 0 && f <= 28) {
        for (int j = kSparks.first; j <= kSparks.last; j++) {
            int32_t* p = ScratchRecord(kSparks, j);
            if (p[0] != 0) continue;
            p[0] = 1;
            p[1] = static_cast<int32_t>(std::cos(Degrees(45 * j - 90)) * 18000 + tx * 100);
            p[2] = static_cast<int32_t>(std::sin(Degrees(45 * j - 90)) * 6000 + ty * 100 - 1000);
            p[3] = 150;
            break;
        }
    }
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[3] / 1000.0, 0, 1);
        p[0]++;
        int32_t* t = SpawnParticle(kTrail);
        if (!t) continue;
        t[1] = p[1] - GetRand(3200) + 1600;
        t[2] = p[2] - GetRand(6000) + 2000;
        t[3] = GetRand(240) - 240;
        t[4] = GetRand(70) + 30;
        if (f >= 40) t[4] = (280 - 2 * f) * t[4] / 100;
        t[5] = GetRand(100) + 100;
    }
    for (SkillParticle p : Live(kTrail)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 1);
        p[0]++;
        p[2] += p[3];
        p[3] = p[3] * 100 / 105;
        p[4] = p[4] * 100 / 110;
        p[5] -= 10;
        if (p[5] < 0) p[0] = 0;
    }
    if (InFrames(f, 30, 35)) {
        if (int32_t* p = SpawnParticle(kPillars)) {
            p[1] = tx + GetRand(300) - 150;
            p[2] = ty + GetRand(80) - 40;
        }
    }
    UpdateStandingPillars(*this, kPillars, 4, 5, true);
    FlashScreen(f, 30, 39, 480 - 12 * f);
    ShakeScreen(f, 30, 44, 135 - 3 * f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
