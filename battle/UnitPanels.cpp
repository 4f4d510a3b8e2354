// The unit information panels: a column of plates beside the unit a menu is about, one plate per
// status entry that is not 0, read top to bottom in ascending entry order.
#include "battle/UnitPanels.h"

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"

namespace {

// Plates start at this x; text starts 24 px further right (644 - 620), and each text line is drawn
// 2 px below its plate's top.
constexpr int kPlateX = 620;
constexpr int kTextX = 644;
// Vertical distance between plates; the bottom list moves up by this much per plate and the top
// list moves down.
constexpr int kPlateStep = 22;
// y of the plate for the highest non-zero entry in the bottom list; plates for lower entries stack
// above it.
constexpr int kBottomFirstY = 432;
// y of the plate for the lowest non-zero entry in the top list; plates for higher entries stack
// below it.
constexpr int kTopFirstY = 50;
// Raised stats read a fifth higher for a unit that sees through its buffs.
constexpr int kBuffInsightAbility = 363;

// Colour channels 0..255, passed to GetColor when text is drawn.
struct Colour {
    int r, g, b;
};

constexpr Colour kWhite = {255, 255, 255};
constexpr Colour kRaised = {175, 255, 255};
constexpr Colour kLowered = {255, 128, 128};

// Ailments 0..6; a null text keeps an empty plate.
struct AilmentText {
    const char* format;
    Colour colour;
};

// Indexed directly by the status entry (0..6), so it must keep exactly seven rows in entry order;
// each format takes one %d for the value.
constexpr AilmentText kAilmentTexts[7] = {
    {"猛毒 %d", {200, 120, 200}},
    {"麻痺 %d", {255, 255, 0}},
    {"鈍重 %d", {175, 175, 175}},
    {nullptr, kWhite},
    {"恐怖 %d", {100, 50, 255}},
    {"沈黙 %d", {255, 255, 255}},
    {nullptr, kWhite},
};

// Stat changes 10..16.
struct StatText {
    const char* raised;
    const char* lowered;
};

// Indexed by entry - 10; raised is used for positive values and lowered for negative ones, each
// with one %d.
constexpr StatText kStatTexts[7] = {
    {"攻撃上昇 %d％", "攻撃減少 %d％"},
    {"防御上昇 %d％", "防御減少 %d％"},
    {"魔力上昇 %d％", "魔力減少 %d％"},
    {"精神上昇 %d％", "精神減少 %d％"},
    {"敏捷上昇 %d％", "敏捷減少 %d％"},
    {"命中上昇 %d％", "命中減少 %d％"},
    {"回避上昇 %d％", "回避減少 %d％"},
};

// How a special state shows its value beside its label.
enum Shown {
    kLevel,        // label Lv v
    kLevelShort,   // label L v
    kPercent,      // label v％
    kNumber,       // label v
    kNumberFirst,  // v label
    kCounter,      // label v counter-word
    kLabelOnly,    // label alone
};

struct SpecialState {
    // Status entry number that FindSpecialState matches; rows need not be sorted, and with
    // duplicates the first row wins.
    int s;
    Shown shown;
    const char* label;
    const char* counter;  // only for kCounter
};

// Special states 17..199 that have a label; every other entry keeps an empty plate.
constexpr SpecialState kSpecialStates[] = {
    {20, kLevel, "詠唱加速", nullptr},
    {21, kLevel, "消費MP増加", nullptr},
    {22, kPercent, "与ダメージ", nullptr},
    {23, kLevel, "炎属性強化", nullptr},
    {24, kLevel, "冷属性強化", nullptr},
    {25, kLevel, "風属性強化", nullptr},
    {26, kLevel, "然属性強化", nullptr},
    {27, kLevel, "魔属性強化", nullptr},
    {28, kLevel, "霊属性強化", nullptr},
    {29, kLevel, "冥属性強化", nullptr},
    {30, kLevel, "物属性強化", nullptr},
    {31, kLevel, "無属性強化", nullptr},
    {32, kPercent, "全能力上昇", nullptr},
    {33, kPercent, "攻撃強化", nullptr},
    {34, kPercent, "防御強化", nullptr},
    {35, kPercent, "魔力強化", nullptr},
    {36, kPercent, "精神強化", nullptr},
    {37, kPercent, "敏捷強化", nullptr},
    {38, kLabelOnly, "精神集中", nullptr},
    {40, kPercent, "魔力循環", nullptr},
    {41, kNumber, "闘気", nullptr},
    {42, kCounter, "蓄積", "回"},
    {43, kLabelOnly, "守護の構え", nullptr},
    {44, kLabelOnly, "守護の構え・改", nullptr},
    {45, kLevel, "反撃の構え", nullptr},
    {46, kLevel, "魔法反撃の構え", nullptr},
    {47, kLabelOnly, "守護の構え", nullptr},
    {48, kLabelOnly, "守護の構え・改", nullptr},
    {49, kLabelOnly, "魔力枯渇", nullptr},
    {50, kLabelOnly, "炎属性化", nullptr},
    {51, kLabelOnly, "冷属性化", nullptr},
    {52, kLabelOnly, "風属性化", nullptr},
    {53, kLabelOnly, "然属性化", nullptr},
    {54, kLabelOnly, "魔属性化", nullptr},
    {55, kLabelOnly, "霊属性化", nullptr},
    {56, kLabelOnly, "冥属性化", nullptr},
    {57, kLabelOnly, "物属性化", nullptr},
    {58, kLabelOnly, "無属性化", nullptr},
    {59, kLabelOnly, "属性固定", nullptr},
    {60, kLabelOnly, "結界", nullptr},
    {61, kLabelOnly, "結界・弐", nullptr},
    {62, kLabelOnly, "結界・参", nullptr},
    {63, kLabelOnly, "結界・肆", nullptr},
    {64, kLabelOnly, "挑発", nullptr},
    {65, kLabelOnly, "隠密", nullptr},
    {70, kLevel, "HP再生", nullptr},
    {71, kLevel, "MP再生", nullptr},
    {72, kLevel, "TP再生", nullptr},
    {74, kLevel, "物理障壁", nullptr},
    {75, kLevel, "被ダメージ軽減", nullptr},
    {76, kLevel, "魔法障壁", nullptr},
    {77, kLevel, "連撃", nullptr},
    {78, kLabelOnly, "再行動", nullptr},
    {79, kLabelOnly, "行動準備", nullptr},
    {80, kLevel, "連続攻撃", nullptr},
    {81, kLevel, "連続詠唱", nullptr},
    {82, kPercent, "炎魔の極意", nullptr},
    {83, kPercent, "冷霊の極意", nullptr},
    {84, kPercent, "風冥の極意", nullptr},
    {85, kPercent, "然物の極意", nullptr},
    {86, kLabelOnly, "炎無効", nullptr},
    {87, kLabelOnly, "冷無効", nullptr},
    {88, kLabelOnly, "風無効", nullptr},
    {89, kLabelOnly, "然無効", nullptr},
    {90, kLabelOnly, "魔無効", nullptr},
    {91, kLabelOnly, "霊無効", nullptr},
    {92, kLabelOnly, "冥無効", nullptr},
    {93, kLabelOnly, "物無効", nullptr},
    {94, kNumber, "身代わり", nullptr},
    {95, kNumber, "身代わり・改", nullptr},
    {96, kLabelOnly, "先制", nullptr},
    {97, kLabelOnly, "後手", nullptr},
    {98, kCounter, "蓄積", "回"},
    {99, kNumberFirst, "ターン後に復活", nullptr},
    {100, kLabelOnly, "控えの援護", nullptr},
    {101, kLabelOnly, "控えの祈り", nullptr},
    {102, kLabelOnly, "前衛の鼓舞", nullptr},
    {103, kLabelOnly, "逆境", nullptr},
    {104, kLevel, "包囲", nullptr},
    {105, kLevel, "毒の共鳴", nullptr},
    {106, kLevel, "絆の力", nullptr},
    {107, kLabelOnly, "背水", nullptr},
    {108, kLabelOnly, "反骨", nullptr},
    {109, kLabelOnly, "窮地", nullptr},
    {110, kLabelOnly, "相棒", nullptr},
    {111, kLevel, "友情", nullptr},
    {112, kLabelOnly, "不屈", nullptr},
    {113, kLabelOnly, "師弟", nullptr},
    {114, kLevel, "姉妹の絆", nullptr},
    {115, kLabelOnly, "旧友", nullptr},
    {116, kLevel, "仲間の絆", nullptr},
    {117, kLabelOnly, "奮起", nullptr},
    {118, kLevel, "家族の絆", nullptr},
    {119, kLevel, "弔い", nullptr},
    {120, kLevel, "数の力", nullptr},
    {121, kLabelOnly, "後方支援", nullptr},
    {122, kLevel, "戦友", nullptr},
    {123, kLabelOnly, "守り手", nullptr},
    {124, kLabelOnly, "殿", nullptr},
    {125, kLabelOnly, "先陣", nullptr},
    {126, kLabelOnly, "俊足", nullptr},
    {127, kLabelOnly, "陣形", nullptr},
    {128, kLabelOnly, "双子", nullptr},
    {129, kLabelOnly, "共闘", nullptr},
    {130, kLabelOnly, "献身", nullptr},
    {131, kLabelOnly, "忠義", nullptr},
    {132, kLevel, "盟約", nullptr},
    {133, kLevel, "盟約・改", nullptr},
    {134, kLabelOnly, "守護者", nullptr},
    {135, kLevel, "師の教え", nullptr},
    {136, kLevel, "三人の絆", nullptr},
    {137, kLevel, "三人の誓い", nullptr},
    {138, kLabelOnly, "静寂", nullptr},
    {139, kLevel, "闘志", nullptr},
    {140, kLabelOnly, "覚悟", nullptr},
    {141, kLevel, "同郷", nullptr},
    {142, kLabelOnly, "達観", nullptr},
    {143, kLevel, "魔力充溢", nullptr},
    {144, kLevel, "万全", nullptr},
    {147, kLevelShort, "逆境の力", nullptr},
    {148, kLabelOnly, "毒使い", nullptr},
    {149, kLabelOnly, "孤高", nullptr},
    {150, kLabelOnly, "背水の陣", nullptr},
};

// States 145 and 146 choose their label by value: weak, plain, strong.
constexpr const char* kGuardLabels[3] = {"守りの加護・弱", "守りの加護", "守りの加護・強"};
// State 146 uses the first label for value 1 and the second for any value of 2 or more.
constexpr const char* kCheerLabels[2] = {"応援・弱", "応援"};

// Linear scan of kSpecialStates; null means the entry has no label, and the caller then draws
// nothing over the plate.
const SpecialState* FindSpecialState(int s)
{
    for (const SpecialState& row : kSpecialStates) {
        if (row.s == s) return &row;
    }
    return nullptr;
}

// The format must take %s for the label, then %d for the value, in that order. Layouts with
// another order call DrawFormatStringToHandle directly.
void Text(int y, Colour c, int font, const char* format, const char* label, int v)
{
    DrawFormatStringToHandle(kTextX, y + 2, GetColor(c.r, c.g, c.b), font, format, label, v);
}

void DrawSpecialState(int s, int v, int y, int font)
{
    // Values 1..3 pick kGuardLabels[v - 1], e.g. 3 gives the third label. Any other value leaves
    // the plate empty and skips the table lookup.
    if (s == 145) {
        if (v >= 1 && v <= 3) DrawFormatStringToHandle(kTextX, y + 2, GetColor(255, 255, 255), font, "%s", kGuardLabels[v - 1]);
        return;
    }
    // Values 0 and below draw nothing; 1 picks index 0, and 2 or more pick index 1.
    if (s == 146) {
        if (v >= 1) DrawFormatStringToHandle(kTextX, y + 2, GetColor(255, 255, 255), font, "%s", kCheerLabels[v >= 2 ? 1 : 0]);
        return;
    }
    const SpecialState* row = FindSpecialState(s);
    if (!row) return;
    Colour c = kWhite;
    // Only entry 22 is coloured by sign; the callers skip 0, so v here is either positive
    // (kRaised) or negative (kLowered).
    if (s == 22) c = v > 0 ? kRaised : kLowered;
    switch (row->shown) {
    case kLevel: Text(y, c, font, "%s Lv%d", row->label, v); break;
    case kLevelShort: Text(y, c, font, "%s L%d", row->label, v); break;
    case kPercent: Text(y, c, font, "%s %d％", row->label, v); break;
    case kNumber: Text(y, c, font, "%s %d", row->label, v); break;
    // The value comes before the label with no space, e.g. v = 3 prints "3" followed directly by
    // the label.
    case kNumberFirst:
        DrawFormatStringToHandle(kTextX, y + 2, GetColor(c.r, c.g, c.b), font, "%d%s", v, row->label);
        break;
    // The counter word follows the number directly, e.g. label, space, "5", counter.
    case kCounter:
        DrawFormatStringToHandle(kTextX, y + 2, GetColor(c.r, c.g, c.b), font, "%s %d%s", row->label, v, row->counter);
        break;
    case kLabelOnly: DrawFormatStringToHandle(kTextX, y + 2, GetColor(c.r, c.g, c.b), font, "%s", row->label); break;
    }
}

// One plate and its text at y.
void DrawPlate(CBattleManager& battle, int slot, int s, int v, int y)
{
    // With no game system the font handle passed on is 0.
    int font = battle.system ? battle.system->font16 : 0;
    // The plate is drawn before any text and regardless of entry, so entries 7..9 and unlabelled
    // states still take a plate and a row.
    DrawGraph(kPlateX, y, battle.buffMessageImage, 1);
    // Callers pass only entries 0..kStatusEntries-1, so s is never negative here and
    // kAilmentTexts[s] stays in range.
    if (s <= 6) {
        const AilmentText& a = kAilmentTexts[s];
        if (a.format) DrawFormatStringToHandle(kTextX, y + 2, GetColor(a.colour.r, a.colour.g, a.colour.b), font, a.format, v);
    } else if (s >= 10 && s <= 16) {
        const StatText& st = kStatTexts[s - 10];
        // Callers skip v == 0, so this branch sees only positive values and the else branch only
        // negative ones.
        if (v > 0) {
            // Widened to 64 bits so that v * 6 cannot overflow an int before the division.
            int64_t shown = v;
            // A level of 1 or more for that ability shows a fifth more, rounding down: v = 25
            // shows 30, and v = 7 shows 8 (42 / 5).
            if (battle.GetAbilityLevel(slot, kBuffInsightAbility) >= 1) shown = shown * 6 / 5;
            DrawFormatStringToHandle(kTextX, y + 2, GetColor(kRaised.r, kRaised.g, kRaised.b), font, st.raised, int(shown));
        } else {
            // The stored value is passed as it is, with no insight scaling.
            DrawFormatStringToHandle(kTextX, y + 2, GetColor(kLowered.r, kLowered.g, kLowered.b), font, st.lowered, v);
        }
    } else if (s >= 17) {
        DrawSpecialState(s, v, y, font);
    }
}

}  // namespace

