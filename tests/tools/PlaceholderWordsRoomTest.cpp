// Generated placeholders that the screens draw where they write words on or beside them: each
// leaves those words their room and their light (the member panels, the camp's lists and options,
// the training flash, the party house's cover, the status explanation).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ContentTestHelpers.h"
#include "Kit.h"
#include "KitTest.h"
#include "tests/legibility/Judge.h"
#include "tests/party/PartyTestSupport.h"

using content_test::InFolder;

namespace {

uint32_t Alpha(uint32_t p)
{
    return p >> 24;
}

uint32_t Brightest(uint32_t p)
{
    return std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
}

// Light, nearly white pixels of a picture in a box: the ink of its words.
int WordInk(int handle, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = KitTest_GetPixel(handle, x, y);
            n += Alpha(p) >= 160 && std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) >= 200;
        }
    }
    return n;
}

class PlaceholderWordsRoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        content = partytest::GeneratedContent();
        ASSERT_FALSE(content.empty()) << "the content generator did not run";
        KitTest_Reset();
    }
    // Loads a picture of the content; checks its size.
    int Load(const char* path, int w, int h)
    {
        const int handle = LoadGraph(path);
        int gw = 0, gh = 0;
        if (handle != -1) GetGraphSize(handle, &gw, &gh);
        EXPECT_EQ(gw, w) << path;
        EXPECT_EQ(gh, h) << path;
        return handle;
    }
    std::string content;
};

}  // namespace

// A member's panel (180 x 106): its base, tinted, then the frame; the short name right-aligned to
// the panel's right end from 36 rows down (its outlined glyphs 20 rows tall reach the end); the
// HP, MP and TP labels and figures below row 51, the TP figure across the thin TP bar. The camp's
// member picker adds the base twice over the chosen member's whole panel.
TEST_F(PlaceholderWordsRoom, MemberPanelsLeaveTheirWordsReadable)
{
    InFolder inContent(content);
    const int frame = Load("img1/System/CharaBase3.png", 180, 106);
    const int base = Load("img1/System/CharaBase1.png", 180, 106);
    ASSERT_NE(frame, -1);
    ASSERT_NE(base, -1);
    // Neither has a border across the name's rows at the right end; both have one above and below.
    int frameThere = 0, baseBorderThere = 0;
    for (int y = 36; y < 56; ++y) {
        for (int x = 170; x < 180; ++x) {
            frameThere += Alpha(KitTest_GetPixel(frame, x, y)) != 0;
            baseBorderThere += KitTest_GetPixel(base, x, y) != KitTest_GetPixel(base, 90, y);
        }
    }
    EXPECT_EQ(frameThere, 0) << "the frame's right side crosses the name";
    EXPECT_EQ(baseBorderThere, 0) << "the base's border crosses the name";
    for (int y : {20, 80}) {
        EXPECT_GT(Alpha(KitTest_GetPixel(frame, 179, y)), 200u) << "the frame has no right side at y " << y;
        EXPECT_GT(legibility::Luminance(KitTest_GetPixel(base, 179, y)), 2 * legibility::Luminance(KitTest_GetPixel(base, 90, y)))
            << "the base has no border at y " << y;
    }
    // Added twice under the labels and figures, the base's fill moves none of their pixels by 48
    // levels or more in any channel.
    uint32_t brightest = 0;
    for (int y = 51; y < 104; ++y) {
        for (int x = 2; x < 178; ++x) brightest = std::max(brightest, Brightest(KitTest_GetPixel(base, x, y)));
    }
    EXPECT_LT(2 * brightest, 48u) << "the chosen panel's light washes out its gauges' words";
    DeleteGraph(frame);
    DeleteGraph(base);

    // The TP bar is deep like the HP and MP bars under the white figures, and no lighter line of
    // its own against the gauges' base above and below it.
    const int tp = Load("img1/Party/TPBar.png", 8, 3);
    const int hp = Load("img1/Party/HPBar1.png", 4, 11);
    const int mp = Load("img1/Party/MPBar1.png", 4, 11);
    const int gaugeBase = Load("img1/Party/HPMPBase.png", 152, 40);
    const double tpLight = legibility::Luminance(KitTest_GetPixel(tp, 4, 1));
    EXPECT_LE(tpLight, std::max(legibility::Luminance(KitTest_GetPixel(hp, 2, 5)), legibility::Luminance(KitTest_GetPixel(mp, 2, 5))));
    EXPECT_GE(legibility::Contrast(1.0, tpLight), 3.0) << "the white TP figure does not read on its bar";
    EXPECT_LT(legibility::Contrast(tpLight, legibility::Luminance(KitTest_GetPixel(gaugeBase, 80, 35))), 1.6) << "the TP bar stands as a line";
    for (int handle : {tp, hp, mp, gaugeBase}) DeleteGraph(handle);
}

