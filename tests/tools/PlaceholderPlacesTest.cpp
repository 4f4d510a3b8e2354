// Generated placeholders against the places the screens draw them at and what the screens write
// over them: a picture that covers the field, hides a number, runs into the next row or leaves a
// page blank stands in a player's way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ContentTestHelpers.h"
#include "Kit.h"
#include "KitTest.h"
#include "tests/party/PartyTestSupport.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"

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

// The box, counted from a cell's corner, that the given digits of a sheet cover at all (their
// outline included): first and last column and row. All -1 when the sheet does not load.
struct InkBox {
    int left = -1, top = -1, right = -1, bottom = -1;
};

// Grows ink by the pixels of a picture or cell, w x h from its corner, that cover anything.
void AddInk(InkBox& ink, int handle, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (AlphaOf(handle, x, y) == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
}

struct DigitSheet {
    const char* path;
    int cellW, cellH, advance;
};
constexpr DigitSheet kSheetL = {"img3/System/NumberL.png", 32, 44, 24};
constexpr DigitSheet kSheetM = {"img3/System/NumberM.png", 23, 30, 15};
constexpr DigitSheet kSheetS = {"img3/System/NumberS.png", 15, 18, 9};
constexpr DigitSheet kSheetSS = {"img3/System/NumberSS.png", 13, 15, 7};

InkBox DigitInk(const DigitSheet& sheet, const std::string& digits = "0123456789")
{
    int cells[15];
    if (LoadDivGraph(sheet.path, 15, 15, 1, sheet.cellW, sheet.cellH, cells) != 0) return {};
    InkBox ink{sheet.cellW, sheet.cellH, -1, -1};
    for (char d : digits) AddInk(ink, cells[d - '0'], sheet.cellW, sheet.cellH);
    for (int cell : cells) DeleteGraph(cell);
    return ink;
}

// The box a picture's pixels cover at all, from its corner; all -1 when it is blank.
InkBox PictureInk(int handle, int w, int h)
{
    InkBox ink{w, h, -1, -1};
    AddInk(ink, handle, w, h);
    return ink.right < 0 ? InkBox{} : ink;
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

    const int digitLeft = 12 + DigitInk(kSheetS).left;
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
    const int digitsRight = DigitInk(kSheetS).right;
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

// Panels that the screens draw at full strength and then write words and numbers on: seen through,
// they show the borders or the words of what lies behind them (the status bands' edges through the
// training labels, the party's panels beside a slot's figures, the title behind the slot's
// plate, the member panels behind an achievement's reward line, the house's heading and menu
// behind the achievement tiles, the shop's menu behind its lists, the portrait behind a training
// or level-up panel, a scene's portraits behind its line of dialogue, the party behind a battle's
// ailment plates, the ends of the compendium's list rows that run under its detail panel from x
// 323). Each hides what is behind it, and the slot summary's rows reach from their
// label to past their number, right-aligned at 770 in the M digits, so no stray figure stands
// beside it; a tile holds its number, up to three M digits from 30 pixels left of its centre. The
// list panels drawn at alpha 200 are opaque too, so only the screen's own blend lets the menu
// under them through. The shop's list panel is drawn after the price and money bands it reaches
// over (from its row 300 down in the sell list, 310 in the buy list): it is clear from there, and
// those figures stay bright.
TEST_F(PlaceholderPlaces, PanelsUnderWordsHideWhatIsBehindThem)
{
    InFolder inContent(content);
    const int numberRight = 770 + DigitInk(kSheetM).right + 1;
    ASSERT_GT(numberRight, 770);
    const int tileNumberRight = 72 - 30 + 2 * 15 + DigitInk(kSheetM).right + 1;
    struct Case {
        const char* path;
        int x;      // where the screen draws it
        int right;  // the furthest column written on it
        int clearFrom = 0;  // rows from here down lie over figures drawn before it, and are clear
    };
    const Case cases[] = {
        {"img1/Party/StatusLV.png", 537, 0},
        {"img1/Town/Pc56_Other09.png", 530, numberRight},
        {"img1/Town/Pc56_Other10.png", 530, numberRight},
        {"img1/Town/Pc56_Other11.png", 530, numberRight},
        {"img1/Town/Pc56_Other12.png", 530, numberRight},
        {"img1/Town/Pc56_Other01.png", 470, 0},
        {"img1/Town/Pc56_Other02.png", 470, 0},
        {"img1/Town/Pc56_Other03.png", 470, 0},
        {"img1/Town/Pc56_Other04.png", 470, 0},
        {"img1/Town/Pc56_Other05.png", 470, 0},
        {"img1/Town/Scl_Other4.png", 0, 800},
        {"img1/Town/Scl_Other1.png", 72 - 32, tileNumberRight},
        {"img1/Town/Scl_Other2.png", 72 - 32, tileNumberRight},
        {"img1/Town/Scl_Other3.png", 72 - 32, tileNumberRight},
        {"img1/Town/Scl_Other6.png", 323, 0},  // drawn after the list's rows, 340 wide from x 24
        {"img1/Town/Shop_Other1.png", 144, 0},
        {"img1/Town/Shop_Other2.png", 0, 0, 300},
        {"img1/Town/Shop_Other3.png", 0, 800},
        {"img1/Town/Shop_Other5.png", 401, 0},
        {"img1/Town/Shop_Other6.png", 0, 0},
        {"img1/Town/Shop_Other7.png", 62, 0},
        {"img3/Town/Pc56_Other15.png", 0, 0},
        {"img3/Town/Pc56_Other18.png", 0, 0},
        {"img3/Event/EventGraph19.png", 0, 0},
        {"img3/Event/EventGraph22.png", 0, 0},
        {"img1/Town/Lib_ST2.png", 0, 0},
        {"img1/Town/Lib_ST3.png", 0, 0},
        {"img1/Town/Lib_ST6.png", 556, 0},
        {"img1/Town/Lib_ST8.png", 0, 0},
        {"img1/Town/Lib_ST10.png", 0, 0},
        {"img1/Town/Lib_ST11.png", 0, 0},
        {"img1/Town/Lib_ST14.png", -1, 0},
        {"img1/Town/Shrine_Lv4.png", 0, 0},
        {"img1/Event/SerifBase.png", 3, 0},
        {"img1/Event/Join2.png", 400 - 300, 0},
        {"img1/Battle/BuffMsg.png", 620, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        const int panel = LoadSized(c.path, w, h);
        ASSERT_NE(panel, -1) << c.path;
        const int solidRows = c.clearFrom > 0 ? std::min(c.clearFrom, h) : h;
        int seeThrough = 0;
        for (int y = 0; y < solidRows; ++y) {
            for (int x = 0; x < w; ++x) seeThrough += AlphaOf(panel, x, y) != 255;
        }
        EXPECT_EQ(seeThrough, 0) << c.path << " lets what is behind it show through";
        EXPECT_EQ(OpaquePixelsIn(panel, 0, solidRows, w, h), 0) << c.path << " dims the figures drawn under its foot";
        EXPECT_GE(c.x + w, c.right) << c.path << " ends before the number written on it";
        DeleteGraph(panel);
    }
}

// The status page writes the level in the large digits left-aligned at (572 - 24 d, 32) beside
// "Lv", on the name plate drawn from y 40 under the camp's top bar (0..40), whose border takes
// the plate's first two rows: the digits stand below it, a one-digit level as a five-digit one.
TEST_F(PlaceholderPlaces, StatusLevelStandsBelowTheNamePlatesTopEdge)
{
    InFolder inContent(content);
    for (const char* level : {"1", "80000"}) {
        const InkBox ink = DigitInk(kSheetL, level);
        ASSERT_GE(ink.top, 0) << "the large digits do not load";
        EXPECT_GE(32 + ink.top, 40 + 2) << "level " << level << " rises into the plate's edge or above it";
        EXPECT_LT(32 + ink.bottom, 40 + 110) << "level " << level << " runs past the plate's foot";
    }
}

// The party house's list entry (380 x 32, rows 33 apart): the smallest portrait at its corner,
// the name from (100, 12) in the 16-pixel font, the level right-aligned at 340 in the M digits
// from y 2 with the Lv mark at (340 - 16 n, 8) before it, and the formation mark over the whole
// entry. The mark frames the entry without covering the name or the level (up to five digits),
// and a portrait stays within its entry's 32 rows, off the next entry.
TEST_F(PlaceholderPlaces, PartyListMarksLeaveTheNameAndLevelClear)
{
    InFolder inContent(content);
    const InkBox digits = DigitInk(kSheetM);
    ASSERT_GE(digits.top, 0);
    int w = 0, h = 0;
    const int joined = LoadSized("img1/Party/PBaseHalfJoin.png", w, h);
    ASSERT_NE(joined, -1);
    const ScreenBox name = {100, 12, 260, 28};
    const ScreenBox level = {340 - 16 * 5, std::min(8, 2 + digits.top), 340 + digits.right + 1, 2 + digits.bottom + 1};
    for (const ScreenBox& b : {name, level}) {
        EXPECT_EQ(OpaquePixelsIn(joined, b.x0, b.y0, std::min(b.x1, w), std::min(b.y1, h)), 0)
            << "the formation mark covers " << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
    }
    EXPECT_GT(OpaquePixelsIn(joined, 0, 0, w, h), 0) << "the formation mark is blank";
    DeleteGraph(joined);

    const std::map<std::string, Listed> listed = ReadListedFiles();
    int portraits = 0;
    for (const auto& [path, l] : listed) {
        if (path.size() < 7 || path.compare(path.size() - 7, 7, "_SS.png") != 0) continue;
        ++portraits;
        EXPECT_LE(l.height, 32) << path << " spills into the next entry";
    }
    EXPECT_EQ(portraits, 56);
}

// Where a number follows the Lv mark or stands at a plate's right end: the mark's pixels end a
// clear column before the number's first digit's ink begins, and a row's cost ends 4 pixels
// inside its plate.
TEST_F(PlaceholderPlaces, LevelMarksAndCostsKeepApartFromTheirNumbers)
{
    InFolder inContent(content);
    int markW = 0, markH = 0;
    const int mark = LoadSized("img1/Party/MiniLv.png", markW, markH);
    ASSERT_NE(mark, -1);
    const InkBox markInk = PictureInk(mark, markW, markH);
    DeleteGraph(mark);
    ASSERT_GE(markInk.right, 0) << "the Lv mark is blank";

    // Each layout as a screen draws it for a number of d digits: the mark's left edge (or its
    // centre when drawn scaled about it) and the number's first cell.
    struct Layout {
        const char* where;
        DigitSheet sheet;
        int markAt, markPerDigit;  // x = markAt + markPerDigit * d
        double scale;              // 1: drawn from its left edge; else about its centre
        int numberAt;              // left-aligned: the first cell; right-aligned: the units cell
        bool rightAligned;
        int maxDigits;
    };
    const Layout layouts[] = {
        // The training house's counts: the mark at 0.75 about (219 - 8 d, 10), the count at 216.
        {"training count", kSheetS, 219, -8, 0.75, 216, true, 3},
        // The party house's list: the mark at 340 - 16 n, the level ending at 340.
        {"party list level", kSheetM, 340, -16, 1.0, 340, true, 5},
        // The level-up house's list: the mark at 160, the level from 179.
        {"level-up list level", kSheetM, 160, 0, 1.0, 179, false, 5},
        // The level-up house's and the reset preview's heading: the mark at 52, the level from 70.
        {"level-up heading", kSheetL, 52, 0, 1.0, 70, false, 5},
    };
    for (const Layout& l : layouts) {
        const InkBox digits = DigitInk(l.sheet);
        ASSERT_GE(digits.left, 0) << l.where;
        for (int d = 1; d <= l.maxDigits; ++d) {
            const double at = l.markAt + l.markPerDigit * d;
            const double markLeft = l.scale == 1.0 ? at : at - l.scale * markW / 2;
            const double markRight = markLeft + l.scale * (markInk.right + 1);
            const int firstCell = l.rightAligned ? l.numberAt - l.sheet.advance * (d - 1) : l.numberAt;
            EXPECT_LE(markRight + 1, firstCell + digits.left) << l.where << " with " << d << " digits: the mark touches the number";
        }
    }

    // The training house's rows: the plate at x, the cost right-aligned at x + 354 from y + 2.
    int plateW = 0, plateH = 0;
    const int plate = LoadSized("img1/Town/Lib_ST5.png", plateW, plateH);
    ASSERT_NE(plate, -1);
    DeleteGraph(plate);
    const InkBox cost = DigitInk(kSheetS);
    EXPECT_LE(354 + cost.right + 1 + 4, plateW) << "the cost stands on the plate's right end";
    EXPECT_LE(2 + cost.bottom + 1, plateH) << "the cost runs below its plate";
}

// The town's reward box: the frame of the notices centred at (400, 280), the rewards on bars 21
// tall from y 340, 21 apart. The rewards of one achievement (up to three) lie inside the box,
// clear of its border (2 pixels) by a row, whichever frame the town holds then.
TEST_F(PlaceholderPlaces, RewardBarsStandInsideTheRewardBox)
{
    InFolder inContent(content);
    for (const char* path : {"img1/Event/Alert.png", "img1/System/AlertMessageBase0.png"}) {
        int w = 0, h = 0;
        const int frame = LoadSized(path, w, h);
        ASSERT_NE(frame, -1) << path;
        DeleteGraph(frame);
        const int top = 280 - h / 2, foot = top + h;
        for (int q = 0; q < 3; ++q) {
            EXPECT_LE(340 + 21 * q + 21 + 2 + 1, foot) << path << ": reward " << q + 1 << " lies on the box's foot";
        }
        EXPECT_LE(top, 244 - 4) << path << ": the heading stands on the box's top";
    }
}

// Skill learning lists a name column, then each skill's maximum level left-aligned at x 403 and
// its price right-aligned at 480 in the S digits (two digits at most), under the heading picture
// drawn at (18, 86): each column has a caption over it.
TEST_F(PlaceholderPlaces, SkillLearningCaptionsEveryColumn)
{
    InFolder inContent(content);
    const InkBox digits = DigitInk(kSheetS);
    ASSERT_GE(digits.left, 0);
    int w = 0, h = 0;
    const int heading = LoadSized("img1/Menu/Skill_MiniExp2.png", w, h);
    ASSERT_NE(heading, -1);
    struct Column {
        const char* what;
        int x0, x1;  // screen columns of what the rows write there
    };
    const Column columns[] = {
        {"name", 26, 200},
        {"maximum level", 403 + digits.left, 403 + 9 + digits.right + 1},
        {"price", 480 - 9 + digits.left, 480 + digits.right + 1},
    };
    for (const Column& c : columns) {
        EXPECT_GE(LightPixelsIn(heading, c.x0 - 18, 0, std::min(w, c.x1 - 18), h), 10) << "no caption over the " << c.what;
    }
    DeleteGraph(heading);
}

// Luminance of a screen pixel, 0..255.
int Luminance(uint32_t p)
{
    return int((299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000);
}

// In battle the acting member's panel is drawn once more over itself, added at up to full
// strength at the peak of its two-second pulse. Added to themselves the HP and MP bars stay dark
// enough that the white figures written on them (the value in the S digits from 52 pixels in,
// 8 and 7 rows above the bar) still stand out from them.
TEST_F(PlaceholderPlaces, ActorPanelFiguresReadAtTheGlowsPeak)
{
    InFolder inContent(content);
    partytest::World world(false);
    std::unique_ptr<CBattleManager> battle = MakeBattleIn(world);
    CUnit* member = new CUnit();
    member->battle = battle.get();
    member->unitId = 1;
    member->level = 80000;
    member->SetName("Member");
    member->stats[StatMaxHp] = 9999;
    member->hp = 8765;
    member->stats[StatMaxMp] = 999;
    member->mp = 876;
    member->stats[StatMaxTp] = 100;
    member->tp = 50;
    battle->units[0] = member;
    const int x = 10, y = 494;
    ClsDrawScreen();
    DrawPartyPanel(*battle, x, y, 0, 255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawPartyPanel(*battle, x, y, 0, 255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    struct Gauge {
        const char* what;
        int top;       // the bar's first row; 11 rows
        int figureTop;  // the value's first row
    };
    for (const Gauge& g : {Gauge{"HP", y + 61, y + 61 - 8}, Gauge{"MP", y + 77, y + 77 - 7}}) {
        const int gx = x + 19;
        // The bar between its caption (20 wide from x + 22) and the figures.
        int barBrightest = 0;
        for (int py = g.top; py < g.top + 11; ++py) {
            for (int px = x + 42; px < gx + 50; ++px) {
                barBrightest = std::max(barBrightest, Luminance(KitTest_GetPixel(DX_SCREEN_BACK, px, py)));
            }
        }
        // The value's ink where it lies on the bar.
        int figureInk = 0;
        for (int py = g.top; py < g.figureTop + 18; ++py) {
            for (int px = gx + 52; px < gx + 52 + 4 * 9; ++px) {
                figureInk += Luminance(KitTest_GetPixel(DX_SCREEN_BACK, px, py)) >= 240;
            }
        }
        EXPECT_LE(barBrightest, 160) << g.what << ": the bar added to itself is too light for the figures";
        EXPECT_GE(figureInk, 20) << g.what << ": no white figures on the bar";
    }
}

// The achievement grids write each tile's number over the lower half of its tile, centred at
// (x, y), from (x - 30, y) in the M digits or, while hidden, from (x - 20, y) in the S digits:
// darkened to black at strength 128 while hidden and 180 while shown, white at full strength once
// earned. Under each, the tile keeps the number 48 levels apart from it on average.
TEST_F(PlaceholderPlaces, AchievementNumbersStandApartFromTheirTiles)
{
    InFolder inContent(content);
    struct Case {
        const char* tile;
        DigitSheet sheet;
        int alpha;   // the number's strength
        bool white;  // else darkened to black
    };
    const Case cases[] = {
        {"img1/Town/Scl_Other1.png", kSheetS, 128, false},
        {"img1/Town/Scl_Other2.png", kSheetM, 180, false},
        {"img1/Town/Scl_Other3.png", kSheetM, 255, true},
    };
    for (const Case& c : cases) {
        const InkBox digits = DigitInk(c.sheet);
        ASSERT_GE(digits.top, 0) << c.tile;
        int w = 0, h = 0;
        const int tile = LoadSized(c.tile, w, h);
        ASSERT_NE(tile, -1) << c.tile;
        // The tile's inside, within its border, from the digits' first row of ink down.
        long sum = 0, n = 0;
        for (int y = h / 2 + digits.top; y < h - 2; ++y) {
            for (int x = 2; x < w - 2; ++x, ++n) sum += Luminance(KitTest_GetPixel(tile, x, y));
        }
        DeleteGraph(tile);
        ASSERT_GT(n, 0) << c.tile;
        const long under = sum / n;
        const long apart = c.white ? (255 - under) * c.alpha / 255 : under * c.alpha / 255;
        EXPECT_GE(apart, 48) << c.tile << ": the number does not stand out from its tile (" << under << ")";
    }
}

// Plates drawn near the window's edge or beside another panel: what each shows (its pixels that
// cover anything) ends at the window's right edge or foot, or before the neighbouring panel's
// edge, so no border is lost and no plate runs under the next panel's words.
TEST_F(PlaceholderPlaces, PlatesKeepWithinTheWindowAndTheirPanel)
{
    struct Case {
        std::string path;
        std::string where;
        int x, y;           // where the screen draws it
        int right, bottom;  // the first column and row it must leave clear
    };
    std::vector<Case> cases;
    // Each enemy's plate at (cx - 48, cy + 24) of its slot's centre; the front row's stand above
    // the party's strip from y 487.
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; ++slot) {
        const int cx = EnemySlotCentreX(slot), cy = EnemySlotCentreY(slot);
        cases.push_back({"img1/Battle/EnemyActBase.png", "enemy slot " + std::to_string(slot) + "'s plate", cx - 48,
                         cy + 24, 800, 487});
    }
    // The camp's skill page: the rows of its right-hand column from (414, 164 + 21 r), r < 20, in
    // the three colours of its kinds of skill.
    for (const char* bar : {"img1/System/ChoiceBar_L.png", "img1/System/ChoiceBar_L4.png", "img1/System/ChoiceBar_L6.png"}) {
        cases.push_back({bar, "a skill row of the camp's right-hand column", 414, 164 + 21 * 19, 800, 600});
    }
    InFolder inContent(content);
    for (const Case& c : cases) {
        int w = 0, h = 0;
        const int handle = LoadSized(c.path.c_str(), w, h);
        ASSERT_NE(handle, -1) << c.path;
        const InkBox ink = PictureInk(handle, w, h);
        DeleteGraph(handle);
        ASSERT_GE(ink.right, 0) << c.path << " is blank";
        EXPECT_LE(c.x + ink.right + 1, c.right) << c.path << " as " << c.where << " runs past x " << c.right;
        EXPECT_LE(c.y + ink.bottom + 1, c.bottom) << c.path << " as " << c.where << " runs past y " << c.bottom;
    }
}

// The screen pixels a drawing changes within a box: the box is filled with a colour no picture
// uses first, so every pixel a picture covers at all counts, its dark outline included.
template <typename Draw>
std::vector<bool> CoveredPixels(const ScreenBox& box, Draw draw)
{
    ClsDrawScreen();
    const uint32_t key = GetColor(255, 0, 255);
    DrawBox(box.x0, box.y0, box.x1, box.y1, key, 1);
    draw();
    std::vector<bool> covered(size_t(box.x1 - box.x0) * (box.y1 - box.y0));
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            covered[size_t(y - box.y0) * (box.x1 - box.x0) + (x - box.x0)] =
                (KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu) != (key & 0xFFFFFFu);
        }
    }
    return covered;
}

// The level-up heading: the Lv mark at (160 + 24 d, 140) before the target level, d being the
// digits of the level now, and while a lower target is possible the decrease arrow, the triangle
// at 0.4 across and 0.3 down turned half round, centred on (175 + 24 d - (f mod 30) / 10, 142).
// At every step of its nudge the arrow leaves the mark's words, and a pixel round them, clear.
TEST_F(PlaceholderPlaces, LevelUpDecreaseArrowLeavesTheLvMarkClear)
{
    InFolder inContent(content);
    partytest::World world(false);
    CGameSystem& s = *world.system;
    const int mark = LoadGraph("img1/Party/MiniLv.png");
    ASSERT_NE(mark, -1);
    ASSERT_GT(s.triangle, 0);
    for (int d = 1; d <= 5; ++d) {
        const ScreenBox box = {140 + 24 * d, 120, 220 + 24 * d, 170};
        const int bw = box.x1 - box.x0;
        const std::vector<bool> words = CoveredPixels(box, [&] { DrawGraph(160 + 24 * d, 140, mark, 1); });
        ASSERT_TRUE(std::find(words.begin(), words.end(), true) != words.end()) << "the Lv mark is blank";
        for (int nudge = 0; nudge <= 2; ++nudge) {
            const std::vector<bool> arrow = CoveredPixels(
                box, [&] { s.DrawSpriteScaledRotated(175 + 24 * d - nudge, 142, 0.4, 0.3, 3.1415922, s.triangle, 0); });
            int touching = 0;
            for (size_t i = 0; i < arrow.size(); ++i) {
                if (!arrow[i]) continue;
                const int x = int(i % bw), y = int(i / bw);
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        near = nx >= 0 && ny >= 0 && nx < bw && ny < box.y1 - box.y0 && words[size_t(ny) * bw + nx];
                    }
                }
                touching += near;
            }
            EXPECT_EQ(touching, 0) << d << "-digit level, arrow nudged " << nudge << " left: it covers or touches the Lv mark";
        }
    }
    DeleteGraph(mark);
}


// Linear light of a screen pixel, 0..1, for a contrast ratio as the eye sees it.
double LinearLight(uint32_t p)
{
    auto channel = [](uint32_t c) { return std::pow(((c & 0xFF) / 255.0 + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(p >> 16) + 0.7152 * channel(p >> 8) + 0.0722 * channel(p);
}

// The contrast of what a drawing writes against what stands round it on the screen now: the
// screen's light where `ink` is set, against the light of the pixels 3 to 5 pixels away from any
// ink (past the words' outline), within the rows `top` .. `bottom`. 0 when either is empty.
double ContrastAt(const std::vector<bool>& ink, int top, int bottom)
{
    double inkLight = 0, aroundLight = 0;
    int inkCount = 0, aroundCount = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < 800; ++x) {
            const double light = LinearLight(KitTest_GetPixel(DX_SCREEN_BACK, x, y));
            if (ink[size_t(y) * 800 + x]) {
                inkLight += light;
                ++inkCount;
                continue;
            }
            int nearest = 99;
            for (int dy = -5; dy <= 5; ++dy) {
                for (int dx = -5; dx <= 5; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < 800 && ny < 600 && ink[size_t(ny) * 800 + nx])
                        nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
                }
            }
            if (nearest < 3 || nearest > 5) continue;
            aroundLight += light;
            ++aroundCount;
        }
    }
    if (inkCount == 0 || aroundCount == 0) return 0;
    const double a = inkLight / inkCount, b = aroundLight / aroundCount;
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The result screen's counters (battles won, the EXP, money and drop bonuses): each caption's
// picture at (0, 266 + 30 k), its figure in the M digits right-aligned at 740 six rows higher,
// the bonuses followed by the S sheet's percent cell at (758, 269 + 30 k), all drawn at half
// brightness while the figure is 0, over the floor's tint. Lit or greyed, on the brightest
// floors' tints, the words and the figures read against what is round them.
TEST_F(PlaceholderPlaces, ResultCountersReadOnTheFloorsTint)
{
    InFolder inContent(content);
    partytest::World world(false);
    std::unique_ptr<CBattleManager> battle = MakeBattleIn(world);
    CGameSystem& s = *world.system;
    s.sceneTimer = 120;
    battle->victoryState = 0;
    const char* captions[4] = {"img1/Battle/Result08.png", "img1/Battle/Result09.png", "img1/Battle/Result10.png",
                               "img1/Battle/Result11.png"};
    struct Tint {
        int r, g, b;
    };
    for (const Tint& tint : {Tint{120, 216, 102}, Tint{220, 220, 110}, Tint{0, 200, 140}}) {
        for (int figure : {0, 25}) {
            world.labyrinth->FloorTint[0] = tint.r;
            world.labyrinth->FloorTint[1] = tint.g;
            world.labyrinth->FloorTint[2] = tint.b;
            world.labyrinth->TallyBattlesWon = figure;
            battle->expBonusPercent = battle->moneyBonusPercent = battle->dropBonusPercent = figure;
            for (int k = 0; k < 4; ++k) {
                // The light ink of the caption's words, and of the figure drawn alone.
                std::vector<bool> words(800 * 600), digits(800 * 600);
                int w = 0, h = 0;
                const int caption = LoadSized(captions[k], w, h);
                ASSERT_NE(caption, -1) << captions[k];
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w && x < 800; ++x) {
                        if (IsLight(KitTest_GetPixel(caption, x, y))) words[size_t(266 + 30 * k + y) * 800 + x] = true;
                    }
                }
                DeleteGraph(caption);
                ClsDrawScreen();
                s.DrawNumber(figure, 740, 260 + 30 * k, DIGITS_M, 1);
                if (k > 0) DrawGraph(758, 269 + 30 * k, s.numberS[12], 1);
                for (int y = 250 + 30 * k; y < 300 + 30 * k; ++y) {
                    for (int x = 600; x < 800; ++x) {
                        if (IsLight(KitTest_GetPixel(DX_SCREEN_BACK, x, y) | 0xFF000000u)) digits[size_t(y) * 800 + x] = true;
                    }
                }
                ClsDrawScreen();
                DrawResultScreen(*battle);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
                SetDrawBright(255, 255, 255);
                const double wordsContrast = ContrastAt(words, 266 + 30 * k, 266 + 30 * k + h);
                // The figure's top rows stand above its row's picture, whose top the screen fixes:
                // measured from that top down.
                const double digitsContrast = ContrastAt(digits, 266 + 30 * k, 300 + 30 * k);
                EXPECT_GE(wordsContrast, 3.0) << captions[k] << " figure " << figure << " tint " << tint.r << "," << tint.g
                                              << "," << tint.b << ": the words do not stand out";
                EXPECT_GE(digitsContrast, 3.0) << captions[k] << " figure " << figure << " tint " << tint.r << ","
                                               << tint.g << "," << tint.b << ": the figure does not stand out";
            }
        }
    }
}

