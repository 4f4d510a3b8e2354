// What an action did to each slot it aimed at, for the 60 frames after its impact: the number
// or "MISS!", and one caption per ailment or stat change that landed.
#include "Kit.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "core/CGameSystem.h"

namespace {

struct Point {
    int x, y;
};

// Where the number of slot k stands; reserve slots are off the screen.
Point PopupPosition(int k)
{
    if (k < kFrontSlots) return {182 * k + 40, 506};
    if (k < kFirstEnemySlot) return {-100, -10};
    return {EnemySlotCentreX(k), EnemySlotCentreY(k) - 4};
}

Point CaptionPosition(int k)
{
    if (k < kFrontSlots) return {182 * k + 40, 490};
    if (k < kFirstEnemySlot) return {-100, -10};
    return {EnemySlotCentreX(k), EnemySlotCentreY(k) - 20};
}

// Strength and sideways offset of a popup at frame f: it slides in from 24 pixels to the left
// over seven frames and drifts right as it fades.
void PopupFade(int f, int& strength, int& dx)
{
    if (f <= 6) {
        strength = f * 40 / 3;
        dx = -4 * (6 - f);
    } else if (f <= 54) {
        strength = 255;
        dx = 0;
    } else {
        strength = (255 - 40 * (f - 53)) / 3;
        dx = 4 * (f - 54);
    }
}

struct Caption {
    const char* text;
    int r, g, b;
};

struct CaptionRow {
    Caption raised;   // inflicted or raised
    Caption lowered;  // cured or lowered
};

// Status indexes 0..6 (ailments) and 10..16 (stat changes); the rest have no caption.
constexpr CaptionRow kAilmentCaptions[7] = {
    {{"猛毒", 200, 120, 200}, {"猛毒回復", 255, 175, 175}},
    {{"麻痺", 255, 255, 0}, {"麻痺回復", 255, 175, 175}},
    {{"鈍重", 175, 175, 175}, {"鈍重回復", 255, 175, 175}},
    {{"衝撃", 255, 190, 120}, {"衝撃回復", 255, 175, 175}},
    {{"恐怖", 100, 50, 255}, {"恐怖回復", 255, 175, 175}},
    {{"沈黙", 100, 50, 255}, {"沈黙回復", 255, 175, 175}},
    {{"即死", 128, 0, 0}, {"即死回復", 255, 175, 175}},
};

constexpr CaptionRow kStatCaptions[7] = {
    {{"攻撃上昇", 175, 255, 255}, {"攻撃低下", 255, 150, 150}},
    {{"防御上昇", 175, 255, 255}, {"防御低下", 255, 150, 150}},
    {{"魔力上昇", 175, 255, 255}, {"魔力低下", 255, 150, 150}},
    {{"精神上昇", 175, 255, 255}, {"精神低下", 255, 150, 150}},
    {{"敏捷上昇", 175, 255, 255}, {"敏捷低下", 255, 150, 150}},
    {{"命中上昇", 175, 255, 255}, {"命中低下", 255, 150, 150}},
    {{"回避上昇", 175, 255, 255}, {"回避低下", 255, 150, 150}},
};

const CaptionRow* CaptionFor(int s)
{
    if (s >= 0 && s <= 6) return &kAilmentCaptions[s];
    if (s >= 10 && s <= 16) return &kStatCaptions[s - 10];
    return nullptr;
}

}  // namespace

int DrawBattleHitPopups(CBattleManager& battle, int f)
{
    CGameSystem& system = *battle.system;
    int power = battle.currentSkill ? battle.currentSkill->power : 0;
    int strength = 0;
    int dx = 0;
    PopupFade(f, strength, dx);
    for (int k = 0; k < kBattleSlots; k++) {
        Point at = PopupPosition(k);
        if (battle.hitFlags[k] == 1) {
            int64_t change = battle.pendingHp[k];
            if (change < 0) {
                SetDrawBright(200, 255, 75);
            } else if (change > 0) {
                int mark = battle.elementMarks[k];
                if (mark >= 1 && mark <= 9) SetDrawBright(255, 70, 70);
                else if (mark >= 10) SetDrawBright(100, 200, 255);
                else SetDrawBright(255, 200, 200);
            }
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, strength);
            if (power >= 1) {
                int64_t shown = change < 0 ? -change : change;
                for (int i = 0; i < 4; i++) system.DrawNumber(shown, at.x + dx, at.y, DIGITS_M, 0);
            }
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            SetDrawBright(255, 255, 255);
        } else if (battle.hitFlags[k] == -1) {
            SetDrawBright(150, 150, 150);
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, strength);
            DrawFormatStringToHandle(at.x + dx, at.y, GetColor(255, 255, 255), system.font16, "%s", "MISS!");
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            SetDrawBright(255, 255, 255);
        }
    }
    DrawStatusCaptions(battle, f);
    return CBattleManager::HitPopupState(f);
}

void DrawStatusCaptions(CBattleManager& battle, int)
{
    CGameSystem& system = *battle.system;
    for (int k = 0; k < kBattleSlots; k++) {
        if (battle.hitFlags[k] != 1) continue;
        Point at = CaptionPosition(k);
        for (int s = 0; s < 200; s++) {
            int v = battle.landedStatus[k][s];
            const CaptionRow* row = CaptionFor(s);
            if (v == 0 || !row) continue;
            const Caption& c = v >= 1 ? row->raised : row->lowered;
            DrawFormatStringToHandle(at.x, at.y, GetColor(c.r, c.g, c.b), system.font16, "%s", c.text);
            at.y -= 16;
        }
    }
}