// Walks the entries from the highest down while moving up the screen, so the column reads in
// ascending order from top to bottom. For example, with entries 2 and 12 set, 12 sits at y 432 and
// 2 at y 410.
void DrawStatusListBottom(CBattleManager& battle, int slot)
{
    CUnit* unit = battle.GetUnit(slot);
    // A slot with no unit draws nothing.
    if (!unit) return;
    int y = kBottomFirstY;
    for (int s = kStatusEntries - 1; s >= 0; s--) {
        int v = unit->status[s].value;
        // Entries equal to 0 take no plate and no row, so the plates stay packed with no gaps.
        if (v == 0) continue;
        DrawPlate(battle, slot, s, v, y);
        y -= kPlateStep;
    }
}

// Walks the entries from the lowest up while moving down the screen; with entries 2 and 12 set, 2
// sits at y 50 and 12 at y 72.
void DrawStatusListTop(CBattleManager& battle, int slot)
{
    CUnit* unit = battle.GetUnit(slot);
    if (!unit) return;
    int y = kTopFirstY;
    // The order and y start here are the only differences from DrawStatusListBottom; DrawPlate
    // renders each plate the same way in both lists.
    for (int s = 0; s < kStatusEntries; s++) {
        int v = unit->status[s].value;
        if (v == 0) continue;
        DrawPlate(battle, slot, s, v, y);
        y += kPlateStep;
    }
}