// The party house's highlighted entry (380 x 32 at (20 + 384 c, 300 + 33 r)) is added over the
// entry, then added again at 240 - 4 f growing about the entry's centre, 0.0014 f across and
// 0.01 f down, f the frame of the second: the glow spreads past the entry and fades. Going from
// outside the entry into it, the light never drops and rises again: no second frame stands
// round the row.
TEST_F(PlaceholderPlaces, PartyListHighlightGlowsWithoutASecondFrame)
{
    InFolder inContent(content);
    partytest::World world(false);
    CGameSystem& s = *world.system;
    const int highlight = LoadGraph("img1/Party/PBaseHalfSel.png");
    ASSERT_NE(highlight, -1);
    for (int f : {5, 10, 20, 30, 45}) {
        ClsDrawScreen();
        SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
        s.DrawSpriteScaledRotated(210, 316, 1.0, 1.0, 0.0, highlight, 1);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 240 - 4 * f);
        s.DrawSpriteScaledRotated(210, 316, 1 + 0.0014 * f, 1 + 0.01 * f, 0.0, highlight, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        // Down the middle column from above the row to its middle, and along the middle row
        // from left of the row to a third of its length.
        struct Path {
            const char* what;
            int x0, y0, dx, dy, steps;
        };
        for (const Path& p : {Path{"from above", 210, 280, 0, 1, 36}, Path{"from the left", 0, 316, 1, 0, 140}}) {
            int peak = 0, drops = 0;
            for (int i = 0; i <= p.steps; ++i) {
                const int light = Luminance(KitTest_GetPixel(DX_SCREEN_BACK, p.x0 + p.dx * i, p.y0 + p.dy * i));
                if (light + 8 < peak) ++drops;
                peak = std::max(peak, light);
            }
            EXPECT_EQ(drops, 0) << "frame " << f << ", " << p.what << ": the light falls after an edge and rises again";
        }
    }
    DeleteGraph(highlight);
}


