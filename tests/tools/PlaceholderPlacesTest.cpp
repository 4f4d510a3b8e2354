// Generated placeholders against the places the screens draw them at and what the screens write
// over them: a picture that covers the field, hides a number, runs into the next row or leaves a
// page blank stands in a player's way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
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

// A light, nearly white pixel: the ink of words (their outline is dark, the plates under them too).
bool IsLight(uint32_t p)
{
    return (p >> 24) >= 160 && std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) >= 200;
}

int LightPixelsIn(int handle, int x0, int y0, int x1, int y1)
{
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) ink += IsLight(KitTest_GetPixel(handle, x, y));
    }
    return ink;
}

// A box on the screen, [x0, x1) x [y0, y1).
struct ScreenBox {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The leftmost and rightmost columns, counted from a cell's left edge, that any of the digit cells
// 0..9 of a sheet covers at all (their outline included); {-1, -1} when the sheet does not load.
std::pair<int, int> DigitColumns(const char* sheet, int cellW, int cellH)
{
    int cells[15];
    if (LoadDivGraph(sheet, 15, 15, 1, cellW, cellH, cells) != 0) return {-1, -1};
    int left = cellW, right = -1;
    for (int k = 0; k <= 9; ++k) {
        for (int y = 0; y < cellH; ++y) {
            for (int x = 0; x < cellW; ++x) {
                if (AlphaOf(cells[k], x, y) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    for (int cell : cells) DeleteGraph(cell);
    return {left, right};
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

    const int digitLeft = 12 + DigitColumns("img3/System/NumberS.png", 15, 18).first;
    ASSERT_GE(digitLeft, 12) << "the digits do not load";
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

// The yes/no questions draw their frame centred at (400, 280) with their lines from (128, 244), or
// from (0, 234) as a band with the lines from (128, 264); both put the answers centred at
// (500, 350) and (650, 350). Each frame holds the lines and the answers 4 pixels inside its edge
// wherever it is drawn, and it is opaque: it hides what the screen shows behind it (the achievement
// numbers under the reward window, the camp menu under its questions).
TEST_F(PlaceholderPlaces, QuestionFramesHoldTheirLinesAndAnswers)
{
    InFolder inContent(content);
    int answerW = 0, answerH = 0;
    for (const char* answer : {"img1/System/Choice_Yes.png", "img1/System/Choice_No.png"}) {
        int w = 0, h = 0;
        const int handle = LoadSized(answer, w, h);
        ASSERT_NE(handle, -1) << answer;
        answerW = std::max(answerW, w);
        answerH = std::max(answerH, h);
        DeleteGraph(handle);
    }
    const int right = 650 + answerW / 2, foot = 350 + answerH / 2;
    // The system's frame (events, camp menu, title, the square until a place is left) and the
    // places' own, which the town puts in its stead.
    const char* frames[] = {"img1/Event/Alert.png",
                            "img1/System/AlertMessageBase0.png",
                            "img1/System/AlertMessageBase1.png",
                            "img1/System/AlertMessageBase2.png",
                            "img1/System/AlertMessageBase3.png",
                            "img1/System/AlertMessageBase4.png",
                            "img1/System/AlertMessageBase5.png",
                            "img1/System/AlertMessageBase6.png",
                            "img1/System/AlartMessageBase7.png"};
    for (const char* path : frames) {
        int w = 0, h = 0;
        const int frame = LoadSized(path, w, h);
        ASSERT_NE(frame, -1) << path;
        int seeThrough = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) seeThrough += AlphaOf(frame, x, y) != 255;
        }
        EXPECT_EQ(seeThrough, 0) << path << " lets what is behind it show through";
        DeleteGraph(frame);
        struct Placement {
            const char* how;
            int left, top, firstLine;
        };
        const Placement placements[] = {
            {"centred", 400 - w / 2, 280 - h / 2, 244},
            {"as a band", 0, 234, 264},
        };
        for (const Placement& p : placements) {
            EXPECT_LE(p.left, 128 - 4) << path << " " << p.how << ": the lines start on its left edge or outside it";
            EXPECT_GE(p.left + w, right + 4) << path << " " << p.how << ": the No answer reaches its right edge";
            EXPECT_LE(p.top, p.firstLine - 4) << path << " " << p.how << ": the first line stands on its top edge";
            EXPECT_GE(p.top + h, foot + 4) << path << " " << p.how << ": the answers stand on its foot";
        }
    }
}

// The achievement grids draw their title plate at (0, 48) (main grid), or at (0, 150) in the
// records house and (0, 154) in the square's announcement (extra grid), and then their cells over
// it: the first row centred at y 78 (main) or 184 (extra), x 72 + 54 j, each with its icon, its new
// tag at (x + 4, y - 30) and its number from (x - 30, y) in the M digits (15 apart, up to three)
// or, while hidden, from (x - 20, y) in the S digits (9 apart). The title's words stand where none
// of these is drawn.
TEST_F(PlaceholderPlaces, AchievementTitlesStandClearOfTheirGrids)
{
    InFolder inContent(content);
    int iconW = 0, iconH = 0, tagW = 0, tagH = 0;
    for (auto [path, w, h] : {std::tuple<const char*, int*, int*>{"img1/Town/Scl_Other1.png", &iconW, &iconH},
                              {"img1/Town/Scl_Other5.png", &tagW, &tagH}}) {
        const int handle = LoadSized(path, *w, *h);
        ASSERT_NE(handle, -1) << path;
        DeleteGraph(handle);
    }
    struct Case {
        const char* path;
        int top;        // where the plate is drawn
        int firstRow;   // the first row's centre
    };
    const Case cases[] = {
        {"img1/Town/Scl_Other0.png", 48, 78},
        {"img3/Town/Scl_Other8.png", 150, 184},
        {"img3/Town/Scl_Other8.png", 154, 184},
    };
    for (const Case& c : cases) {
        std::vector<ScreenBox> drawn;
        for (int j = 0; j < 13; ++j) {
            const int x = 72 + 54 * j, y = c.firstRow;
            drawn.push_back({x - iconW / 2, y - iconH / 2, x + iconW / 2, y + iconH / 2});
            drawn.push_back({x + 4, y - 30, x + 4 + tagW, y - 30 + tagH});
            drawn.push_back({x - 30, y, x - 30 + 2 * 15 + 23, y + 30});
            drawn.push_back({x - 20, y, x - 20 + 2 * 9 + 15, y + 18});
        }
        int w = 0, h = 0;
        const int plate = LoadSized(c.path, w, h);
        ASSERT_NE(plate, -1) << c.path;
        int words = 0, hidden = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!IsLight(KitTest_GetPixel(plate, x, y))) continue;
                ++words;
                hidden += std::any_of(drawn.begin(), drawn.end(), [&](const ScreenBox& b) { return b.Holds(x, c.top + y); });
            }
        }
        DeleteGraph(plate);
        EXPECT_GE(words, 20) << c.path << " shows no title";
        EXPECT_EQ(hidden, 0) << c.path << " at y " << c.top << ": words under the first row of cells";
    }
}

// The status page draws the training labels' panel at (537, 265) and the 14 counts right-aligned
// at x 780 in the S digits (up to three, 9 apart), count k at y 290 + 21 k: the panel stays on the
// screen, holds every count 4 pixels inside its right edge, leaves half a row (10 pixels) under
// the last row, and each row's label stands left of its count.
TEST_F(PlaceholderPlaces, TrainingCountsStandInsideTheirPanel)
{
    InFolder inContent(content);
    const int digitsRight = DigitColumns("img3/System/NumberS.png", 15, 18).second;
    ASSERT_GE(digitsRight, 0);
    int w = 0, h = 0;
    const int panel = LoadSized("img1/Party/StatusLV.png", w, h);
    ASSERT_NE(panel, -1);
    const int left = 537, top = 265;
    const int countsLeft = 780 - 2 * 9;
    EXPECT_LE(left + w, 800) << "the panel runs off the screen";
    EXPECT_LE(top + h, 600) << "the panel runs off the screen";
    EXPECT_GE(left + w, 780 + digitsRight + 1 + 4) << "the counts stand on the panel's right edge";
    EXPECT_GE(top + h, 290 + 21 * 13 + 18 + 10) << "the last row stands on the panel's foot";
    for (int k = 0; k < 14; ++k) {
        const int y0 = 290 + 21 * k - top, y1 = std::min(h, y0 + 18);
        EXPECT_GE(LightPixelsIn(panel, 0, y0, countsLeft - left, y1), 10) << "row " << k << " has no label";
        EXPECT_EQ(LightPixelsIn(panel, countsLeft - left, y0, w, y1), 0) << "row " << k << "'s label runs under its count";
    }
    DeleteGraph(panel);
}

// A number right-aligned as the screens draw it: the units digit's cell at x, each further digit
// `advance` to its left.
void DrawRightAligned(const int* cells, int value, int x, int y, int advance)
{
    for (int v = value;; v /= 10, x -= advance) {
        DrawGraph(x, y, cells[v % 10], 1);
        if (v < 10) break;
    }
}

// The first and last screen columns of light ink that a drawing leaves on a cleared screen.
template <typename Draw>
std::pair<int, int> InkColumns(Draw draw)
{
    ClsDrawScreen();
    draw();
    int first = 800, last = -1;
    for (int y = 180; y < 260; ++y) {
        for (int x = 560; x < 800; ++x) {
            if (!IsLight(KitTest_GetPixel(DX_SCREEN_BACK, x, y) | 0xFF000000u)) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

// The corridor's steps left, in the M digits right-aligned at (768 - 10 d, 202), then a "+" in
// the 16-pixel font at (783 - 9 d, 212) and the bonus steps in the S digits right-aligned at
// (784, 212), d being the bonus's digits: drawn so, the steps, the "+" and the bonus keep two clear
// columns between their inks, so the two numbers never read as one.
TEST_F(PlaceholderPlaces, CorridorStepsAndTheirBonusReadApart)
{
    InFolder inContent(content);
    int m[15], sm[15];
    ASSERT_EQ(LoadDivGraph("img3/System/NumberM.png", 15, 15, 1, 23, 30, m), 0);
    ASSERT_EQ(LoadDivGraph("img3/System/NumberS.png", 15, 15, 1, 15, 18, sm), 0);
    const int font = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    struct Case {
        int steps, bonus, digits;
    };
    const Case cases[] = {
        {178, 0, 1}, {120, 15, 2}, {34, 7, 1}, {5, 42, 2}, {7, 100, 3}, {1000, 9, 1},
    };
    for (const Case& c : cases) {
        const auto steps = InkColumns([&] { DrawRightAligned(m, c.steps, 768 - 10 * c.digits, 202, 15); });
        const auto plus = InkColumns([&] {
            DrawFormatStringToHandle(783 - 9 * c.digits, 212, GetColor(255, 255, 255), font, "+");
        });
        const auto bonus = InkColumns([&] { DrawRightAligned(sm, c.bonus, 784, 212, 9); });
        ASSERT_LE(steps.first, steps.second);
        ASSERT_LE(plus.first, plus.second);
        ASSERT_LE(bonus.first, bonus.second);
        EXPECT_GE(plus.first - steps.second, 3) << c.steps << "+" << c.bonus << ": the steps run into the \"+\"";
        EXPECT_GE(bonus.first - plus.second, 3) << c.steps << "+" << c.bonus << ": the \"+\" runs into the bonus";
    }
    for (int k = 0; k < 15; ++k) {
        DeleteGraph(m[k]);
        DeleteGraph(sm[k]);
    }
}

}  // namespace
