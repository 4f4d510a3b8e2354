// The party drawing with the generated placeholder pictures: a formation bar over an item
// page, saved as a screenshot and checked at a few pixels.
#include <gtest/gtest.h>

#include "Kit.h"
#include "party/PartyDrawing.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenPixel;
using partytest::ScreenshotDir;
using partytest::World;

namespace {

TEST(PartyScreenshot, FormationBarOverAnItemPage)
{
    std::string shots = ScreenshotDir();
    std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    ASSERT_GT(PartyPicture(*w.roster, PIC_CHARA_BASE1), 0);

    for (int c = 1; c <= 6; ++c) w.Recruit(c, 10 * c);
    const int formation[12] = {1, 2, 3, 0, 5, 0, 6, 0, 0, 0, 0, 4};
    for (int slot = 0; slot < 12; ++slot) w.Formation(slot) = formation[slot];
    w.Record(2).hp = 1;                          // a squeezed HP gauge
    w.Record(3).hp = w.Record(3).stats[StatMaxHp] / 2;
    w.Record(3).mp = 0;
    for (int id : {1, 2, 5, 8}) ItemStock::Give(id, 3, ItemStock::kNoCap);
    ItemStock::obtained[9] = 1;  // obtained once, none held

    SetDrawScreen(DX_SCREEN_BACK);
    ClsDrawScreen();
    DrawItemPage(*w.roster, 0, 56, 60);
    DrawFormationBar(*w.roster, 150, 255, 200);
    std::string path = shots + "/party_formation_bar.png";
    ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, path.c_str()), 0);

    // The item rows: the left column's bar starts at x 56, nothing left of it.
    EXPECT_NE(ScreenPixel(60, 65), 0u);
    EXPECT_EQ(ScreenPixel(50, 65), 0u);
    // The empty front-row slot 3 is a half-transparent plate, darker than a member's frame.
    uint32_t empty = ScreenPixel(556 + 90, 494 + 8);
    uint32_t member = ScreenPixel(10 + 90, 494 + 8);
    EXPECT_NE(member, 0u);
    EXPECT_LT((empty >> 8) & 0xFF, (member >> 8) & 0xFF);
    // Nothing below the bar's strip is left black at the bottom of the screen.
    EXPECT_NE(ScreenPixel(400, 595), 0u);
}

}  // namespace
