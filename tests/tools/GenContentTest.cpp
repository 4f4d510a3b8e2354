// The content generator: byte-identical output, the files of a fresh installation, pictures of
// the listed size with readable glyph cells, and manifests it must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ContentTestHelpers.h"
#include "Kit.h"
#include "KitTest.h"
#include "core/ContentNames.h"
#include "tools/gen_content/Pictures.h"

using content_test::Cp932ToUtf8;
using content_test::GeneratorPath;
using content_test::InFolder;
using content_test::ReadBytes;
using content_test::RunProgram;
using content_test::TempDir;
using content_test::WriteText;

namespace fs = std::filesystem;

namespace {

// A small manifest (UTF-8): the names the game chooses (the generator insists on them) and one
// file of every kind of picture and sound, one of them under a kanji name.
std::string SmallManifest()
{
    // Built in Shift-JIS like every literal here, then turned into the manifest's UTF-8.
    std::string text = "# test manifest\n";
    text += std::string(ContentNames::kTrialPicture) + " 40 30\n";
    for (const ContentNames::BgmFile& f : ContentNames::kBgmFiles) text += std::string(f.path) + "\n";
    text +=
        "img1/T/Back.png 64 48 opaque\n"
        "img1/T/Ring.png 50 50 ring\n"
        // A ring of light kept dim, for words laid over it
        "img1/T/DimRing.png 50 50 ring colour=304050\n"
        // and one that covers little, for words it is drawn over without a blend
        "img1/T/FaintRing.png 50 50 ring alpha=40\n"
        // and a soft one, a mark the figures under it read through
        "img1/T/SoftRing.png 50 50 ring soft colour=FFFFFF alpha=112\n"
        // A floor's disc of light, and an enemy the battle draws over its target ring
        "img1/T/Disc.png 80 80 disc colour=304050 alpha=160\n"
        "img1/Enemy/01_影.png 256 256\n"
        "img1/T/Arrow.png 40 40 triangle\n"
        "img1/T/Pointer.png 128 128 triangle mark=40x48\n"
        "img1/T/Up.png 40 40 triangle points=up\n"
        "img1/T/Beside.png 12 12 triangle points=down mark=6x9+6+2\n"
        "img1/T/Sheet.png 60 20 cells=3x1\n"
        "img3/T/Digits.png 195 15 cells=15x1 glyphs=0|1|2|3|4|5|6|7|8|9|.|/|%|?|-\n"
        // The same digits drawn 9 apart by the screens
        "img3/T/StepDigits.png 195 15 cells=15x1 step=9 glyphs=0|1|2|3|4|5|6|7|8|9|.|/|%|?|-\n"
        "img1/T/Icons.png 52 26 cells=2x1 icons=HP|炎\n"
        // Tiles 19 rows tall at the top of 26-row cells, their words from their height, or a
        // text row's size
        "img1/T/LowTiles.png 40 52 cells=1x2 area=0,0,40,19 opaque icons=族|族\n"
        "img1/T/LowTilesSized.png 40 52 cells=1x2 area=0,0,40,19 opaque size=14 icons=族|族\n"
        // another line that leaves the size to the first
        "img1/T/LowTilesSized.png 40 52 cells=1x2 area=0,0,40,19 opaque icons=族|族\n"
        "img1/T/見本.png 120 40\n"
        "img1/T/Plate.png 120 40 words=はい\n"
        "img1/T/Plate2.png 120 40 words=\"No way\"\n"
        "img1/Spell/Glow.png 64 64\n"
        "img1/Chara/Pc07_S.png 64 64\n"
        "img1/T/Over.png 200 30 kind=overlay words=HP\n"
        "img1/T/Entries.png 200 40 words=A|B at=0,0,100,40,100,0,2\n"
        "img1/T/Columns.png 200 80 kind=caption words=A|B|C at=0,0,100,40,100,0,2,2 at=100,40,100,40,0,0,1\n"
        // A panel in one corner under a screen's numbers, its caption from the left; a band in the
        // top of each cell fading out to the right; a label without its outline
        "img1/T/Corner.png 200 40 area=140,0,60,40 align=left words=ab at=144,4,50,16,0,0,1\n"
        "img1/T/Band.png 100 84 cells=1x2 area=0,0,100,30 fade=right icons=A|B\n"
        "img1/T/Bare.png 10 14 kind=caption outline=none words=Lv at=0,0,10,14,0,0,1\n"
        // A frame and a plate whose right border is left out over rows 12..27, where a screen
        // writes across their edge
        "img1/T/OpenFrame.png 60 40 kind=frame gap=48,12,12,16\n"
        "img1/T/OpenPlate.png 60 40 opaque gap=48,12,12,16\n"
        "bgm1/SE/Test.wav\n"
        "img1/T/Ring.png 50 50 ring\n"  // a second subsystem listing the same file
        "img1/T/Plate.png 120 40\n";    // and one that leaves the words to the other line
    return Cp932ToUtf8(text);
}

int RunGenerator(const fs::path& manifestDir, const fs::path& outDir)
{
    return RunProgram({GeneratorPath().string(), manifestDir.string(), outDir.string()});
}

std::map<std::string, std::vector<uint8_t>> FilesUnder(const fs::path& root)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const fs::directory_entry& d : fs::recursive_directory_iterator(root)) {
        if (d.is_regular_file()) files[fs::relative(d.path(), root).string()] = ReadBytes(d.path());
    }
    return files;
}

class GenContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(GeneratorPath())) << "gen_content is not built at " << GeneratorPath();
        ASSERT_FALSE(dir.path().empty());
        manifest = dir.path() / "manifest";
        WriteText(manifest / "test.txt", SmallManifest());
    }
    TempDir dir;
    fs::path manifest;
};

}  // namespace

TEST_F(GenContent, TwoRunsWriteIdenticalFiles)
{
    ASSERT_EQ(RunGenerator(manifest, dir.path() / "a"), 0);
    ASSERT_EQ(RunGenerator(manifest, dir.path() / "b"), 0);
    const auto a = FilesUnder(dir.path() / "a");
    const auto b = FilesUnder(dir.path() / "b");
    EXPECT_TRUE(a.count(Cp932ToUtf8("img1/T/見本.png")));
    EXPECT_TRUE(a.count(Cp932ToUtf8(ContentNames::BgmPath(1))));
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between two runs";
        EXPECT_FALSE(bytes.empty()) << name;
    }
    // With --files-only: the same files but not a picture or a sound.
    ASSERT_EQ(RunProgram({GeneratorPath().string(), manifest.string(), (dir.path() / "c").string(), "--files-only"}), 0);
    std::map<std::string, std::vector<uint8_t>> others;
    for (const auto& [name, bytes] : a) {
        const std::string ext = fs::path(name).extension().string();
        if (ext != ".png" && ext != ".wav" && ext != ".ogg" && name != kWordsIndexFile) others[name] = bytes;
    }
    EXPECT_FALSE(others.empty());
    EXPECT_TRUE(FilesUnder(dir.path() / "c") == others);
}

TEST_F(GenContent, FreshInstallationFiles)
{
    const fs::path out = dir.path() / "game";
    ASSERT_EQ(RunGenerator(manifest, out), 0);

    std::vector<uint8_t> expected(106, 0);
    const uint8_t defaults[] = {32, 16, 1, 80, 10, 1, 0, 0, 0, 0};
    std::copy(std::begin(defaults), std::end(defaults), expected.begin());
    EXPECT_EQ(ReadBytes(out / "save" / "sys.ngd"), expected);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(ReadBytes(out / "save" / ("save" + std::to_string(slot)) / "SHD01.ngd"), std::vector<uint8_t>(21, 0))
            << "slot " << slot;
    }
    EXPECT_TRUE(fs::is_directory(out / "data"));

    // A second run keeps what the player changed: settings, clear markers, a saved slot.
    std::vector<uint8_t> played = expected;
    played[0] = 200;
    played[7] = 1;
    played.push_back(42);
    std::ofstream(out / "save" / "sys.ngd", std::ios::binary)
        .write(reinterpret_cast<const char*>(played.data()), std::streamsize(played.size()));
    WriteText(out / "save" / "save3" / "SHD01.ngd", std::string("\x01\x00\x00\x0e\x10", 5) + std::string(16, '\0'));
    const std::vector<uint8_t> saved = ReadBytes(out / "save" / "save3" / "SHD01.ngd");
    ASSERT_EQ(RunGenerator(manifest, out), 0);
    EXPECT_EQ(ReadBytes(out / "save" / "sys.ngd"), played);
    EXPECT_EQ(ReadBytes(out / "save" / "save3" / "SHD01.ngd"), saved);
}

// Light, nearly white ink of words (the plates and strips under them are dark or clear).
int InkIn(int handle, int x0, int y0, int x1, int y1)
{
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = KitTest_GetPixel(handle, x, y);
            const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if ((p >> 24) >= 200 && std::min({r, g, b}) >= 200) ++ink;
        }
    }
    return ink;
}

