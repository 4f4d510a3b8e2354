// Generated placeholders against the places the screens draw them at and what the screens write
// over them: a picture that covers the field, hides a number, runs into the next row or leaves a
// page blank stands in a player's way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ContentTestHelpers.h"
#include "Kit.h"
#include "KitTest.h"
#include "tests/party/PartyTestSupport.h"

using content_test::InFolder;
using content_test::Listed;
using content_test::ReadListedFiles;

namespace {

uint32_t AlphaOf(int handle, int x, int y)
{
    return KitTest_GetPixel(handle, x, y) >> 24;
}

// Pixels not fully transparent in the box.
int OpaquePixelsIn(int handle, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += AlphaOf(handle, x, y) != 0;
    }
    return n;
}

// A picture of the generated content and its size; -1 when it does not load.
int LoadSized(const char* path, int& w, int& h)
{
    const int handle = LoadGraph(path);
    if (handle != -1) GetGraphSize(handle, &w, &h);
    return handle;
}

// Light, nearly white pixels: the ink of words (their outline is dark, the plates under them too).
int LightPixelsIn(int handle, int x0, int y0, int x1, int y1)
{
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = KitTest_GetPixel(handle, x, y);
            ink += (p >> 24) >= 160 && std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) >= 200;
        }
    }
    return ink;
}

class PlaceholderPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        content = partytest::GeneratedContent();
        ASSERT_FALSE(content.empty()) << "the content generator did not run";
        KitTest_Reset();
    }
    std::string content;
};

// The counters of the endless corridor are drawn from the screen's left edge, over the floor and
// the party, with their numbers at the right end: each picture is clear but for a panel under its
// numbers, with its captions to their left, and ends above the next counter down.
TEST_F(PlaceholderPlaces, CorridorCountersAreClearButUnderTheirNumbers)
{
    // A number's last digit cell: its left x and top y on the screen, and its height (S digits are
    // 18 tall, the M digits of the steps 30).
    struct Digit {
        int x, y, h;
    };
    struct Case {
        const char* path;
        int top;     // where the screen draws it
        int next;    // the top of the next counter down (or the screen's foot)
        std::vector<Digit> digits;
    };
    const Case cases[] = {
        // Steps left (M, ending at 768 - 10 d with a one-digit bonus), the bonus, the step limit
        // and the rests.
        {"img3/Dungeon/A_RBase.png", 200, 270, {{758, 202, 30}, {784, 212, 18}, {784, 230, 18}, {784, 248, 18}}},
        // The strength and twice it on a risky level, the strength on a lucky one, none on a fever.
        {"img3/Dungeon/A_RRisky.png", 270, 454, {{719, 292, 18}, {719, 305, 18}}},
        {"img3/Dungeon/A_RLucky.png", 270, 454, {{721, 292, 18}}},
        {"img3/Dungeon/A_RFever.png", 270, 454, {}},
        {"img3/Dungeon/A_RKey.png", 454, 474, {{784, 454, 18}}},
        {"img3/Dungeon/A_RMark.png", 474, 600, {{784, 474, 18}}},
    };
    InFolder inContent(content);
    for (const Case& c : cases) {
        int w = 0, h = 0;
        const int handle = LoadSized(c.path, w, h);
        ASSERT_NE(handle, -1) << c.path;
        EXPECT_EQ(w, 800) << c.path;
        EXPECT_LE(c.top + h, c.next) << c.path << " runs into the counter below it";
        EXPECT_EQ(OpaquePixelsIn(handle, 0, 0, 600, h), 0) << c.path << " is not clear over the field";
        for (const Digit& d : c.digits) {
            const int y = std::min(h - 1, d.y + d.h / 2 - c.top);
            EXPECT_GT(AlphaOf(handle, d.x + 7, y), 0u) << c.path << ": no panel under the number at " << d.x;
        }
        // Captions left of the numbers, which start from x 701 (twice a strength of 50 on a risky
        // level) or further right.
        EXPECT_GE(LightPixelsIn(handle, 600, 0, 700, h), 20) << c.path << " has no caption";
        DeleteGraph(handle);
    }
}