// The camp's lists and options and the house screens, each against what the screen writes.
TEST_F(PlaceholderWordsRoom, CampPicturesKeepOffTheirWords)
{
    InFolder inContent(content);

    // The item list's band is the first status band stretched 2.45 times its height about y 372;
    // the page number and its "/2ページ" stand above it with their feet down to y 254.
    const int band = Load("img1/Party/EquipBase.png", 800, 100);
    int firstRow = 100;
    for (int y = 99; y >= 0; --y) {
        if (Alpha(KitTest_GetPixel(band, 400, y)) != 0) firstRow = y;
    }
    EXPECT_GE(372 - 2.45 * 50 + 2.45 * firstRow, 255.0) << "the band's top edge runs through the page number";
    EXPECT_EQ(Alpha(KitTest_GetPixel(band, 400, 50)), 255u);
    DeleteGraph(band);

    // The option rows, 30 apart, meet without a rim between them or at their ends: the frame rate
    // stands across two of them and the help line runs on past its bar's end.
    const int row = Load("img1/Menu/NBase2.png", 600, 30);
    int rim = 0;
    for (int y : {0, 1, 15, 28}) {
        for (int x : {0, 1, 300, 598, 599}) rim += KitTest_GetPixel(row, x, y) != KitTest_GetPixel(row, 300, 15);
    }
    EXPECT_EQ(rim, 0) << "the row bar has a rim";
    DeleteGraph(row);

    // The training flash over a bought row's first 240 pixels, drawn blended and then added at up
    // to 200: at its brightest the white label, raise count and Lv mark written over it still read
    // at 3:1, nowhere lighter than a mid tone.
    const int flash = Load("img1/Menu/Skill_LevelUp2.png", 240, 22);
    int lit = 0;
    double brightestLight = 0;
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 240; ++x) {
            const uint32_t p = KitTest_GetPixel(flash, x, y);
            if (Alpha(p) == 0) continue;
            lit += 1;
            uint32_t added = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t c = (p >> shift) & 0xFF;
                added |= std::min(255u, c + c * 200 / 255) << shift;
            }
            brightestLight = std::max(brightestLight, legibility::Luminance(added));
        }
    }
    EXPECT_GT(lit, 2000) << "the flash shows no light across its row";
    EXPECT_GE(legibility::Contrast(1.0, brightestLight), 3.0) << "the flash washes out the row's words";
    DeleteGraph(flash);

    // The party house's cover over empty plates (from (0, 410); rows of plates 56 tall from y 418,
    // 474 and 530, 182 apart from x 44, 32 and 20): its word inside the middle row's first plate.
    const int cover = Load("img1/Town/Vil_Other2.png", 800, 190);
    const int ink = WordInk(cover, 0, 0, 800, 190);
    EXPECT_GT(ink, 20) << "the cover shows no word";
    EXPECT_EQ(WordInk(cover, 32 + 3, 64 + 3, 212 - 3, 120 - 3), ink) << "the cover's word crosses a plate's border";
    DeleteGraph(cover);

    // The status explanation opens on its first 600 rows and scrolls down to its last 600: no
    // words stand across the window's foot at either end.
    const int page = Load("img1/Menu/Status_LExplain0.png", 800, 1200);
    EXPECT_EQ(WordInk(page, 0, 585, 800, 615), 0) << "words straddle the window's foot";
    EXPECT_GT(WordInk(page, 0, 0, 800, 585), 2000);
    EXPECT_GT(WordInk(page, 0, 615, 800, 1200), 2000);
    DeleteGraph(page);

    // The camp's skill page writes a locked ability in grey (80, 80, 80) on the first L bar: it
    // reads at 2:1 on every pixel of the bar's text rows.
    const int bar = Load("img1/System/ChoiceBar_L.png", 340, 21);
    const double grey = legibility::Luminance(0x505050u);
    double worst = 99;
    for (int y = 2; y < 19; ++y) {
        for (int x = 8; x < 332; ++x) worst = std::min(worst, legibility::Contrast(grey, legibility::Luminance(KitTest_GetPixel(bar, x, y))));
    }
    EXPECT_GE(worst, 2.0) << "a locked ability fades into its bar";
    DeleteGraph(bar);
}