TEST_F(GenContent, PicturesHaveTheListedSizeAndTheStyleOfTheirKind)
{
    const fs::path out = dir.path() / "game";
    ASSERT_EQ(RunGenerator(manifest, out), 0);
    KitTest_Reset();

    struct Point {
        int x, y;
    };
    struct Case {
        const char* path;
        int w, h;
        std::vector<Point> clear;        // fully transparent
        std::vector<Point> solid;        // fully opaque
        std::vector<Point> translucent;  // partly: a plate that lets the scene show through
    };
    const Case cases[] = {
        // A backdrop: covered to the edges.
        {"img1/T/Back.png", 64, 48, {}, {{0, 0}, {63, 47}, {32, 24}}, {}},
        // A ring of light: clear outside and nearly clear in its hole.
        {"img1/T/Ring.png", 50, 50, {{0, 0}, {49, 49}, {0, 25}}, {}, {{25, 25}}},
        {"img1/T/Arrow.png", 40, 40, {{39, 0}, {39, 39}}, {{10, 20}, {30, 20}}, {}},
        // A pointer the screens scale: its arrow 40 x 48 in the middle, clear around it.
        {"img1/T/Pointer.png", 128, 128, {{0, 0}, {30, 64}, {100, 64}, {64, 30}, {64, 100}}, {{54, 64}, {70, 64}}, {}},
        // Pointing up: wide at the foot, narrow at the top.
        {"img1/T/Up.png", 40, 40, {{2, 5}, {37, 5}}, {{20, 10}, {20, 35}, {3, 37}}, {}},
        // A small arrow in the right half, pointing down, clear on the left where a digit ends.
        {"img1/T/Beside.png", 12, 12, {{0, 6}, {4, 6}, {9, 11}}, {{9, 3}}, {}},
        // A panel: rounded corners, a solid border, a translucent middle.
        {"img1/T/見本.png", 120, 40, {{0, 0}, {119, 39}}, {{60, 0}, {0, 20}}, {{60, 20}, {20, 30}}},
        // A glow: a bright core fading to nothing at the edges.
        {"img1/Spell/Glow.png", 64, 64, {{0, 0}, {63, 0}, {0, 32}}, {{32, 32}}, {{32, 12}}},
        // A portrait: a figure on transparency.
        {"img1/Chara/Pc07_S.png", 64, 64, {{0, 0}, {63, 0}, {5, 20}}, {}, {}},
        // Drawn over the game's own text: clear but for its rule and words.
        {"img1/T/Over.png", 200, 30, {{100, 10}, {199, 0}}, {}, {}},
        // Clear but for its corner, where the panel is drawn whole.
        {"img1/T/Corner.png", 200, 40, {{0, 20}, {139, 20}, {70, 0}}, {{140, 20}}, {{170, 20}, {190, 30}}},
        // A frame open on its right over the gap's rows, whole above and below them and on its left.
        {"img1/T/OpenFrame.png", 60, 40, {{30, 20}, {59, 12}, {59, 20}, {59, 27}}, {{59, 8}, {59, 32}, {0, 20}}, {}},
        // Each cell's band is its top 30 rows, gone at its right end.
        {"img1/T/Band.png", 100, 84, {{50, 31}, {50, 41}, {50, 73}, {99, 10}, {99, 52}}, {{0, 15}}, {{20, 15}, {20, 57}}},
    };
    InFolder inGame(out);
    for (const Case& c : cases) {
        const int handle = LoadGraph(c.path);
        ASSERT_NE(handle, -1) << c.path;
        int w = 0, h = 0;
        GetGraphSize(handle, &w, &h);
        EXPECT_EQ(w, c.w) << c.path;
        EXPECT_EQ(h, c.h) << c.path;
        for (const Point& p : c.clear) {
            EXPECT_EQ(KitTest_GetPixel(handle, p.x, p.y) >> 24, 0u) << c.path << " at " << p.x << "," << p.y;
        }
        for (const Point& p : c.solid) {
            EXPECT_EQ(KitTest_GetPixel(handle, p.x, p.y) >> 24, 255u) << c.path << " at " << p.x << "," << p.y;
        }
        for (const Point& p : c.translucent) {
            const uint32_t a = KitTest_GetPixel(handle, p.x, p.y) >> 24;
            EXPECT_GT(a, 0u) << c.path << " at " << p.x << "," << p.y;
            EXPECT_LT(a, 230u) << c.path << " at " << p.x << "," << p.y;
        }
        DeleteGraph(handle);
    }

    // Light: the glow is near white at its core and its alpha falls off outward, with its colour,
    // so an additive blend adds light rather than a flat disc.
    const int glow = LoadGraph("img1/Spell/Glow.png");
    uint32_t lastAlpha = 256, lastGreen = 256;
    for (int x : {32, 40, 48, 56}) {
        const uint32_t p = KitTest_GetPixel(glow, x, 32);
        EXPECT_LT(p >> 24, lastAlpha) << "alpha at x " << x;
        EXPECT_LT((p >> 8) & 0xFF, lastGreen) << "brightness at x " << x;
        lastAlpha = p >> 24;
        lastGreen = (p >> 8) & 0xFF;
    }
    EXPECT_GE(InkIn(glow, 30, 30, 34, 34), 8) << "the core is not near white";
    DeleteGraph(glow);
    const int band = LoadGraph("img1/T/Band.png");
    for (int y : {15, 57}) {
        EXPECT_LT(2 * (KitTest_GetPixel(band, 85, y) >> 24), KitTest_GetPixel(band, 40, y) >> 24) << "no fade at y " << y;
    }
    DeleteGraph(band);
    // The plate's fill runs to its right edge in the gap, where elsewhere its border is lighter.
    const int plate = LoadGraph("img1/T/OpenPlate.png");
    for (int y : {12, 20, 27}) {
        EXPECT_EQ(KitTest_GetPixel(plate, 59, y), KitTest_GetPixel(plate, 40, y)) << "a border at y " << y;
    }
    for (int y : {6, 33}) {
        EXPECT_GT((KitTest_GetPixel(plate, 59, y) >> 8) & 0xFF, ((KitTest_GetPixel(plate, 40, y) >> 8) & 0xFF) + 60)
            << "no border at y " << y;
    }
    DeleteGraph(plate);
    const int ring = LoadGraph("img1/T/Ring.png");
    EXPECT_GT(KitTest_GetPixel(ring, 25, 5) >> 24, 4 * (KitTest_GetPixel(ring, 25, 25) >> 24)) << "no ring of light";
    // A ring given its colour is the same ring of light, never brighter than that colour in any
    // channel, where the plain ring's band is near white.
    const int dim = LoadGraph("img1/T/DimRing.png");
    EXPECT_GT(KitTest_GetPixel(dim, 25, 5) >> 24, 4 * (KitTest_GetPixel(dim, 25, 25) >> 24)) << "no dim ring of light";
    uint32_t plainTop = 0, dimTop[3] = {0, 0, 0};
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            const uint32_t p = KitTest_GetPixel(ring, x, y), q = KitTest_GetPixel(dim, x, y);
            if ((p >> 24) != 0) plainTop = std::max({plainTop, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
            if ((q >> 24) == 0) continue;
            for (int k = 0; k < 3; ++k) dimTop[k] = std::max(dimTop[k], (q >> (16 - 8 * k)) & 0xFF);
        }
    }
    EXPECT_GE(plainTop, 0xE0u) << "the plain ring has no white core";
    EXPECT_LE(dimTop[0], 0x30u);
    EXPECT_LE(dimTop[1], 0x40u);
    EXPECT_LE(dimTop[2], 0x50u);
    EXPECT_GE(dimTop[2], 0x48u) << "the dim ring never reaches its colour";
    // A ring given its most cover is the same ring, its band covering that much and no more.
    const int faint = LoadGraph("img1/T/FaintRing.png");
    uint32_t faintTop = 0, plainCover = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            faintTop = std::max(faintTop, KitTest_GetPixel(faint, x, y) >> 24);
            plainCover = std::max(plainCover, KitTest_GetPixel(ring, x, y) >> 24);
        }
    }
    EXPECT_GE(faintTop, 36u) << "the faint ring's band does not reach its cover";
    EXPECT_LE(faintTop, 40u) << "the faint ring covers more than it is given";
    EXPECT_GT(KitTest_GetPixel(faint, 25, 5) >> 24, 4 * (KitTest_GetPixel(faint, 25, 25) >> 24)) << "no faint ring";
    EXPECT_GE(plainCover, 0xF0u) << "the plain ring's band is not opaque";
    DeleteGraph(faint);
    DeleteGraph(dim);
    // A soft ring is still a ring (its band far above its middle), reaching its cover, but its
    // light rises and falls over a broad band: along a radius it stays over half its peak for at
    // least twice as many pixels as the plain ring's crisp band.
    const int soft = LoadGraph("img1/T/SoftRing.png");
    const auto halfPeakBand = [](int handle, uint32_t& top) {
        top = 0;
        for (int y = 0; y < 25; ++y) top = std::max(top, KitTest_GetPixel(handle, 25, y) >> 24);
        int wide = 0;
        for (int y = 0; y < 25; ++y) wide += 2 * (KitTest_GetPixel(handle, 25, y) >> 24) >= top ? 1 : 0;
        return wide;
    };
    uint32_t softTop = 0, plainTop2 = 0;
    const int softBand = halfPeakBand(soft, softTop), plainBand = halfPeakBand(ring, plainTop2);
    EXPECT_GE(softTop, 106u) << "the soft ring does not reach its cover";
    EXPECT_LE(softTop, 112u) << "the soft ring covers more than it is given";
    EXPECT_GT(KitTest_GetPixel(soft, 25, 10) >> 24, 8 * (KitTest_GetPixel(soft, 25, 25) >> 24) + 8) << "no soft ring";
    EXPECT_GE(softBand, 2 * plainBand) << "the soft ring's band is no broader than the plain one's";
    // Most of what it covers, it covers at three quarters of its cover or more: drawn small, its
    // faint edges do not outnumber its band (a ring whose light only peaks in one circle does).
    std::vector<uint32_t> covers;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            if (KitTest_GetPixel(soft, x, y) >> 24) covers.push_back(KitTest_GetPixel(soft, x, y) >> 24);
        }
    }
    ASSERT_FALSE(covers.empty());
    std::nth_element(covers.begin(), covers.begin() + covers.size() / 2, covers.end());
    EXPECT_GE(4 * covers[covers.size() / 2], 3 * softTop) << "most of the soft ring's light is its faint edges";
    DeleteGraph(soft);
    DeleteGraph(ring);

    // Words: a plate shows its words and no plate shows its file name; the words differ per plate.
    struct Words {
        const char* path;
        int x0, y0, x1, y1;
        bool inked;
        int least = 12;  // light pixels that make words
    };
    const Words words[] = {
        {"img1/T/見本.png", 4, 4, 116, 36, false},
        {"img1/T/Plate.png", 4, 4, 116, 36, true},  // its words come from the first of its two lines
        {"img1/T/Plate2.png", 4, 4, 116, 36, true},
        {"img1/T/Over.png", 0, 0, 90, 30, true},
        {"img1/T/Entries.png", 0, 0, 100, 40, true},
        {"img1/T/Entries.png", 100, 0, 200, 40, true},
        // The first group takes two labels across the top; the third goes to the second group's
        // box, not to the first group's next row.
        {"img1/T/Columns.png", 0, 0, 100, 40, true},
        {"img1/T/Columns.png", 100, 0, 200, 40, true},
        {"img1/T/Columns.png", 0, 40, 100, 80, false},
        {"img1/T/Columns.png", 100, 40, 200, 80, true},
        // No name at the foot: every screen writes the character's name beside its portrait.
        {"img1/Chara/Pc07_S.png", 0, 50, 64, 64, false},
        // From the left of its box, nothing in the box's right part.
        {"img1/T/Corner.png", 144, 4, 162, 20, true},
        {"img1/T/Corner.png", 170, 4, 194, 20, false},
        // Two letters of a 10-pixel font, no outline: fewer full-light pixels than a plate's words.
        {"img1/T/Bare.png", 0, 0, 10, 14, true, 6},
    };
    for (const Words& c : words) {
        const int handle = LoadGraph(c.path);
        ASSERT_NE(handle, -1) << c.path;
        const int ink = InkIn(handle, c.x0, c.y0, c.x1, c.y1);
        if (c.inked) {
            EXPECT_GE(ink, c.least) << c.path << " shows no words in " << c.x0 << ".." << c.x1;
        } else {
            EXPECT_EQ(ink, 0) << c.path << " has words drawn on it";
        }
        DeleteGraph(handle);
    }
    EXPECT_NE(ReadBytes("img1/T/Plate.png"), ReadBytes("img1/T/Plate2.png"));

    // Without its outline a label is light wherever it shows.
    const int bare = LoadGraph("img1/T/Bare.png");
    int dark = 0;
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 10; ++x) {
            const uint32_t p = KitTest_GetPixel(bare, x, y);
            dark += (p >> 24) != 0 && std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) < 128;
        }
    }
    EXPECT_EQ(dark, 0) << "the label carries an outline";
    DeleteGraph(bare);

    // A short tile's words: from its height they are at most 10 rows of light ink; given a size,
    // a row of text tall. Either way they stay inside the tile, clear of its border, and below the
    // tile its cell is clear.
    struct Short {
        const char* path;
        int fewest, most;  // rows of the words' light ink
    };
    for (const Short& c : {Short{"img1/T/LowTiles.png", 6, 10}, Short{"img1/T/LowTilesSized.png", 12, 15}}) {
        int cells[2];
        ASSERT_EQ(LoadDivGraph(c.path, 2, 1, 2, 40, 26, cells), 0) << c.path;
        for (int cell : cells) {
            int top = 26, bottom = -1;
            for (int y = 0; y < 26; ++y) {
                if (InkIn(cell, 0, y, 40, y + 1) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
            }
            EXPECT_GE(bottom - top + 1, c.fewest) << c.path;
            EXPECT_LE(bottom - top + 1, c.most) << c.path;
            EXPECT_GE(top, 2) << c.path << ": words over the tile's top border";
            EXPECT_LE(bottom, 16) << c.path << ": words over the tile's foot";
            EXPECT_EQ(KitTest_GetPixel(cell, 2, 9) >> 24, 255u) << c.path << ": the tile is not opaque";
            for (int y = 19; y < 26; ++y) EXPECT_EQ(KitTest_GetPixel(cell, 20, y) >> 24, 0u) << c.path << " at row " << y;
            DeleteGraph(cell);
        }
    }
}

