#pragma once
// The content manifest: tools/content/*.txt, one file a line (see the head of core.txt).
#include <cstdint>
#include <string>
#include <vector>

enum class ContentKind { Picture, Effect, Music };

// How a picture's drawing fills its rectangle (or each of its cells).
enum class Shape { Ellipse, Rect, Ring, Triangle, Disc };

// Where a mark's arrow head points.
enum class Pointing { Right, Left, Up, Down };

// What a picture is in the game, which decides the style it is drawn in. A line may name it
// (kind=NAME); otherwise the first pattern of DefaultKind that matches its path gives it.
enum class PictureKind {
    Panel,     // panels, bases, frames, list rows, plates: dark, translucent, thin light border
    Bar,       // bars and gauges: a flat fill of their own colour
    Overlay,   // drawn over text the game writes: transparent but for a thin rule and its words
    Caption,   // headings and stamps: their words, large, on transparency
    Effect,    // sprites blended as light: soft glow or ring from a bright core to transparency
    Portrait,  // a bust silhouette (the screens write the character's name beside it)
    Enemy,     // a creature silhouette (the screens write the enemy's name beside it)
    Backdrop,  // backgrounds: dark gradient with a faint pattern, no text
    Tile,      // floor tiles: a flat isometric tile
    Icon,      // map symbols and icons: a small clear mark
    Mark,      // arrows and pointers: a light shape of the picture's outline
    Frame,     // a mark over a list row: a light border along its edges, clear inside
};

struct ManifestEntry {
    std::string path;   // UTF-8, relative, '/' separated
    std::string where;  // "file:line" for messages
    ContentKind kind = ContentKind::Picture;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Ellipse;
    bool opaque = false;  // every pixel fully covered (the line said "opaque")
    int cellsX = 1;
    int cellsY = 1;
    std::vector<std::string> glyphs;  // UTF-8 text of cell k
    bool iconTiles = false;           // glyphs sit on a tile instead of transparency
    // step=N: the screens draw the sheet's digits N px apart (less than the cell is wide, so the
    // cells overlap): each glyph with its outline stands in columns 1 to N of its cell, the first
    // kept clear. 0: the glyphs are centred in their cells.
    int step = 0;
    // top=N: the glyphs with their outline start at row N of their cells, for a sheet the screens
    // draw higher than the line its digits must stay below. -1: centred in the cells.
    int glyphTop = -1;
    // colour=RRGGBB: the fill of a bar or a panel instead of one picked from its path, where the
    // colour decides how the numbers written on it read; of a light (effect), the brightest it
    // gets, without a white core, where it is laid over words.
    bool colourGiven = false;
    uint32_t colour = 0;
    // alpha=N: of a light (effect), the most it covers, 1..255: a light a screen draws over words
    // without a blend replaces what it covers by that share, and the words must show through it.
    int alpha = 255;
    // soft: of a ring, its light spread over a broad band with no crisp edge: a mark of what is
    // chosen that the figures it is laid over read through.
    bool soft = false;
    PictureKind pictureKind = PictureKind::Panel;
    bool kindGiven = false;  // named on the line rather than taken from DefaultKind
    std::string words;       // UTF-8 words the picture carries in the game ('|' breaks a line)
    // at=X,Y,W,H,DX,DY,N[,COUNT]: the words are separate labels ('|' between them), label k of
    // the group centred in the W x H box at (X + DX * (k mod N), Y + DY * (k div N)). Several
    // groups take the labels in turn, COUNT each (none given or 0: all that are left), so one
    // picture can caption columns of different spacing. Empty when not given.
    struct Boxes {
        int x = 0, y = 0, w = 0, h = 0, dx = 0, dy = 0, perRow = 1, count = 0;
    };
    std::vector<Boxes> at;
    // mark=WxH: the mark is W x H, centred on an otherwise clear picture (a pointer the screens
    // draw scaled far down or up); mark=WxH+X+Y puts its box's corner at (X, Y) instead. Zero
    // when the mark fills the picture.
    int markW = 0, markH = 0;
    int markX = -1, markY = -1;  // -1: centred
    Pointing pointing = Pointing::Right;  // points=up|down|left|right
    // area=X,Y,W,H: the picture's style fills only this box of the picture (of each cell of a
    // sheet), the rest stays clear; words not placed by at= are written inside it. Zero size when
    // the style fills the whole.
    int areaX = 0, areaY = 0, areaW = 0, areaH = 0;
    // gap=X,Y,W,H: a panel's or a frame's border is left out inside this box of the picture (of
    // each cell of a sheet), where a screen writes words across the picture's edge: a frame is
    // clear there, a panel keeps its fill to its edge. Zero size when there is none.
    int gapX = 0, gapY = 0, gapW = 0, gapH = 0;
    bool fadeRight = false;  // fade=right: the style fades out towards its right end
    bool alignLeft = false;  // align=left: words start at the left of their box, not centred
    bool outlined = true;    // outline=none: words without their dark outline (on a dark plate)
    // ink=RRGGBB: the colour of the words' glyphs, where a screen lays them on a light tile
    // (white otherwise).
    uint32_t ink = 0xFFFFFF;
    // size=N: the words of a plate, tile or icon, or its at= labels, are drawn at the largest
    // size up to N px that fits their box, instead of one from the box's height (three fifths of
    // a plate's, three quarters of a label box's): a tile kept as short as the rows a screen draws
    // it in still carries words that read. 0: from the box's height.
    int wordSize = 0;
};

// Reads every .txt file of the folder, in name order. Returns false with a message on the first
// malformed line, unsafe path or duplicate.
bool ReadManifest(const std::string& dir, std::vector<ManifestEntry>& entries, std::string& error);

// Reads one manifest file's text (file name given for messages); appends to entries.
bool ParseManifestText(const std::string& text, const std::string& fileName, std::vector<ManifestEntry>& entries,
                       std::string& error);

// A relative path that stays inside the output folder: no leading '/', no '\\', no empty,
// "." or ".." component.
bool IsSafeRelativePath(const std::string& path);

// File name without folder and extension ("img1/Title/00.png" -> "00").
std::string ShortName(const std::string& path);

// The kind a picture takes when its line names none, from its folder and name.
PictureKind DefaultKind(const std::string& path, Shape shape);

// "panel", "effect" ... as written on a manifest line; false for an unknown name.
bool KindFromName(const std::string& name, PictureKind& kind);
const char* KindName(PictureKind kind);

// '*' matches any run of characters, '/' included; everything else matches itself.
bool MatchesPattern(const std::string& path, const std::string& pattern);
