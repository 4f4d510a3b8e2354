// The particle shapes and layers several spells of characters 5 to 8 draw alike.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

void UpdateSparks(CSpell& s, const ParticleGroup& group, const SparkMotion& m)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[7] / m.amountDiv);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), m.slot);
        p[0]++;
        const double heading = Degrees(p[3]);
        p[1] += static_cast<int32_t>(std::cos(heading) * p[4]);
        const int32_t drop = static_cast<int32_t>(std::sin(heading) * p[4]);
        p[2] += m.flatDrop ? drop / 3 : drop;
        p[4] = p[4] * 100 / m.slowDen;
        p[7] -= m.fade;
    }
}

void UpdateCuts(CSpell& s, const ParticleGroup& group, const CutMotion& m)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8] / m.amountDiv);
        s.DrawStretched(p[1] / m.unit, p[2] / m.unit, double(p[3]) / m.xDiv, p[5] / 1000.0, Degrees(p[7]), m.slot);
        s.ResetBlend();
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= m.fade;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
}

void DrawSpinningLayer(CSpell& s, int f, int amount, int x, int y, int slot)
{
    int32_t& size = s.scratch[99999];
    int32_t& angle = s.scratch[99998];
    s.SetBlend(kBlendAdd, amount);
    s.DrawTransformed(x, y, size / 1000.0, size / 3000.0, TenthDegrees(angle), slot);
    s.ResetBlend();
    // It opens fast and slows to a steady widening from frame 28 on.
    size += f >= 28 ? 15 : (44 - f) * (44 - f) / 15;
    angle += (f / 2 + 20) * (f / 2 + 20) / 20 + 1;
}

int32_t* SpawnDriftMote(CSpell& s, const ParticleGroup& group, int f, bool late)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return nullptr;
    if (late) {
        p[1] = 40000 + 500 * f - GetRand(1000 * f);
        p[2] = 28000 + 500 * f - GetRand(1000 * f);
        p[3] = (10 + GetRand(290)) * (100 + 2 * f) / 100;
        p[4] = 10;
    } else {
        p[1] = 46000 + 100 * f - GetRand(12000 + 200 * f);
        p[2] = 34000 + 100 * f - GetRand(12000 + 200 * f);
        p[3] = (80 + f / 5) * (100 + GetRand(100)) / 100;
        p[4] = 5;
    }
    p[5] = GetRand(359);
    p[6] = (100 + 5 * f) * (100 + GetRand(100)) / 100;
    p[7] = 200 + GetRand(150);
    return p;
}

void UpdateRain(CSpell& s, int amount, double yDiv, int slot)
{
    for (SkillParticle p : s.Live(kFallingRain.group)) {
        s.SetBlend(kBlendAdd, amount);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / yDiv, Degrees(p[3]), slot);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        if (p[2] >= 80000) p[0] = 0;
    }
}
