// The legibility check's bookkeeping: each word keeps its own finding and figure, a faint row
// excuses words down to its floor and no further, and a figure's digits are one word only where
// they are written side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tests/legibility/Judge.h"
#include "tests/legibility/WordWatch.h"

namespace {

using legibility::Explained;
using legibility::Finding;
using legibility::FindingsLog;

Finding FaintWord(const std::string& word, int x, double contrast)
{
    Finding f;
    f.screen = "camp/status page 2";
    f.kind = legibility::FAINT;
    f.word = word;
    f.wordKey = "ability# Lv#";
    f.pictures = f.picturesKey = "img1/System/Bar.png";
    f.x0 = x, f.y0 = 300, f.x1 = x + 100, f.y1 = 316;
    f.measure = contrast;
    return f;
}

// Two words of one screen, kind and picture stand apart, each with its own figure: the fainter
// one is not hidden under the first one's. The same word found again keeps the worst figure.
TEST(LegibilityFindings, EachWordKeepsItsOwnFigure)
{
    FindingsLog log;
    log.Add({FaintWord("ability3 Lv0", 100, 1.85), FaintWord("ability5 Lv0", 100 + 400, 1.30)});
    log.Add({FaintWord("ability3 Lv0", 100, 1.60)});
    log.Add({FaintWord("ability3 Lv0", 100, 1.90)});
    ASSERT_EQ(log.Rows().size(), 2u);
    EXPECT_EQ(log.Rows()[0].word, "ability3 Lv0");
    EXPECT_DOUBLE_EQ(log.Rows()[0].measure, 1.60);
    EXPECT_EQ(log.Rows()[0].times, 3);
    EXPECT_EQ(log.Rows()[1].word, "ability5 Lv0");
    EXPECT_DOUBLE_EQ(log.Rows()[1].measure, 1.30);
    // The same word written at another place is another word.
    log.Add({FaintWord("ability3 Lv0", 140, 1.85)});
    EXPECT_EQ(log.Rows().size(), 3u);
}

// A faint row explains words down to its floor, the figure its reason gives; a word fainter than
// that is unexplained. A faint row without a floor, or whose reason does not state it, is told.
TEST(LegibilityFindings, AFaintRowExcusesDownToItsFloor)
{
    struct Case {
        const char* what;
        double contrast;
        double floor;
        const char* reason;
        int unexplained, told;
    };
    const Case cases[] = {
        {"above the floor", 1.72, 1.71, "greyed: 1.71:1 to 1.80:1", 0, 0},
        {"at the floor", 1.71, 1.71, "greyed: 1.71:1 to 1.80:1", 0, 0},
        {"under the floor", 1.70, 1.71, "greyed: 1.71:1 to 1.80:1", 1, 0},
        {"a row without a floor", 1.72, 0, "greyed", 0, 1},
        {"a reason that does not state its floor", 1.72, 1.71, "greyed: about 1.8:1", 0, 1},
        // A shared reason states each row's floor among its figures; a longer figure that holds
        // the floor's digits does not state it.
        {"a reason stating the floor among others", 1.72, 1.71, "greyed: 1.74:1 (A), 1.71:1 (B)", 0, 0},
        {"a figure ending in the floor's digits", 1.72, 1.71, "greyed: 11.71:1", 0, 1},
        {"a figure starting with the floor's digits", 1.72, 1.71, "greyed: 1.712:1", 0, 1},
    };
    for (const Case& c : cases) {
        FindingsLog log;
        log.Add({FaintWord("ability3 Lv0", 100, c.contrast)});
        const Explained table[] = {{"early", "camp/status page 2", legibility::FAINT, "ability# Lv#", "Bar", c.reason, c.floor}};
        std::vector<std::string> unexplained, stale;
        legibility::CheckAgainst(log, table, 1, "early", unexplained, stale);
        EXPECT_EQ(int(unexplained.size()), c.unexplained) << c.what;
        EXPECT_EQ(int(stale.size()), c.told) << c.what << (stale.empty() ? "" : ": " + stale[0]);
        if (c.unexplained > 0 && !unexplained.empty()) {
            EXPECT_NE(unexplained[0].find("under the floor 1.71"), std::string::npos) << unexplained[0];
        }
    }
}

// A row that names a place explains its word only where the word's ink lies inside it, whole:
// a figure in the corner, not the same figure elsewhere on the screen.
TEST(LegibilityFindings, ARowWithAPlaceExplainsItsWordThereOnly)
{
    struct Case {
        const char* what;
        int x0, y0;  // the word's ink box, 18 x 13 from here
        int unexplained;
    };
    const Case cases[] = {
        {"inside the place", 779, 586, 0},
        {"at its corner", 778, 584, 0},
        {"a column past its left", 777, 586, 1},
        {"a row past its top", 779, 583, 1},
        {"a column past its right", 783, 586, 1},
        {"elsewhere on the screen", 300, 586, 1},
    };
    for (const Case& c : cases) {
        FindingsLog log;
        Finding f = FaintWord("60", c.x0, 2.80);
        f.screen = "battle/result/win", f.wordKey = "#", f.picturesKey = "box";
        f.y0 = c.y0, f.x1 = c.x0 + 18, f.y1 = c.y0 + 13;
        log.Add({f});
        const Explained table[] = {
            {"early", "battle/result/", legibility::FAINT, "#", "box", "the frame rate: 2.74:1", 2.74, -1, {778, 584, 800, 600}}};
        std::vector<std::string> unexplained, stale;
        legibility::CheckAgainst(log, table, 1, "early", unexplained, stale);
        EXPECT_EQ(int(unexplained.size()), c.unexplained) << c.what;
    }
}

// Two rows of one screen, word and picture tell their words apart by their own colour: a locked
// ability's darker grey is not excused by the floor of the lighter grey of one not yet learnt.
TEST(LegibilityFindings, RowsToldApartByTheWordsColour)
{
    FindingsLog log;
    Finding locked = FaintWord("ability3 Lv0", 100, 1.30), learnt = FaintWord("ability5 Lv0", 100, 1.80);
    locked.ink = 0x505050, learnt.ink = 0x8C8C8C;
    locked.y0 = 320;
    log.Add({locked, learnt});
    struct Case {
        const char* what;
        int lockedInk, learntInk;
        int unexplained;
    };
    const Case cases[] = {
        {"each row its own grey", 0x505050, 0x8C8C8C, 0},
        {"the greys swapped", 0x8C8C8C, 0x505050, 1},
        {"both rows for any colour", -1, -1, 0},
    };
    for (const Case& c : cases) {
        const Explained table[] = {
            {"early", "camp/status page 2", legibility::FAINT, "ability# Lv#", "Bar", "locked: 1.29:1", 1.29, c.lockedInk},
            {"early", "camp/status page 2", legibility::FAINT, "ability# Lv#", "Bar", "not learnt: 1.79:1", 1.79, c.learntInk},
        };
        std::vector<std::string> unexplained, stale;
        legibility::CheckAgainst(log, table, 2, "early", unexplained, stale);
        EXPECT_EQ(int(unexplained.size()), c.unexplained) << c.what;
    }
}

// A held count and its price, written in turn from one digit sheet on one row a column apart,
// are two numbers; digits written side by side are one.
TEST(LegibilityFindings, FiguresWrittenApartAreTwoNumbers)
{
    KitTest_Reset();
    namespace fs = std::filesystem;
    fs::create_directories("findings-test");
    // Two cells, 10 x 16: a block glyph 6 x 10 in each, "4" and "7".
    const int made = KitTest_MakePicture(20, 16, 0x00000000u);
    ASSERT_NE(made, -1);
    for (int cell = 0; cell < 2; ++cell) {
        for (int y = 3; y < 13; ++y) {
            for (int x = 2; x < 8; ++x) KitTest_SetPixel(made, 10 * cell + x, y, 0xFFFFFFFFu);
        }
    }
    const char* path = "findings-test/NumberT.png";
    ASSERT_EQ(KitTest_SavePng(made, path), 0);
    DeleteGraph(made);
    int cells[2] = {-1, -1};
    ASSERT_EQ(LoadDivGraph(path, 2, 2, 1, 10, 16, cells), 0);
    legibility::WordsIndex index;
    legibility::PictureWords& words = index["findings-test/numbert.png"];  // the index is kept lower case
    words.w = 20, words.h = 16, words.cellsX = 2;
    std::string glyphs;
    for (int y = 0; y < 10; ++y) glyphs += "FC";
    words.labels.push_back({2, 3, 6, 10, 0xFFFFFF, false, glyphs, "4"});
    words.labels.push_back({12, 3, 6, 10, 0xFFFFFF, false, glyphs, "7"});

    struct Case {
        const char* what;
        int thirdX;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"side by side", 118, {"474"}},
        {"a column apart", 145, {"47", "4"}},
    };
    for (const Case& c : cases) {
        legibility::StartWatching(&index);
        ClsDrawScreen();
        DrawGraph(100, 100, cells[0], 1);
        DrawGraph(109, 100, cells[1], 1);
        DrawGraph(c.thirdX, 100, cells[0], 1);
        legibility::Frame frame;
        ASSERT_TRUE(legibility::TakeFrame(frame)) << c.what;
        legibility::StopWatching();
        std::vector<std::string> found;
        for (const legibility::DrawnWord& w : frame.words) found.push_back(w.text);
        EXPECT_EQ(found, c.numbers) << c.what;
    }
    KitTest_Reset();
}

}  // namespace