TEST_F(GenContent, DigitCellsShowTenDifferentGlyphs)
{
    const fs::path out = dir.path() / "game";
    ASSERT_EQ(RunGenerator(manifest, out), 0);
    KitTest_Reset();

    InFolder inGame(out);
    struct Case {
        const char* path;
        int step;  // 0: the glyphs centred in their 13-pixel cells
    };
    const Case cases[] = {{"img3/T/Digits.png", 0}, {"img3/T/StepDigits.png", 9}};
    for (const Case& c : cases) {
        int cells[15];
        ASSERT_EQ(LoadDivGraph(c.path, 15, 15, 1, 13, 15, cells), 0) << c.path;
        std::vector<std::vector<uint32_t>> pictures;
        for (int k = 0; k < 15; ++k) {
            std::vector<uint32_t> px;
            int ink = 0;
            for (int y = 0; y < 15; ++y) {
                for (int x = 0; x < 13; ++x) {
                    uint32_t p = KitTest_GetPixel(cells[k], x, y);
                    px.push_back(p);
                    // Bright pixels are the glyph's fill (its outline is black).
                    if ((p >> 24) != 0 && ((p >> 8) & 0xFF) >= 128) ++ink;
                }
            }
            EXPECT_GE(ink, 3) << c.path << " cell " << k << " shows no glyph";
            EXPECT_EQ(KitTest_GetPixel(cells[k], 0, 0) >> 24, 0u) << c.path << " cell " << k << " is not on transparency";
            pictures.push_back(px);
        }
        if (c.step == 0) {
            // The dot is drawn over the right end of the digit before it (a decimal point, a
            // colon), so nothing of it reaches the right half of its cell, where the next digit
            // begins.
            for (int y = 0; y < 15; ++y) {
                for (int x = 7; x < 13; ++x) EXPECT_EQ(KitTest_GetPixel(cells[10], x, y) >> 24, 0u) << "dot at " << x << "," << y;
            }
        } else {
            // Drawn a step apart, a digit with its outline keeps to the columns 1..step of its
            // cell: the first column stays clear for what stands before the number, and the last
            // is the next digit's clear first column.
            for (int k = 0; k <= 10; ++k) {
                for (int y = 0; y < 15; ++y) {
                    for (int x = 0; x < 13; ++x) {
                        if (x >= 1 && x <= c.step) continue;
                        EXPECT_EQ(KitTest_GetPixel(cells[k], x, y) >> 24, 0u) << c.path << " cell " << k << " at " << x << "," << y;
                    }
                }
            }
        }
        for (int i = 0; i < 15; ++i) {
            for (int j = i + 1; j < 15; ++j) EXPECT_NE(pictures[i], pictures[j]) << c.path << " cells " << i << " and " << j;
        }
        for (int cell : cells) DeleteGraph(cell);
    }
}

