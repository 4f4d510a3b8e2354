// The manifest reader on its own: the kind each picture gets by folder and name, the optional
// fields a line may add, and the lines of today's plain form that must keep working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/gen_content/Manifest.h"

namespace {

ManifestEntry ParseOne(const std::string& line)
{
    std::vector<ManifestEntry> entries;
    std::string error;
    EXPECT_TRUE(ParseManifestText(line + "\n", "test.txt", entries, error)) << line << ": " << error;
    return entries.empty() ? ManifestEntry{} : entries[0];
}

TEST(Manifest, PlainLinesTakeTheKindOfTheirFolderOrName)
{
    struct Case {
        const char* line;
        PictureKind kind;
    };
    const Case cases[] = {
        {"img1/Spell/005.png 128 128", PictureKind::Effect},
        {"img1/Title/11.png 32 32", PictureKind::Effect},
        {"img1/Town/AcsCircleL.png 256 256 ring", PictureKind::Effect},
        {"img1/Battle/BaseCircle0.png 160 160 ring", PictureKind::Effect},
        {"img1/Dungeon/WalkShadow.png 256 256", PictureKind::Effect},
        {"img1/Chara/Pc01_S.png 64 64", PictureKind::Portrait},
        {"img3/Chara/Pc49_L.png 400 600", PictureKind::Portrait},
        {"img1/Enemy/01_x.png 256 256", PictureKind::Enemy},
        {"img1/Title/03.png 800 600 opaque", PictureKind::Backdrop},
        {"img1/Dungeon/F1/BG.png 800 600 opaque", PictureKind::Backdrop},
        {"img1/Town/GlayBack.png 800 600 opaque", PictureKind::Backdrop},
        {"img1/Dungeon/FloorTile0.png 64 32", PictureKind::Tile},
        {"img1/Event/EventSymbol03.png 64 64", PictureKind::Icon},
        {"img1/Battle/ElemIcon.png 240 30 cells=8x1 icons=a|b", PictureKind::Icon},
        {"img1/System/Triangle.png 128 128 triangle", PictureKind::Mark},
        {"img1/Party/MiniUp.png 12 12 triangle", PictureKind::Mark},
        {"img1/Menu/Status_RBExplain1.png 800 40", PictureKind::Overlay},
        {"img1/Party/HPBar1.png 4 11 opaque", PictureKind::Bar},
        {"img1/Battle/ActBar.png 120 10 opaque", PictureKind::Bar},
        {"img1/System/ChoiceBar_L4.png 400 32 opaque", PictureKind::Panel},
        {"img1/Menu/MenuBar2.png 800 72 opaque", PictureKind::Panel},
        {"img1/Battle/CharaActBase.png 200 60 opaque", PictureKind::Panel},
        {"img1/Dungeon/F1/G0.png 100 50", PictureKind::Tile},
        {"img1/Dungeon/WalkBase.png 100 800 cells=1x16", PictureKind::Tile},
        {"img1/Dungeon/F1/P0.png 800 600", PictureKind::Effect},
        {"img1/Dungeon/F1/BG.png 800 600 opaque", PictureKind::Backdrop},
        {"img1/Dungeon/GridBase.png 800 600", PictureKind::Overlay},
        {"img1/Dungeon/Pc01.png 384 256 cells=8x4", PictureKind::Portrait},
        {"img1/Somewhere/New.png 30 30 ring", PictureKind::Effect},
        {"img1/Somewhere/New.png 30 30 disc", PictureKind::Effect},
        {"img1/Somewhere/New.png 30 30", PictureKind::Panel},
        // A line's own kind wins over its folder.
        {"img1/Spell/Word.png 100 40 kind=caption", PictureKind::Caption},
    };
    for (const Case& c : cases) {
        const ManifestEntry e = ParseOne(c.line);
        EXPECT_EQ(KindName(e.pictureKind), std::string(KindName(c.kind))) << c.line;
    }
}

TEST(Manifest, OptionalFieldsFollowTheSize)
{
    const ManifestEntry quoted = ParseOne("img1/T/a.png 300 40 words=\"GAME OVER\" kind=caption");
    EXPECT_EQ(quoted.words, "GAME OVER");
    EXPECT_TRUE(quoted.kindGiven);
    EXPECT_EQ(quoted.width, 300);

    const ManifestEntry boxes = ParseOne("img1/T/b.png 800 72 opaque words=a|b|c at=116,1,135,30,137,35,4");
    EXPECT_TRUE(boxes.opaque);
    EXPECT_EQ(boxes.words, "a|b|c");
    ASSERT_EQ(boxes.at.size(), 1u);
    EXPECT_EQ(boxes.at[0].x, 116);
    EXPECT_EQ(boxes.at[0].y, 1);
    EXPECT_EQ(boxes.at[0].w, 135);
    EXPECT_EQ(boxes.at[0].h, 30);
    EXPECT_EQ(boxes.at[0].dx, 137);
    EXPECT_EQ(boxes.at[0].dy, 35);
    EXPECT_EQ(boxes.at[0].perRow, 4);
    EXPECT_EQ(boxes.at[0].count, 0);

    // Groups in turn: two labels across, then the rest down a column of another spacing.
    const ManifestEntry groups = ParseOne("img1/T/g.png 300 200 words=a|b|c|d at=0,0,60,20,100,0,2,2 at=10,40,50,18,0,21,1");
    ASSERT_EQ(groups.at.size(), 2u);
    EXPECT_EQ(groups.at[0].count, 2);
    EXPECT_EQ(groups.at[1].x, 10);
    EXPECT_EQ(groups.at[1].dy, 21);
    EXPECT_EQ(groups.at[1].count, 0);

    const ManifestEntry pointer = ParseOne("img1/T/d.png 128 128 triangle mark=40x48");
    EXPECT_EQ(pointer.markW, 40);
    EXPECT_EQ(pointer.markH, 48);
    EXPECT_EQ(pointer.markX, -1);
    EXPECT_TRUE(pointer.pointing == Pointing::Right);

    const ManifestEntry up = ParseOne("img1/T/e.png 12 12 triangle points=up mark=6x9+6+1");
    EXPECT_EQ(up.markW, 6);
    EXPECT_EQ(up.markH, 9);
    EXPECT_EQ(up.markX, 6);
    EXPECT_EQ(up.markY, 1);
    EXPECT_TRUE(up.pointing == Pointing::Up);

    // A panel in one corner under numbers a screen writes, its words from the left, going on in
    // the next line: the blank before the backslash keeps the options apart, the words run on.
    const ManifestEntry corner = ParseOne("img1/T/f.png 800 68 area=600,0,200,68 align=left \\\n"
                                          "    fade=right outline=none words=a|\\\n    b at=606,1,100,16,0,15,1");
    EXPECT_EQ(corner.areaX, 600);
    EXPECT_EQ(corner.areaY, 0);
    EXPECT_EQ(corner.areaW, 200);
    EXPECT_EQ(corner.areaH, 68);
    EXPECT_TRUE(corner.alignLeft);
    EXPECT_TRUE(corner.fadeRight);
    EXPECT_FALSE(corner.outlined);
    EXPECT_EQ(corner.words, "a|b");
    ASSERT_EQ(corner.at.size(), 1u);
    EXPECT_EQ(corner.at[0].dy, 15);
    EXPECT_EQ(corner.where, "test.txt:1");

    const ManifestEntry digits = ParseOne("img3/T/n.png 345 30 cells=15x1 step=15 glyphs=0|1");
    EXPECT_EQ(digits.step, 15);
    EXPECT_EQ(digits.glyphs.size(), 2u);

    // Digits standing from row 10 of their cells; a bar and a panel of a chosen colour; a frame.
    const ManifestEntry lowered = ParseOne("img3/T/l.png 480 44 cells=15x1 step=24 top=10 glyphs=0|1");
    EXPECT_EQ(lowered.glyphTop, 10);
    const ManifestEntry bar = ParseOne("img1/T/HPBar1.png 4 11 opaque colour=780C0c");
    EXPECT_TRUE(bar.colourGiven);
    EXPECT_EQ(bar.colour, 0x780C0Cu);
    EXPECT_STREQ(KindName(bar.pictureKind), "bar");
    const ManifestEntry base = ParseOne("img1/T/Base.png 152 40 opaque colour=14181E");
    EXPECT_EQ(base.colour, 0x14181Eu);
    EXPECT_STREQ(KindName(base.pictureKind), "panel");
    const ManifestEntry frame = ParseOne("img1/T/Join.png 380 32 kind=frame words=a at=42,8,56,16,0,0,1");
    EXPECT_STREQ(KindName(frame.pictureKind), "frame");
    // A frame whose right side is left open where a screen writes across it.
    const ManifestEntry open = ParseOne("img1/T/Open.png 180 106 kind=frame gap=168,34,12,24");
    EXPECT_EQ(open.gapX, 168);
    EXPECT_EQ(open.gapY, 34);
    EXPECT_EQ(open.gapW, 12);
    EXPECT_EQ(open.gapH, 24);
    // Short tiles whose words are a text row's size.
    const ManifestEntry tiles = ParseOne("img1/T/Tiles.png 41 338 cells=1x13 area=0,0,41,19 size=14 icons=a|b");
    EXPECT_EQ(tiles.wordSize, 14);
    EXPECT_TRUE(tiles.iconTiles);
    // A ring of light that covers at most 40 of 255 where a screen draws it without a blend.
    const ManifestEntry faint = ParseOne("img1/T/Ring.png 128 128 ring alpha=40");
    EXPECT_EQ(faint.alpha, 40);
    EXPECT_STREQ(KindName(faint.pictureKind), "effect");
    EXPECT_FALSE(faint.soft);
    EXPECT_TRUE(ParseOne("img1/T/Soft.png 128 128 ring soft alpha=112").soft);

    // Dark words on a light tile.
    const ManifestEntry light = ParseOne("img1/T/Light.png 64 54 kind=panel colour=F4F2EE ink=14101c words=?");
    EXPECT_EQ(light.ink, 0x14101Cu);

    const ManifestEntry plain = ParseOne("img1/T/c.png 10 20 cells=2x1");
    EXPECT_FALSE(plain.kindGiven);
    EXPECT_TRUE(plain.words.empty());
    EXPECT_TRUE(plain.at.empty());
    EXPECT_EQ(plain.markW, 0);
    EXPECT_EQ(plain.areaW, 0);
    EXPECT_EQ(plain.gapW, 0);
    EXPECT_EQ(plain.ink, 0xFFFFFFu);
    EXPECT_EQ(plain.step, 0);
    EXPECT_EQ(plain.glyphTop, -1);
    EXPECT_FALSE(plain.colourGiven);
    EXPECT_EQ(plain.alpha, 255);
    EXPECT_FALSE(plain.alignLeft);
    EXPECT_FALSE(plain.fadeRight);
    EXPECT_TRUE(plain.outlined);
    EXPECT_EQ(plain.wordSize, 0);
}

TEST(Manifest, PatternsMatchAcrossFolders)
{
    EXPECT_TRUE(MatchesPattern("img1/Spell/005.png", "img*/Spell/*"));
    EXPECT_TRUE(MatchesPattern("img3/Chara/Pc49_L.png", "img*/Chara/*"));
    EXPECT_FALSE(MatchesPattern("img1/Spells/005.png", "img*/Spell/*"));
    EXPECT_TRUE(MatchesPattern("img1/Party/HPBar1.png", "*Bar?.png"));
    EXPECT_FALSE(MatchesPattern("img1/Party/HPBar12.png", "*Bar?.png"));
    EXPECT_TRUE(MatchesPattern("a/b/c", "*"));
    EXPECT_FALSE(MatchesPattern("a/b/c", "a/b"));
}

}  // namespace
