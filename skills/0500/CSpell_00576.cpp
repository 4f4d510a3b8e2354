// Spirit over the whole foe side, lowering defence and mind: twenty blades wheel out from the
// middle of the field and rise as beams while motes spiral off. The caster's own five stats
// rise at the impact; with ability 490 it stores a charge.
#include <algorithm>

#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kBlades = {0, 99};   // 3 radius, 4 angle (tenths), 5 drawn angle, 6 spin, 7 scale
constexpr ParticleGroup kMotes = {100, 299};  // 3 radius, 4 angle, 5 scale, 6 radius step, 7 turn, 8 shrink, 9 drawn angle

constexpr int kLayerAngle = 99990;  // tenths of a degree

constexpr ParticleBurst kMoteRolls = {
    kMotes, Fixed(400), Fixed(280),
    {Rand(8000, 4000), Rand(0, 359), Rand(50, 250), Rand(5, 40), Rand(-5, 10), RandDown(0, 10), Rand(0, 359)},
};

void LowerDefenceAndMind(CSpell& s)
{
    const int l = s.level;
    const int cut = l + (l - 1) / 2 + 17;
    for (int entry : {11, 13}) s.AddEffect(entry, -cut, 0, 5 * (l - 1) + 80);
}

void FoeRaiseDefenceAndMind(CSpell& s)
{
    for (int entry : {11, 13}) s.SetEffect(entry, 24, s.effects[entry].aux, 75);
}

}  // namespace

CSpell_00576::CSpell_00576(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerDefenceAndMind, .foeEntries = FoeRaiseDefenceAndMind});
}

void CSpell_00576::OnImpact()
{
    if (CUnit* caster = Actor()) {
        const int raise = level + (level - 1) / 2 + 13;
        for (int entry = 10; entry <= 14; entry++) {
            int32_t& v = caster->status[entry].value;
            v = static_cast<int32_t>(std::min<int64_t>(int64_t(v) + raise, 100));
        }
    }
    ChargeByAbility490(*this);
}

int CSpell_00576::Animate(int f)
{
    if (!BeginFrame(f, 100, 76)) return kAnimateDone;
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/064.png", "img1/Spell/063.png", "img1/Spell/173.png", "img1/Spell/013.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00576.wav");
        w[kLayerAngle] = 0;
    }
    if (f <= 89) {
        AddSprite(std::min(10 * f, 160), 400, 280, 1.8, TenthDegrees(w[kLayerAngle]), 1);
        w[kLayerAngle] += (f / 2 + 20) * (f / 2 + 20) / 20 + 1;
    }
    if (f == 0) {
        for (int i = 0; i < 20; i++) {
            int32_t* p = SpawnParticle(kBlades);
            if (!p) break;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = i % 2 == 0 ? 500 : 320;
            p[4] = 180 * i;
            p[5] = GetRand(359);
            p[6] = 2 + GetRand(3);
            if (GetRand(1) == 0) p[6] = -p[6];
            p[7] = i % 2 == 0 ? 50 : 40;
        }
    }
    if (f <= 89) {
        // The blades fly out fast and slow down; after forty frames each stands up as a beam.
        for (SkillParticle p : Live(kBlades)) {
            const double angle = TenthDegrees(p[4]);
            const int x = OrbitX(p[1], p[3], angle) / 100;
            const int y = OrbitY(p[2], p[3], angle) / 100;
            AlphaSprite(128, x, y, p[7] / 100.0, Degrees(p[5]), 0);
            p[0]++;
            if (p[0] < 30) p[3] = (130 - p[0]) * p[3] / 100;
            const int turn = f < 40 ? 4 : 8;
            p[4] += p.record % 2 == 0 ? turn : -turn;
            p[5] += p[6];
            if (p[0] > 39) {
                SetBlend(kBlendAdd, 255);
                DrawStretched(x, y, 2.0, (p[0] - 40) * 0.06 + 0.4, TenthDegrees(p[4]), 2);
                ResetBlend();
            }
        }
        if (f >= 30 && f <= 79) SpawnParticles(kMoteRolls, 2, 0, 0);
        for (SkillParticle p : Live(kMotes)) {
            const double angle = Degrees(p[4]);
            AddSprite(255, OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0,
                      Degrees(p[9]), 3);
            p[0]++;
            p[3] += p[6];
            p[3] = p[3] * 104 / 100;
            p[5] = std::min(p[5] * 108 / 100, 3000);
            p[4] += p[7];
            p[5] += p[8];
            if (p[5] < 0) p[0] = 0;
        }
    }
    FlashScreen(f, 40, 54, 440 - 8 * f);
    FlashScreen(f, 60, 89, 5 * f - 300);
    FlashScreen(f, 90, 99, 2000 - 20 * f);
    ShakeScreen(f, 40, 89, (f - 40) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