TEST_F(GenContent, RefusesUnsafeOrBrokenManifests)
{
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"../outside.png 4 4", "a path leaving the content folder"},
        {"/tmp/outside.png 4 4", "an absolute path"},
        {"img1/./a.png 4 4", "a '.' component"},
        {"img1/a.png 4", "a picture without a height"},
        {"img1/a.png 10 4 cells=3x1", "cells that do not divide the width"},
        {"img1/a.png 20 4 cells=2x1 glyphs=1|2|3", "more glyphs than cells"},
        {"img1/a.png 0 4", "a picture of width 0"},
        {"img1/a.png 4 4 sparkle", "an unknown option"},
        {"img1/a.bmp 4 4", "an unknown file type"},
        {"bgm1/SE/a.wav 4 4", "a sound with a size"},
        {"img1/T/Back.png 64 48", "a path listed twice with another shape"},
        {"img1/T/Back.png 64 40 opaque", "a path listed twice with another size"},
        {"img1/T/Plate.png 120 40 words=いいえ", "a path listed twice with other words"},
        {"img1/T/Over.png 200 30 kind=panel", "a path listed twice with another kind"},
        {"img1/a.png 4 4 kind=sparkle", "an unknown kind"},
        {"img1/a.png 40 20 at=0,0,10,10,0,0,1", "label boxes without words"},
        {"img1/a.png 40 20 words=a|b at=0,0,10,10,0,0", "label boxes missing a number"},
        {"img1/a.png 40 20 words=a|b at=0,0,10,10,0,0,1,2,3", "label boxes with a number too many"},
        {"img1/a.png 40 40 triangle mark=41x10", "a mark wider than its picture"},
        {"img1/a.png 40 40 triangle mark=20", "a mark without a height"},
        {"img1/a.png 40 20 cells=2x1 mark=10x10", "a mark on a sheet"},
        {"img1/T/Arrow.png 40 40 triangle mark=20x20", "a path listed twice with another mark"},
        {"img1/a.png 12 12 triangle mark=6x9+7+1", "a placed mark reaching past its picture"},
        {"img1/a.png 12 12 triangle mark=6x9+7", "a placed mark without its y"},
        {"img1/a.png 12 12 triangle points=sideways", "an unknown direction"},
        {"img1/a.png 40 20 area=30,0,20,20", "an area reaching past its picture"},
        {"img1/a.png 40 40 cells=1x2 area=0,0,40,21", "an area reaching past its cell"},
        {"img1/a.png 40 20 area=0,0,10", "an area missing a number"},
        {"img1/a.png 40 20 kind=frame gap=30,0,11,20", "a gap reaching past its picture"},
        {"img1/a.png 40 40 cells=1x2 gap=0,0,40,21", "a gap reaching past its cell"},
        {"img1/a.png 40 20 kind=frame gap=0,0,0,20", "a gap of no width"},
        {"img1/a.png 40 20 kind=bar gap=0,0,10,10", "a gap on a bar, which has no border"},
        {"img1/T/OpenFrame.png 60 40 kind=frame gap=48,10,12,16", "a path listed twice with another gap"},
        {"img1/a.png 40 20 align=right", "an unknown alignment"},
        {"img1/a.png 40 20 step=7", "a step on a picture without glyphs"},
        {"img1/a.png 40 20 cells=2x1 icons=a|b step=7", "a step on an icon sheet"},
        {"img1/a.png 40 20 cells=2x1 glyphs=1|2 step=21", "a step wider than a cell"},
        {"img1/a.png 40 20 cells=2x1 glyphs=1|2 step=0", "a step of nothing"},
        {"img3/T/Digits.png 195 15 cells=15x1 step=7 glyphs=0|1|2|3|4|5|6|7|8|9|.|/|%|?|-",
         "a path listed twice with another step"},
        {"img1/a.png 40 20 top=3", "a top on a picture without glyphs"},
        {"img1/a.png 40 20 cells=2x1 glyphs=1|2 top=20", "a top below its cells"},
        {"img1/a.png 40 20 cells=2x1 glyphs=1|2 top=-1", "a top that is no count of rows"},
        {"img3/T/Digits.png 195 15 cells=15x1 top=2 glyphs=0|1|2|3|4|5|6|7|8|9|.|/|%|?|-",
         "a path listed twice with another top"},
        {"img1/a.png 40 20 kind=caption words=a colour=102030", "a colour on a caption"},
        {"img1/a.png 40 20 kind=bar colour=10203", "a colour of five hex digits"},
        {"img1/a.png 40 20 kind=bar colour=10203g", "a colour that is not hexadecimal"},
        {"img1/T/Back.png 64 48 opaque colour=102030", "a path listed twice with another colour"},
        {"img1/a.png 40 40 ring alpha=0", "a light that covers nothing"},
        {"img1/a.png 40 20 kind=panel ink=20202", "an ink of five hex digits"},
        {"img1/a.png 40 20 kind=panel ink=101010", "an ink without words"},
        {"img1/a.png 40 40 ring alpha=256", "a light that covers more than all"},
        {"img1/a.png 40 20 kind=bar alpha=40", "an alpha on a bar"},
        {"img1/T/Ring.png 50 50 ring alpha=40", "a path listed twice with another alpha"},
        {"img1/a.png 40 40 soft", "a soft glow that is no ring"},
        {"img1/a.png 40 20 kind=bar soft", "a soft bar"},
        {"img1/T/Ring.png 50 50 ring soft", "a path listed twice, once soft"},
        {"img1/a.png 40 20 kind=bar disc", "a disc that is no light"},
        {"img1/T/Disc.png 80 80 ring colour=304050 alpha=160", "a path listed twice, once a disc"},
        {"img1/a.png 40 20 size=7 words=a", "words smaller than the smallest size"},
        {"img1/a.png 40 20 size=65 words=a", "words larger than the largest size"},
        {"img1/a.png 40 20 size=14", "a size without words"},
        {"img1/a.png 40 20 cells=2x1 size=14 glyphs=1|2", "a size on a digit sheet, which sizes its glyphs to its cells"},
        {"img1/T/LowTilesSized.png 40 52 cells=1x2 area=0,0,40,19 opaque size=12 icons=族|族",
         "a path listed twice with another word size"},
    };
    for (const Case& c : cases) {
        TempDir bad;
        WriteText(bad.path() / "manifest" / "test.txt", SmallManifest() + c.line + "\n");
        EXPECT_EQ(RunGenerator(bad.path() / "manifest", bad.path() / "out" / "game"), 1) << c.why;
        EXPECT_FALSE(fs::exists(bad.path() / "out" / "outside.png")) << c.why;
        EXPECT_FALSE(fs::exists(bad.path() / "out" / "game" / "save")) << c.why;
    }
    // A manifest without the game's own names is refused too.
    TempDir missing;
    WriteText(missing.path() / "manifest" / "test.txt", "img1/a.png 4 4\n");
    EXPECT_EQ(RunGenerator(missing.path() / "manifest", missing.path() / "out"), 1);
}

