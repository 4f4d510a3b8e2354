// Spirit on one foe that makes it heavy: sparks scatter round it while a ring of glints gathers
// on the ground. With ability 438 each cast builds the caster's count of status 76, which its
// later blows draw on.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kSparks = {500, 999};
constexpr ParticleGroup kRing = {100, 499};  // 3 radius, 4 direction (degrees), 5 size, 6 streak length, 7 amount

void Weigh(CSpell& s)
{
    s.effects[2].amount = 10000 + 1000 * (s.level - 1);
    s.effects[2].chance = 100;
}

void RunGlintRing(CSpell& s, int f)
{
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    if (f <= 29) {
        if (int32_t* w = s.SpawnParticle(kRing)) {
            // The glints stand 20 degrees apart by their record, each farther out than the last.
            const int record = static_cast<int>(w - s.scratch) / kRing.width;
            w[1] = tx * 100;
            w[2] = ty * 100;
            w[3] = 10000 + 350 * f;
            w[4] = 20 * record;
            w[5] = 60;
            w[6] = 600;
            w[7] = 300;
        }
    }
    for (SkillParticle p : s.Live(kRing)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitYFlat(p[2], p[3], angle) / 100;
        s.SetBlend(kBlendAdd, p[7]);
        for (int n = 0; n < 3; n++) s.DrawStretched(x, y, p[5] / 100.0, p[5] / 300.0, 0, 0);
        s.DrawStretched(x, y, 2.0, p[6] / 100.0, -1.5707961, 1);
        s.ResetBlend();
        p[0]++;
        p[6] = p[6] * 100 / 106;
        p[7] -= 10;
    }
}

}  // namespace

CSpell_00685::CSpell_00685(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Weigh});
}

// The count never passes the level of ability 438; without the ability it stays where it is.
void CSpell_00685::OnImpact()
{
    if (!battle || ActorAbilityLevel(438) < 1) return;
    CUnit* caster = battle->GetUnit(battle->actorSlot);
    if (!caster) return;
    int32_t& count = caster->status[76].value;
    count += 1;
    if (count > ActorAbilityLevel(438)) count = ActorAbilityLevel(438);
}

int CSpell_00685::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/030.png", "img1/Spell/157.png", "img1/Spell/012.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00685.wav");
    }
    if (f <= 29) SpawnBoxSparks(*this, kSparks, 2, GetTargetScreenX(), GetTargetScreenY(), 80, 40, Fixed(0));
    UpdateScaleSparks(*this, kSparks, {.slot = 2, .fade = -10});
    RunGlintRing(*this, f);
    ShakeScreen(f, 0, 39, (40 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