// A member's battle panel at (x, y): the action gauge's base at (x + 2, y + 43), its bar drawn
// black at (x + 4, y + 44) and filled about (x + 4 + g / 2, y + 48) at g / 100 across, g the
// gauge in hundredths (the enemy plate's HP and gauge bars likewise from x + 6); below it the HP
// value in the S digits from y + 53 and the slash and the maximum in the SS digits from y + 48,
// from x + 71 on. The bar keeps within its base at any fill, and the maximum's light ink (a
// small maximum such as 73 stands under the base) keeps a clear row below the base.
TEST_F(PlaceholderPlaces, MemberPanelMaximumStandsClearOfTheGaugeAbove)
{
    InFolder inContent(content);
    int baseW = 0, baseH = 0, barW = 0, barH = 0, hpW = 0, hpH = 0;
    const int base = LoadSized("img1/Battle/CharaActBase.png", baseW, baseH);
    const int bar = LoadSized("img1/Battle/ActBar.png", barW, barH);
    const int hpBar = LoadSized("img1/Battle/HPBar.png", hpW, hpH);
    ASSERT_NE(base, -1);
    ASSERT_NE(bar, -1);
    ASSERT_NE(hpBar, -1);
    const InkBox baseInk = PictureInk(base, baseW, baseH);
    DeleteGraph(base);
    DeleteGraph(bar);
    DeleteGraph(hpBar);
    // The bars are drawn from a fixed left end at any fill only when the fill's centre moves by
    // half their width at full: 100 across; 8 down, their top 4 rows above the centre.
    for (auto [w, h, what] : {std::tuple<int, int, const char*>{barW, barH, "the gauge bar"}, {hpW, hpH, "the HP bar"}}) {
        EXPECT_EQ(w, 100) << what << " runs out of its left end as it fills";
        EXPECT_EQ(h, 8) << what << " stands off its black copy";
    }
    // Counted from the panel's corner.
    EXPECT_LE(2 + baseInk.left, 4) << "the bar starts left of its base";
    EXPECT_GE(2 + baseInk.right, 4 + barW - 1) << "the bar at full runs past its base";
    EXPECT_LE(43 + baseInk.top, 44) << "the bar rises above its base";
    EXPECT_GE(43 + baseInk.bottom, 44 + barH - 1) << "the bar hangs below its base";
    // The first row of the maximum's light ink, the slash's or a digit's (their dark outline may
    // lie against the base).
    int cells[15];
    ASSERT_EQ(LoadDivGraph(kSheetSS.path, 15, 15, 1, kSheetSS.cellW, kSheetSS.cellH, cells), 0);
    int lightTop = kSheetSS.cellH;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        for (int y = 0; y < kSheetSS.cellH; ++y) {
            if (LightPixelsIn(cells[k], 0, y, kSheetSS.cellW, y + 1) > 0) lightTop = std::min(lightTop, y);
        }
    }
    EXPECT_GE(OpaquePixelsIn(cells[11], 0, 0, kSheetSS.cellW, kSheetSS.cellH), 4) << "the slash before the maximum is blank";
    for (int cell : cells) DeleteGraph(cell);
    ASSERT_LT(lightTop, kSheetSS.cellH) << "the SS digits show no ink";
    const int maximumTop = 48 + lightTop;
    EXPECT_GE(maximumTop, 43 + baseInk.bottom + 2) << "the maximum touches the gauge's base above it";
}

