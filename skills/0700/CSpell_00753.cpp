// Fire over the whole foe side whose poison grows with the caster's counter (state 42): a comet
// falls into the field scattering embers, sparks and smoke, and pillars of light rise behind it.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kComet = {0, 99};
constexpr ParticleGroup kEmbers = {100, 499};
constexpr ParticleGroup kSparks = {500, 999};
constexpr ParticleGroup kSmoke = {1000, 1499};
constexpr ParticleGroup kPillars = {1500, 1599};

void PoisonByTheCounter(CSpell& s)
{
    const CUnit* caster = s.Actor();
    const int S = caster ? caster->status[42].value : 0;
    s.AddEffect(0, 500 * S + 5000, 0, S + 55);
}

void PoisonAsAFoe(CSpell& s)
{
    s.effects[0].amount = 12000;
    s.effects[0].chance = 80;
}

// A child of the comet somewhere within 80 pixels of it.
int32_t* SpawnNear(CSpell& s, const ParticleGroup& group, int x, int y)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return nullptr;
    p[1] = x - GetRand(16000) + 8000;
    p[2] = y - GetRand(16000) + 8000;
    return p;
}

// Sparks and smoke: words 3 heading (degrees), 4 speed, 5 scale (thousandths), 6 amount, also
// the sprite's angle in tenths of a degree. Freed once faded.
void SpawnPuffs(CSpell& s, const ParticleGroup& group, int count, int x, int y, int speedRange, int scaleBase,
                int scaleRange)
{
    for (int n = 0; n < count; n++) {
        int32_t* p = SpawnNear(s, group, x, y);
        if (!p) return;
        p[3] = GetRand(359);
        p[4] = GetRand(speedRange) + 400;
        p[5] = GetRand(scaleRange) + scaleBase;
        p[6] = GetRand(200) + 250;
    }
}

void UpdatePuffs(CSpell& s, const ParticleGroup& group, int slot, int shrinkDen)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 1000.0, TenthDegrees(p[6]), slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 115;
        p[5] = p[5] * 100 / shrinkDen;
        p[6] -= 6;
        if (p[6] < 0) p[0] = 0;
    }
}

void DropChildren(CSpell& s, int x, int y)
{
    for (int n = 0; n < 8; n++) {
        int32_t* p = SpawnNear(s, kEmbers, x, y);
        if (!p) break;
        p[3] = GetRand(359);
        p[4] = GetRand(3600) + 400;
        p[5] = GetRand(480) + 60;
        p[6] = GetRand(3599);
        p[7] = GetRand(32) + 32;
        p[8] = GetRand(200) + 250;
    }
    SpawnPuffs(s, kSparks, 8, x, y, 3600, 200, 400);
    SpawnPuffs(s, kSmoke, 2, x, y, 800, 400, 800);
}

// An ember shrinks over its first fourteen frames while its spin runs down and then settles.
void UpdateEmbers(CSpell& s)
{
    for (SkillParticle p : s.Live(kEmbers)) {
        s.SetBlend(kBlendAdd, p[8]);
        for (int n = 0; n < 2; n++) s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, TenthDegrees(p[6]), 1);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 115;
        if (p[0] < 14) p[5] = (114 - p[0]) * p[5] / 100;
        p[6] -= p[7];
        if (p[7] > 0) p[7] -= 4;
        if (p[7] < 0) p[7] = 7;
        p[8] -= 8;
        if (p[8] < 0) p[0] = 0;
    }
}

}  // namespace

CSpell_00753::CSpell_00753(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = PoisonByTheCounter, .foeEntries = PoisonAsAFoe});
}

int CSpell_00753::Animate(int f)
{
    if (!BeginFrame(f, 70, 12)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/016.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                         "img1/Spell/207.png", "img1/Spell/020.png", "img1/Spell/046.png", "img1/Spell/311.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/00753.wav");
    }
    // The comet (words 3 speed, 4 heading in tenths, 5 turn, 6 size in hundredths, 7 its step)
    // shows for eleven frames, then lies still in its record.
    if (f == 0) {
        if (int32_t* p = SpawnParticle(kComet)) {
            p[1] = 40000;
            p[2] = -10000;
            p[3] = 4800;
            p[4] = 900;
            p[5] = 0;
            p[6] = 70;
            p[7] = -2;
        }
    }
    for (SkillParticle p : Live(kComet)) {
        if (p[0] > 11) continue;
        const double angle = Degrees(3 * p[0]);
        const double size = p[6] / 100.0;
        SetBlend(kBlendAdd, 255);
        DrawTransformed(p[1] / 100, p[2] / 100, size, p[6] / 300.0, angle, 0);
        DrawTransformed(p[1] / 100, p[2] / 100 + 12, size, p[6] / 300.0, angle, 0);
        DrawTransformed(p[1] / 100, p[2] / 100 + 12, size, size, angle, 2);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        p[6] += p[7];
        DropChildren(*this, p[1], p[2]);
    }
    UpdatePuffs(*this, kSparks, 3, 105);
    UpdatePuffs(*this, kSmoke, 4, 101);
    UpdateEmbers(*this);

    if (InFrames(f, 12, 50)) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kPillars);
            if (!p) break;
            p[1] = GetRand(1) == 1 ? GetRand(160) - 24 * f + 568 : 24 * f + GetRand(160) + 72;
            p[2] = GetRand(300) + 250;
        }
    }
    UpdateStandingPillars(*this, kPillars, 6, 7, false);
    if (f >= 12) {
        SetBlend(kBlendAdd, 780 - 15 * f);
        DrawTransformed(400, 400, 1.5, 0.5, 0, 5);
        DrawTransformed(400, 400, 1.5, 0.5, 1.2217303, 5);
        ResetBlend();
    }
    FlashScreen(f, 12, 21, 264 - 12 * f);
    ShakeScreen(f, 12, 41, 42 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
