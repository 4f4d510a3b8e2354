// The command menu's geometry and texts: spell entries, target rings, the swap animation and
// the help line, and the dimming of spells the member cannot pay for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/CommandMenuDraw.h"
#include "party/CUnit.h"
#include "tests/party/PartyTestSupport.h"

using namespace partytest;

namespace {

TEST(CommandMenuGeometry, SpellEntriesGrowUpwardFromNineEntries)
{
    // (entries, first y, last y)
    const struct {
        int last;
        int firstY;
        int lastY;
    } cases[] = {{8, 291, 459}, {7, 312, 459}, {0, 312, 312}, {29, -150, 459}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpellEntryY(0, c.last), c.firstY) << c.last;
        EXPECT_EQ(SpellEntryY(c.last, c.last), c.lastY) << c.last;
    }
    // Entries slide right 4 pixels a frame and stop at 360.
    EXPECT_EQ(SpellEntryX(0, 0), 344);
    EXPECT_EQ(SpellEntryX(0, 4), 360);
    EXPECT_EQ(SpellEntryX(0, 10), 360);
    EXPECT_EQ(SpellEntryX(3, 0), 296);
    EXPECT_EQ(SpellEntryX(3, 15), 356);
}

TEST(CommandMenuGeometry, EachSpellEntryShowsTwoFramesAfterTheOneBefore)
{
    for (int i = 0; i < 10; ++i) {
        int first = 2 * i + 3;
        EXPECT_LE(SpellEntryAlpha(i, first - 1), 0) << "entry " << i;
        EXPECT_GT(SpellEntryAlpha(i, first), 0) << "entry " << i;
        EXPECT_LT(SpellEntryAlpha(i, first + 4), 255) << "entry " << i;
        EXPECT_GE(SpellEntryAlpha(i, first + 5), 255) << "entry " << i;
    }
    EXPECT_EQ(SpellEntryAlpha(9, 21), 50);
}

TEST(CommandMenuGeometry, TargetRingsShrinkOntoTheirSlot)
{
    const struct {
        int t;
        double enemy;
        double party;
    } cases[] = {{0, 4.2, 3.6}, {1, 3.6, 3.0}, {5, 1.2, 0.6}, {6, 1.2, 0.6}, {40, 1.2, 0.6}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EnemyTargetRingScale(c.t), c.enemy) << c.t;
        EXPECT_DOUBLE_EQ(PartyTargetRingScale(c.t), c.party) << c.t;
    }
}

TEST(CommandMenuGeometry, SwappedPanelsLeaveAndComeBack)
{
    const struct {
        int t;
        int shift;
    } cases[] = {{0, 0}, {5, 400}, {10, 800}, {11, 720}, {15, 400}, {20, 0}, {25, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SwapPanelShift(c.t, 1), c.shift) << c.t;
        EXPECT_EQ(SwapPanelShift(c.t, -1), -c.shift) << c.t;
    }
    EXPECT_EQ(SwapGridX(0), 10);
    EXPECT_EQ(SwapGridX(5), 216);
    EXPECT_EQ(SwapGridY(5), 374);
    EXPECT_EQ(SwapGridX(11), 604);
    EXPECT_EQ(SwapGridY(11), 254);
}

TEST(CommandMenuGeometry, EscapeHelpLineByBattleKind)
{
    const std::string escape = "戦闘から逃走する。通常戦闘時は確実に逃走が成功するが、TPを大きく消費する。";
    const std::string refused = "イベント戦闘からは逃げる事は出来ない！";
    const struct {
        int kind;
        std::string text;
    } cases[] = {{0, escape}, {2, refused}, {4, refused}, {100, refused}};
    for (const auto& c : cases) EXPECT_EQ(CommandHelpLine(4, c.kind), c.text) << c.kind;
    EXPECT_EQ(std::string(CommandHelpLine(1, 2)), "ＭＰを消費し、スペルを使用する");
}

class MenuUnit : public CUnit {
public:
    MenuUnit(CBattleManager* owner, int id, int slot_)
    {
        battle = owner;
        unitId = id;
        slot = slot_;
        level = 5;
        stats[StatMaxHp] = 100;
        hp = 100;
        stats[StatMaxMp] = 50;
        mp = 12;
        SetName("Aria");
    }
};

TEST(CommandMenuDraw, SpellsTheMemberCannotPayForAreDimmed)
{
    World w(true);
    auto battle = std::make_unique<CBattleManager>();
    battle->system = w.system.get();
    battle->roster = w.roster.get();
    battle->town = w.town.get();
    battle->labyrinth = w.labyrinth.get();
    battle->units[0] = new MenuUnit(battle.get(), 1, 0);
    battle->actorSlot = 0;
    battle->menuState = 20;
    battle->spellLast = 1;
    battle->spellIds[0] = 500;
    battle->spellCosts[0] = 12;  // exactly the MP
    battle->spellIds[1] = 501;
    battle->spellCosts[1] = 13;  // one short
    w.system->sceneTimer = 30;
    auto log = Recorded([&] { DrawCommandMenu(*battle); });
    std::vector<std::string> lines = Only(log, {"SetDrawBright", "DrawFormatStringToHandle"});
    // The bright set right before each cost text tells its dimming.
    auto brightBefore = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) == std::string::npos) continue;
            for (size_t k = i; k-- > 0;) {
                if (lines[k].rfind("SetDrawBright", 0) == 0) return lines[k];
            }
        }
        return std::string();
    };
    EXPECT_NE(brightBefore("\"12MP \"").find("(255, 255, 255)"), std::string::npos);
    EXPECT_EQ(brightBefore("\"13MP \""), Call("SetDrawBright", {100, 100, 100}));
}

}  // namespace