// A picture drawn where a screen draws it, at full strength.
struct Placed {
    const char* path;
    int x, y;
};

constexpr uint32_t kGround = 0x808080;  // a mid grey: a plate's edge shows against it either way

// The screen the pictures leave, drawn in turn over the grey ground: 800 x 600 pixels.
std::vector<uint32_t> DrawnPictures(const std::vector<Placed>& pictures)
{
    ClsDrawScreen();
    DrawBox(0, 0, 800, 600, kGround, 1);
    for (const Placed& p : pictures) {
        const int handle = LoadGraph(p.path);
        EXPECT_NE(handle, -1) << p.path;
        DrawGraph(p.x, p.y, handle, 1);
        DeleteGraph(handle);
    }
    std::vector<uint32_t> screen(800 * 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) screen[size_t(y) * 800 + x] = KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu;
    }
    return screen;
}

// The pixels of a picture that pass a test, where the screen draws it.
template <typename Test>
std::vector<bool> PicturePixels(const Placed& p, Test test)
{
    std::vector<bool> ink(800 * 600);
    int w = 0, h = 0;
    const int handle = LoadSized(p.path, w, h);
    if (handle == -1) return ink;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = p.x + x, sy = p.y + y;
            if (sx >= 0 && sy >= 0 && sx < 800 && sy < 600 && test(KitTest_GetPixel(handle, x, y)))
                ink[size_t(sy) * 800 + sx] = true;
        }
    }
    DeleteGraph(handle);
    return ink;
}