// The battle draws the target ring first, centred 8 px below its enemy's place, then the enemy's
// picture centred on the place: the figure stands in the ring's middle, the ring's front half and
// its ends clear round it, and most of its back. The stage's discs under the middle place are
// floors, lit as evenly in the middle as towards their rim, not rings a cursor could be taken for.
TEST_F(GenContent, AnEnemyStandsInItsTargetRingOnAFloorOfDiscs)
{
    const fs::path out = dir.path() / "game";
    ASSERT_EQ(RunGenerator(manifest, out), 0);
    KitTest_Reset();
    InFolder inGame(out);

    const int enemy = LoadGraph("img1/Enemy/01_影.png");
    ASSERT_NE(enemy, -1);
    // The band of the small ring (128 px, its light over half its peak from 0.5 to 0.9 of its
    // radius) as the battle draws it, 1.2 times across and 0.48 times down, about (128, 136).
    int front = 0, frontCovered = 0, back = 0, backCovered = 0, figure = 0, top = 256, bottom = -1;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const uint32_t a = KitTest_GetPixel(enemy, x, y) >> 24;
            if (a >= 200) {
                ++figure;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            const double u = (x + 0.5 - 128) / 76.8, v = (y + 0.5 - 136) / 30.72, r = std::sqrt(u * u + v * v);
            if (r < 0.5 || r > 0.9) continue;
            // The front half and the ends (within a fifth of the radius above the middle's row).
            if (v > -0.2) {
                ++front;
                frontCovered += a > 0 ? 1 : 0;
            } else {
                ++back;
                backCovered += a >= 200 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(frontCovered, 0) << "of " << front << " pixels of the ring's front and ends";
    EXPECT_LE(5 * backCovered, back) << "the figure hides the ring's back";
    // Still a creature of its own, not a speck: most of the upper half, head to feet.
    EXPECT_GE(bottom - top, 100) << "rows " << top << ".." << bottom;
    EXPECT_GE(figure, 4500);
    DeleteGraph(enemy);

    const int disc = LoadGraph("img1/T/Disc.png");
    ASSERT_NE(disc, -1);
    const auto alphaAt = [disc](double r) { return KitTest_GetPixel(disc, 40 + int(r * 40), 40) >> 24; };
    EXPECT_GE(alphaAt(0.0), 150u) << "the disc does not reach its cover";
    EXPECT_LE(alphaAt(0.0), 160u) << "the disc covers more than it is given";
    for (double r : {0.3, 0.5, 0.7}) EXPECT_GE(5 * alphaAt(r), 4 * alphaAt(0.0)) << "no even face at " << r;
    EXPECT_GE(alphaAt(0.0), alphaAt(0.7)) << "a ring of light";
    EXPECT_EQ(KitTest_GetPixel(disc, 0, 0) >> 24, 0u) << "no rim";
    uint32_t blue = 0;
    for (int x = 0; x < 80; ++x) blue = std::max(blue, KitTest_GetPixel(disc, x, 40) & 0xFF);
    EXPECT_LE(blue, 0x50u) << "the disc is lighter than its colour";
    DeleteGraph(disc);
}

TEST_F(GenContent, SoundsLoadAndPlayThroughTheKit)
{
    const fs::path out = dir.path() / "game";
    ASSERT_EQ(RunGenerator(manifest, out), 0);
    KitTest_Reset();

    // The effect: 16-bit mono PCM, two notes of 0.09 s at 22050 Hz.
    const std::vector<uint8_t> wav = ReadBytes(out / "bgm1" / "SE" / "Test.wav");
    ASSERT_EQ(wav.size(), 44u + 2 * 2 * 1984);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");

    InFolder inGame(out);
    for (const char* path : {"bgm1/SE/Test.wav", ContentNames::BgmPath(1), ContentNames::BgmPath(251)}) {
        const int handle = LoadSoundMem(path);
        EXPECT_NE(handle, -1) << path;
        EXPECT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK), 0) << path;
        DeleteSoundMem(handle);
    }
}