// The enemy plate draws its level mark at (x + 3, y + 5) and the level's NumberS digits from
// x + 12, its HP bar at y + 19: the mark's pixels end before the first digit's begin and above
// the bar, and its words still show.
TEST_F(PlaceholderPlaces, EnemyPlateLevelMarkEndsBeforeTheLevelsDigits)
{
    InFolder inContent(content);
    int w = 0, h = 0;
    const int mark = LoadSized("img1/Battle/Lv.png", w, h);
    ASSERT_NE(mark, -1);
    int markRight = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (AlphaOf(mark, x, y) != 0) markRight = std::max(markRight, 3 + x);
        }
    }
    EXPECT_LE(5 + h, 19) << "the mark reaches the HP bar";
    EXPECT_GE(LightPixelsIn(mark, 0, 0, w, h), 10) << "the mark shows no words";
    DeleteGraph(mark);

    int cells[15];
    ASSERT_EQ(LoadDivGraph("img3/System/NumberS.png", 15, 15, 1, 15, 18, cells), 0);
    int digitLeft = 1000;
    for (int k = 0; k <= 9; ++k) {
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (AlphaOf(cells[k], x, y) != 0) digitLeft = std::min(digitLeft, 12 + x);
            }
        }
    }
    for (int cell : cells) DeleteGraph(cell);
    ASSERT_GE(markRight, 3) << "the mark is blank";
    EXPECT_LT(markRight, digitLeft) << "the level's first digit is drawn over the mark";
}

// Rows of lists and menus step by a fixed amount: a row's picture taller than its step runs into
// the next row, and a highlighted row drawn again over its neighbours covers the next label.
TEST_F(PlaceholderPlaces, RowPicturesStayWithinTheirStep)
{
    // The L bars are the rows of the camp's skill list and the achievement rewards (21 apart),
    // the town's menus (22) and the battle's drops (23).
    const std::map<std::string, Listed> listed = ReadListedFiles();
    for (const char* bar : {"img1/System/ChoiceBar_L.png", "img1/System/ChoiceBar_L1.png", "img1/System/ChoiceBar_L2.png",
                            "img1/System/ChoiceBar_L3.png", "img1/System/ChoiceBar_L4.png", "img1/System/ChoiceBar_L5.png",
                            "img1/System/ChoiceBar_L6.png", "img1/System/ChoiceBar_L7.png", "img1/System/ChoiceBar_L8.png"}) {
        auto it = listed.find(bar);
        ASSERT_NE(it, listed.end()) << bar;
        EXPECT_LE(it->second.height, 21) << bar;
    }

    // The square's highlighted place: cells of 603 x 84, the row 75 tall, its description written
    // on past the cell's right end; the band ends with its row and has no edge of its own there.
    InFolder inContent(content);
    int rows[8];
    ASSERT_EQ(LoadDivGraph("img3/Town/Base_LNB.png", 8, 1, 8, 603, 84, rows), 0);
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(OpaquePixelsIn(rows[r], 0, 75, 603, 84), 0) << "place " << r << " runs into the next place";
        EXPECT_GT(AlphaOf(rows[r], 20, 37), 100u) << "place " << r;
        EXPECT_LT(AlphaOf(rows[r], 600, 37), 24u) << "place " << r << " ends in an edge under its description";
        EXPECT_GE(LightPixelsIn(rows[r], 0, 0, 300, 75), 20) << "place " << r << " shows no name";
    }
    for (int row : rows) DeleteGraph(row);
}

// The status page's explanation is laid over the whole screen and scrolled: words stand on it
// from its top to its foot.
TEST_F(PlaceholderPlaces, StatusExplanationCarriesWordsDownItsLength)
{
    InFolder inContent(content);
    int w = 0, h = 0;
    const int page = LoadSized("img1/Menu/Status_LExplain0.png", w, h);
    ASSERT_NE(page, -1);
    EXPECT_EQ(w, 800);
    EXPECT_GE(h, 600);
    for (int y = 0; y + 150 <= h; y += 150) {
        EXPECT_GE(LightPixelsIn(page, 0, y, w, y + 150), 200) << "no words in rows " << y << ".." << y + 150;
    }
    DeleteGraph(page);
}

}  // namespace