// Words a screen writes over plates (a name, a line, a figure, a plate's own caption) and the
// plates drawn under them: in every column of the words, from the row above their ink to the row
// below it, the plates keep one shade (no edge or rim of a plate crosses the words), and words
// meant to stand on a plate have it under every pixel of their ink. A plate's own caption is
// drawn with it: there only the plate two pixels or more away from anything light in the picture
// (the caption's ink, its faint edges and its outline) counts. Rows above `fromRow` are not
// looked at: the screen draws no picture there for the words to stand on.
TEST_F(PlaceholderPlaces, WordsOnPlatesStandClearOfTheirEdges)
{
    InFolder inContent(content);
    const int font = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    int m[15], sm[15];
    ASSERT_EQ(LoadDivGraph(kSheetM.path, 15, 15, 1, kSheetM.cellW, kSheetM.cellH, m), 0);
    ASSERT_EQ(LoadDivGraph(kSheetS.path, 15, 15, 1, kSheetS.cellW, kSheetS.cellH, sm), 0);
    struct Words {
        std::string what;
        std::function<std::vector<bool>()> ink;
        bool onPlate;
        int fromRow;
        std::optional<Placed> own;  // the plate whose own words they are
    };
    const ScreenBox whole = {0, 0, 800, 600};
    // A line in the 16-pixel font from (x, y).
    auto line = [&](const char* words, int x, int y, bool onPlate) {
        auto ink = [=, &whole] {
            return CoveredPixels(whole, [&] { DrawFormatStringToHandle(x, y, GetColor(255, 255, 255), font, "%s", words); });
        };
        return Words{words, ink, onPlate, 0, std::nullopt};
    };
    // A result counter's figure in the M digits right-aligned at (740, y), and a bonus's percent
    // sign at (758, y + 9); and a counter's caption, on its picture at (0, y).
    auto figure = [&](const char* what, int value, int y, bool percent) {
        auto ink = [=, &whole, &m, &sm] {
            return CoveredPixels(whole, [&] {
                DrawRightAligned(m, value, 740, y, kSheetM.advance);
                if (percent) DrawGraph(758, y + 9, sm[12], 1);
            });
        };
        return Words{what, ink, true, 266, std::nullopt};
    };
    auto caption = [](const char* what, const char* path, int y) {
        return Words{what, [=] { return PicturePixels({path, 0, y}, IsLight); }, true, 266, Placed{path, 0, y}};
    };
    struct Case {
        const char* screen;
        std::vector<Placed> plates;
        std::vector<Words> words;
    };
    const Case cases[] = {
        // An action's banner: the backing at (-8, 34), the actor's plate at (10, 60) with the
        // actor's name from (40, 49), the skill's plate at (10, 88) with its name from (50, 77).
        {"the action banner",
         {{"img1/Battle/Other00.png", -8, 34}, {"img1/Battle/Other02.png", 10, 60}, {"img1/Battle/Other01.png", 10, 88}},
         {line("敵101", 40, 49, true), line("名04", 40, 49, true), line("攻撃", 50, 77, true),
          line("魔法攻撃", 50, 77, true)}},
        // A member leaving the party: the same plates at (0, 410) and (0, 440) under the lines
        // from (24, 398) and (24, 428), over the dimmed floor.
        {"a member leaving",
         {{"img1/Battle/Other01.png", 0, 410}, {"img1/Battle/Other02.png", 0, 440}},
         {line("名02のTPが０になりました！", 24, 398, false), line("名02がパーティから離脱します！", 24, 428, false)}},
        // The result screen's counters: row k's picture at (0, 266 + 30 k) with its caption, its
        // figure right-aligned at 740 six rows higher, the bonuses' percent sign at
        // (758, 269 + 30 k). Nothing is drawn under the first figure above 266.
        {"the result counters",
         {{"img1/Battle/Result08.png", 0, 266}, {"img1/Battle/Result09.png", 0, 296},
          {"img1/Battle/Result10.png", 0, 326}, {"img1/Battle/Result11.png", 0, 356}},
         {caption("連続勝利", "img1/Battle/Result08.png", 266), figure("the battles won", 1234, 260, false),
          caption("EXPボーナス", "img1/Battle/Result09.png", 296), figure("the EXP bonus", 250, 290, true),
          caption("ゴールドボーナス", "img1/Battle/Result10.png", 326), figure("the money bonus", 250, 320, true),
          caption("ドロップボーナス", "img1/Battle/Result11.png", 356), figure("the drop bonus", 250, 350, true)}},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> plates = DrawnPictures(c.plates);
        auto light = [&](int x, int y) { return Luminance(plates[size_t(y) * 800 + x]); };
        for (const Words& w : c.words) {
            const std::vector<bool> ink = w.ink();
            InkBox box{800, 600, -1, -1};
            int bare = 0;
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 800; ++x) {
                    if (!ink[size_t(y) * 800 + x]) continue;
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
                    bare += w.onPlate && y >= w.fromRow && plates[size_t(y) * 800 + x] == kGround;
                }
            }
            ASSERT_GE(box.right, 0) << c.screen << ", " << w.what << ": no ink";
            // Where a caption's own pixels lie.
            std::vector<bool> mask(800 * 600);
            const std::vector<bool> own =
                w.own ? PicturePixels(*w.own, [](uint32_t p) { return (p >> 24) != 0 && Luminance(p) >= 96; })
                      : std::vector<bool>(800 * 600);
            for (int y = std::max(box.top - 3, 2); y <= std::min(box.bottom + 3, 597); ++y) {
                for (int x = std::max(box.left - 2, 2); x <= std::min(box.right + 2, 797); ++x) {
                    if (!own[size_t(y) * 800 + x]) continue;
                    for (int dy = -2; dy <= 2; ++dy) {
                        for (int dx = -2; dx <= 2; ++dx) mask[size_t(y + dy) * 800 + x + dx] = true;
                    }
                }
            }
            int crossed = 0;
            for (int x = box.left; x <= box.right; ++x) {
                bool edge = false;
                for (int y = std::max({w.fromRow, box.top - 1, 0}); y < std::min(box.bottom + 1, 599) && !edge; ++y) {
                    if (mask[size_t(y) * 800 + x] || mask[size_t(y + 1) * 800 + x]) continue;
                    edge = std::abs(light(x, y + 1) - light(x, y)) > 12;
                }
                crossed += edge;
            }
            EXPECT_EQ(crossed, 0) << c.screen << ", " << w.what << ": a plate's edge crosses " << crossed
                                  << " of its columns (rows " << box.top << ".." << box.bottom << ")";
            EXPECT_EQ(bare, 0) << c.screen << ", " << w.what << ": " << bare << " pixels stand off the plate";
        }
    }
    for (int k = 0; k < 15; ++k) {
        DeleteGraph(m[k]);
        DeleteGraph(sm[k]);
    }
}

