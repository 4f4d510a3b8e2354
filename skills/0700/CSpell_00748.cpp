// Spirit magic over the whole foe side that bites harder for each of four allies standing in the
// front row: a moon rises in rings of leaves while bursts widen behind it.
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kLeaves = {0, 99};
constexpr ParticleGroup kBursts = {1000, 1199};

// The three rings of leaves: records, frames open, radius, direction of the first angle, scale,
// picture, and the way they turn (1 forward, 2 backward).
struct LeafRing {
    int firstRecord, lastRecord, from, to, radius, angleSign, scale, slot, turn;
};
constexpr LeafRing kLeafRings[] = {
    {0, 11, 0, 40, 12000, 1, 33, 3, 1},
    {12, 23, 10, 49, 20000, -1, 50, 4, 2},
    {24, 35, 20, 59, 30000, 1, 66, 3, 1},
};

void SpawnLeaf(CSpell& s, const LeafRing& ring)
{
    for (int j = ring.firstRecord; j <= ring.lastRecord; j++) {
        int32_t* p = s.ScratchRecord(kLeaves, j);
        if (p[0] != 0) continue;
        p[0] = 1;
        p[1] = 40000;
        p[2] = 24000;
        p[3] = ring.radius;
        p[4] = ring.angleSign * 300 * j - 900;
        p[5] = ring.scale;
        p[6] = ring.slot;
        p[7] = 1;
        p[8] = ring.turn;
        return;
    }
}

}  // namespace

CSpell_00748::CSpell_00748(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// Characters 30, 16, 31 and 39 in the front row each add 18 % to every blow of a party caster.
void CSpell_00748::OnImpact()
{
    if (!battle || battle->actorSlot >= kFirstEnemySlot) return;
    int64_t allies = 0;
    for (int character : {30, 16, 31, 39}) allies += battle->IsInFrontRow(character);
    if (allies < 1) return;
    for (int64_t& pending : battle->pendingHp) {
        if (pending > 0) pending += pending * allies * 18 / 100;
    }
}

int CSpell_00748::Animate(int f)
{
    if (!BeginFrame(f, 100, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        const struct {
            int slot;
            const char* path;
        } pictures[] = {{0, "img2/Spell/325.png"}, {1, "img1/Spell/009.png"}, {3, "img3/Spell/383.png"},
                        {4, "img3/Spell/384.png"}, {5, "img2/Spell/368.png"}};
        for (const auto& p : pictures) LoadSpellImage(p.slot, p.path);
        LoadSpellSound(0, "bgm1/SE/Spell/00722.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20083.wav");
        LoadSpellSound(2, "bgm1/SE/Spell/00711.wav");
    }
    if (f < 80) {
        if (f % 2 == 0) {
            if (int32_t* p = SpawnParticle(kBursts)) {
                p[1] = 400;
                p[2] = 240;
                p[3] = 0;
                p[4] = GetRand(90) + 10;
                p[5] = GetRand(90) + 10;
                p[6] = GetRand(150) + 250;
                p[7] = -8 - GetRand(10);
                p[8] = GetRand(20) + f / 2 + 20;
                p[9] = GetRand(359);
            }
        }
        for (SkillParticle p : Live(kBursts)) {
            const double size = p[3] / 100.0;
            SetBlend(kBlendAdd, p[6]);
            DrawStretched(p[1], p[2], size * p[4] / 100.0, size * p[5] / 100.0, Degrees(p[9]), 5);
            ResetBlend();
            p[0]++;
            p[6] += p[7];
            p[3] += p[8];
        }
        AlphaSprite(2 * f, 400, 240, 0.8 + 0.02 * f, Degrees(9 * f), 0);
        AddSprite(2 * f, 400, 240, 0.8 + 0.02 * f, 0, 1);

        if (f % 3 == 0) {
            for (const LeafRing& ring : kLeafRings) {
                if (InFrames(f, ring.from, ring.to)) SpawnLeaf(*this, ring);
            }
        }
        // A leaf flares as it appears, then brightens, widens and turns faster with age.
        for (SkillParticle p : Live(kLeaves)) {
            const double angle = TenthDegrees(p[4]);
            const int px = OrbitX(p[1], p[3], angle) / 100;
            const int py = OrbitY(p[2], p[3], angle) / 100;
            if (p[0] <= 10) AddSprite(255, px, py, 1 - 0.1 * p[0], 0, p[6]);
            AddSprite(p[7], px, py, p[5] / 100.0, 0, p[6]);
            p[0]++;
            const int age = p[0];
            if (age >= 10) p[3] = p[3] * 101 / 100;
            p[7] += 15;
            if (age >= 10) p[4] += p[8] == 1 ? age : -age;
        }
    }
    FlashScreen(f, 70, 79, 15 * (f - 70));
    FlashScreen(f, 80, 91, 255 - 20 * (f - 80));
    SetShake(f < 80 ? f / 8 : 0);
    for (int slot : {2, 0, 1}) PlaySoundAt(f, 1, slot);
    PlaySoundAt(f, 10, 1);
    PlaySoundAt(f, 20, 1);
    return ImpactReached(f);
}
