// Magic over the whole foe side: two unseen movers sweep the top of the field leaving fading
// marks that each fire a growing bolt, while embers fall. With ability 490 the caster stores a
// charge.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMovers = {0, 99};       // 3 heading (tenths), 4 speed, 5 heading step, 6 side (degrees)
constexpr ParticleGroup kMarks = {100, 499};     // 3 size, 4 angle, 5 heading of its bolt
constexpr ParticleGroup kBolts = {500, 999};     // 3 heading, 4 speed, 5 x-scale, 6 y-scale (thousandths), 7 picture
constexpr ParticleGroup kEmbers = {1000, 1499};  // 3, 4 x and y speed, 5 scale (thousandths), 6 kept percent, 7 picture

struct MoverStart {
    int x, y, heading, speed, turn, side;
};
constexpr MoverStart kMoverStarts[2] = {{10000, 2000, 300, 1800, -6, 90}, {80000, 6000, 1600, 2100, 7, -90}};

void Leave(CSpell& s, SkillParticle mover)
{
    if (int32_t* p = s.SpawnParticle(kMarks)) {
        p[1] = mover[1] + 4800 - GetRand(9600);
        p[2] = mover[2] + 4800 - GetRand(9600);
        p[3] = 150 + GetRand(150);
        p[4] = GetRand(359);
        p[5] = mover[3] / 10 + mover[6];
    }
    if (int32_t* p = s.SpawnParticle(kEmbers)) {
        p[1] = mover[1] + 4800 - GetRand(9600);
        p[2] = mover[2] + 4800 - GetRand(9600);
        p[3] = 240 - GetRand(480);
        p[4] = -GetRand(1200);
        p[5] = 300 + GetRand(700);
        p[6] = 95 + GetRand(2);
        p[7] = 6 + GetRand(4);
    }
}

}  // namespace

CSpell_00575::CSpell_00575(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00575::OnImpact()
{
    ChargeByAbility490(*this);
}

int CSpell_00575::Animate(int f)
{
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/104.png", "img1/Spell/168.png", "img1/Spell/169.png", "img1/Spell/170.png",
                         "img1/Spell/171.png", "img1/Spell/172.png", "img1/Spell/158.png", "img1/Spell/078.png",
                         "img1/Spell/012.png", "img1/Spell/010.png", "img1/Spell/052.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00575.wav");
        for (const MoverStart& m : kMoverStarts) {
            int32_t* p = SpawnParticle(kMovers);
            if (!p) break;
            p[1] = m.x;
            p[2] = m.y;
            p[3] = m.heading;
            p[4] = m.speed;
            p[5] = m.turn;
            p[6] = m.side;
        }
    }
    for (SkillParticle p : Live(kMovers)) {
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[5];
        Leave(*this, p);
    }
    // A mark fires its bolt sideways off the mover's course on its first update.
    for (SkillParticle p : Live(kMarks)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1] / 100, p[2] / 100, p[3] / 100.0, Degrees(p[4]), 0);
        DrawRotated(p[1] / 100, p[2] / 100, p[3] / 80.0, Degrees(p[4] - 60), 0);
        ResetBlend();
        p[0]++;
        p[3] = p[3] * 95 / 100 - 1;
        if (p[3] < 3) {
            p[0] = 0;
            continue;
        }
        if (p[0] != 2) continue;
        if (int32_t* b = SpawnParticle(kBolts)) {
            b[1] = p[1];
            b[2] = p[2];
            b[3] = p[5] + GetRand(12) - 6;
            b[4] = 400;
            b[5] = 100;
            b[6] = 128;
            b[7] = 1 + GetRand(4);
        }
    }
    for (SkillParticle p : Live(kBolts)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(p[1] / 100, p[2] / 100, p[5] / 1000.0, p[6] / 1000.0, Degrees(p[3]), p[7]);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 107 / 100;
        if (p[0] < 24) p[5] = p[5] * 116 / 100;
    }
    for (SkillParticle p : Live(kEmbers)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, p[7]);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] += 50;
        p[5] = p[5] * p[6] / 100;
    }
    FlashScreen(f, 0, 19, 150 - 8 * f);
    if (f <= 24) {
        SetShake(30 - f);
    } else {
        ShakeScreen(f, 25, 59, 5);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