// The light ink of a sheet's digits, their outline left out: the box counted from a cell's corner.
InkBox DigitBody(const DigitSheet& sheet)
{
    int cells[15];
    if (LoadDivGraph(sheet.path, 15, 15, 1, sheet.cellW, sheet.cellH, cells) != 0) return {};
    InkBox body{sheet.cellW, sheet.cellH, -1, -1};
    for (int d = 0; d < 10; ++d) {
        for (int y = 0; y < sheet.cellH; ++y) {
            for (int x = 0; x < sheet.cellW; ++x) {
                if (!IsLight(KitTest_GetPixel(cells[d], x, y))) continue;
                body = {std::min(body.left, x), std::min(body.top, y), std::max(body.right, x), std::max(body.bottom, y)};
            }
        }
    }
    for (int cell : cells) DeleteGraph(cell);
    return body;
}

// The achievement grids (the records house's two, the square's before a reward box) draw their
// tiles centred at (x, y) = (72 + 54 j, top + 53 i), row by row from the left, each followed by
// its new tag at (x + 4, y - 30) and its number left-aligned from (x - 30, y) in the M digits or,
// while hidden, from (x - 20, y) in the S digits: so the next tile covers a tile's right end and
// the next row its foot. A number of up to three digits stands on what shows of its own tile,
// clear of the tile's rims; the tile's mark stands where neither its number, its tag nor the next
// tile is; the tag's word stands off the tile's top rim, off the number above and before the next
// tile. Under the grids' tints the tile keeps its number readable: the number darkened to black at
// strength 128 while hidden and 180 once revealed, white at full strength once earned, its
// digits' light against the tile's round them 3:1 at least, or 2:1 where the grid dims them
// on purpose (hidden, or the extra grid's last rows in the records house).
TEST_F(PlaceholderPlaces, AchievementNumbersStandOnTheirOwnTiles)
{
    InFolder inContent(content);
    struct State {
        const char* what;
        const char* tile;
        DigitSheet sheet;
        int from;     // the number's first cell, from the tile's centre
        int alpha;    // the number's strength
        bool white;   // else darkened to black
        bool hidden;  // dimmed on purpose
    };
    const State states[] = {
        {"hidden", "img1/Town/Scl_Other1.png", kSheetS, -20, 128, false, true},
        {"revealed", "img1/Town/Scl_Other2.png", kSheetM, -30, 180, false, false},
        {"earned", "img1/Town/Scl_Other3.png", kSheetM, -30, 255, true, false},
    };
    const int x = 400, y = 300;  // a tile's centre
    // The tag's light ink, from the tag's corner.
    int tagW = 0, tagH = 0;
    const int tag = LoadSized("img1/Town/Scl_Other5.png", tagW, tagH);
    ASSERT_NE(tag, -1);
    InkBox tagInk{tagW, tagH, -1, -1};
    for (int ty = 0; ty < tagH; ++ty) {
        for (int tx = 0; tx < tagW; ++tx) {
            if (IsLight(KitTest_GetPixel(tag, tx, ty)))
                tagInk = {std::min(tagInk.left, tx), std::min(tagInk.top, ty), std::max(tagInk.right, tx), std::max(tagInk.bottom, ty)};
        }
    }
    DeleteGraph(tag);
    ASSERT_GE(tagInk.right, 0) << "the new tag shows no word";
    const ScreenBox tagBox = {x + 4 + tagInk.left, y - 30 + tagInk.top, x + 4 + tagInk.right + 1, y - 30 + tagInk.bottom + 1};
    const InkBox aboveInk = DigitInk(kSheetM);  // the number of the tile above, 53 rows higher

    for (const State& st : states) {
        // Where the tile covers the screen about its centre.
        const int tile = LoadGraph(st.tile);
        ASSERT_NE(tile, -1) << st.tile;
        const std::vector<bool> covered = CoveredPixels({0, 0, 800, 600}, [&] { DrawRotaGraph(x, y, 1.0, 0.0, tile, 1); });
        InkBox t{800, 600, -1, -1};
        for (int py = 0; py < 600; ++py) {
            for (int px = 0; px < 800; ++px) {
                if (covered[size_t(py) * 800 + px]) t = {std::min(t.left, px), std::min(t.top, py), std::max(t.right, px), std::max(t.bottom, py)};
            }
        }
        ASSERT_GE(t.right, 0) << st.tile;
        const int nextLeft = t.left + 54, nextTop = t.top + 53;  // the next tile's, the row below's

        const InkBox ink = DigitInk(st.sheet), body = DigitBody(st.sheet);
        ASSERT_GE(body.right, 0) << st.what;
        const int adv = st.sheet.advance;
        const ScreenBox number = {x + st.from + ink.left, y + ink.top, x + st.from + 2 * adv + ink.right + 1, y + ink.bottom + 1};
        const ScreenBox light = {x + st.from + body.left, y + body.top, x + st.from + 2 * adv + body.right + 1, y + body.bottom + 1};
        EXPECT_GE(number.x0, t.left + 2) << st.what << ": the number starts on its tile's left rim or outside it";
        EXPECT_GE(number.y0, t.top + 2) << st.what;
        EXPECT_LE(number.x1, std::min(t.right + 1, nextLeft)) << st.what << ": the number runs past its tile or under the next";
        EXPECT_LE(number.y1, std::min(t.bottom + 1, nextTop)) << st.what << ": the number runs past its tile or under the row below";
        EXPECT_LE(light.x1, std::min(t.right - 1, nextLeft)) << st.what << ": the digits stand on a rim";
        EXPECT_LE(light.y1, std::min(t.bottom - 1, nextTop)) << st.what << ": the digits stand on a rim";

        // The tile's mark: its pixels inside the rims that stand apart from the rest of their row (the
        // tile is opaque: the screen shows it as drawn above).
        const ScreenBox aroundNumber = {number.x0 - 1, number.y0 - 1, number.x1 + 1, number.y1 + 1};
        int markPixels = 0, misplaced = 0;
        for (int py = t.top + 2; py <= t.bottom - 2; ++py) {
            std::vector<int> row;
            for (int px = t.left + 2; px <= t.right - 2; ++px) row.push_back(Luminance(KitTest_GetPixel(DX_SCREEN_BACK, px, py)));
            std::vector<int> sorted = row;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            const int fill = sorted[sorted.size() / 2];
            for (size_t k = 0; k < row.size(); ++k) {
                if (std::abs(row[k] - fill) <= 40) continue;
                const int px = t.left + 2 + int(k);
                ++markPixels;
                misplaced += aroundNumber.Holds(px, py) || tagBox.Holds(px, py) || px >= nextLeft || py >= nextTop;
            }
        }
        DeleteGraph(tile);
        EXPECT_GE(markPixels, 20) << st.what << ": the tile shows no mark";
        EXPECT_EQ(misplaced, 0) << st.what << ": " << misplaced << " pixels of the mark lie under the number, the tag or a neighbour";

        // The tag's word, over this tile.
        EXPECT_LE(tagBox.x1, nextLeft) << st.what << ": the next tile covers the tag's word";
        EXPECT_TRUE(tagBox.y0 >= t.top + 2 || tagBox.y1 <= t.top) << st.what << ": the tile's top rim crosses the tag's word";
        EXPECT_GT(tagBox.y0, y - 53 + aboveInk.bottom) << st.what << ": the tag's word stands on the number above";
    }

    // Readability under the tints.
    struct Tint {
        const char* where;
        int r, g, b;
        bool dimmed;  // the grid dims these rows on purpose
    };
    const Tint tints[] = {
        {"the main grid", 255, 255, 255, false},
        {"the records house's main grid from 94", 128, 128, 255, false},
        {"the extra grid", 255, 160, 255, false},
        {"the records house's extra grid from 45", 128, 64, 200, true},
    };
    for (const State& st : states) {
        int cells[15];
        ASSERT_EQ(LoadDivGraph(st.sheet.path, 15, 15, 1, st.sheet.cellW, st.sheet.cellH, cells), 0);
        const int tile = LoadGraph(st.tile);
        int w = 0, h = 0;
        GetGraphSize(tile, &w, &h);
        auto drawNumber = [&] {  // 104, the last of the main grid
            DrawGraph(x + st.from, y, cells[1], 1);
            DrawGraph(x + st.from + st.sheet.advance, y, cells[0], 1);
            DrawGraph(x + st.from + 2 * st.sheet.advance, y, cells[4], 1);
        };
        // The digits' light ink and all their ink, drawn alone.
        ClsDrawScreen();
        drawNumber();
        std::vector<bool> body(800 * 600);
        for (int py = y; py < y + st.sheet.cellH; ++py) {
            for (int px = x - 40; px < x + 40; ++px) body[size_t(py) * 800 + px] = IsLight(KitTest_GetPixel(DX_SCREEN_BACK, px, py) | 0xFF000000u);
        }
        const std::vector<bool> ink = CoveredPixels({0, 0, 800, 600}, drawNumber);
        for (const Tint& tint : tints) {
            ClsDrawScreen();
            SetDrawBright(tint.r, tint.g, tint.b);
            DrawRotaGraph(x, y, 1.0, 0.0, tile, 1);
            SetDrawBright(255, 255, 255);
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, st.alpha);
            if (!st.white) SetDrawBright(0, 0, 0);
            drawNumber();
            SetDrawBright(255, 255, 255);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            // The digits' light, and the tile's within its rims in the number's rows, 2 pixels or more
            // from its ink.
            double digits = 0, around = 0;
            int nd = 0, na = 0;
            for (int py = y; py < y + st.sheet.cellH && py < y + h / 2 - 2; ++py) {
                for (int px = x - w / 2 + 2; px < x + w / 2 - 2; ++px) {
                    const double l = LinearLight(KitTest_GetPixel(DX_SCREEN_BACK, px, py));
                    if (body[size_t(py) * 800 + px]) {
                        digits += l;
                        ++nd;
                        continue;
                    }
                    bool near = false;
                    for (int dy = -2; dy <= 2 && !near; ++dy) {
                        for (int dx = -2; dx <= 2 && !near; ++dx) near = ink[size_t(py + dy) * 800 + px + dx];
                    }
                    if (near) continue;
                    around += l;
                    ++na;
                }
            }
            ASSERT_GT(nd, 0) << st.what;
            ASSERT_GT(na, 0) << st.what;
            const double a = digits / nd, b = around / na;
            const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            const double least = st.hidden || (tint.dimmed && !st.white) ? 2.0 : 3.0;
            EXPECT_GE(contrast, least) << st.what << " number on " << tint.where << ": " << contrast << ":1";
        }
        DeleteGraph(tile);
        for (int cell : cells) DeleteGraph(cell);
    }
}

}  // namespace
