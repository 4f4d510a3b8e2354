// Watches a frame draw by draw through the kit's draw hook and keeps every word it draws: the
// text strings, the digits of the number sheets and the words written on placeholder pictures,
// each with the pixels of its ink, what lay under them when it was drawn, what it left and what
// stood there when the frame was done, and which draw last wrote each of those pixels.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace legibility {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// The words a generated picture carries (the generator's placeholder-words.txt).
struct PictureLabel {
    int x, y, w, h;  // the glyphs' box in the picture, without their outline
    uint32_t ink;    // 0xRRGGBB
    bool outlined;
    std::string glyphs;  // the glyphs' own pixels of the box, row by row, four to a hex digit
    std::string text;    // UTF-8
};
struct PictureWords {
    int w = 0, h = 0, cellsX = 1, cellsY = 1;
    std::vector<PictureLabel> labels;
};
// Keyed by the picture's path, lower case, '/' separated.
using WordsIndex = std::map<std::string, PictureWords>;
// Reads the index from a content folder; empty when it is missing.
WordsIndex ReadWordsIndex(const std::string& contentFolder);

enum WordKind { WORD_TEXT, WORD_DIGITS, WORD_CAPTION };

// One pixel of a word's ink on the screen: how much of it is the word's own colour (body) and
// how much its dark outline, 0..255 each.
struct InkPixel {
    int index;  // y * kScreenW + x
    uint8_t body, outline;
    uint32_t under;  // the screen there before the word was drawn (0xRRGGBB)
    uint32_t drawn;  // just after
    int underBy;     // the draw that last wrote it before the word
    // False where the word is drawn again over an earlier copy of itself that something else was
    // laid over since: what lies under the glyphs there is not known apart from that copy.
    bool underKnown = true;
};

struct DrawnWord {
    WordKind kind = WORD_TEXT;
    std::string text;     // UTF-8
    std::string picture;  // the picture carrying it (digits: the sheet), else empty
    int firstDraw = 0, lastDraw = 0;
    uint32_t colour = 0xFFFFFF;  // text: its colour; pictures: their ink's
    int blendMode = 0, blendStrength = 255, brightR = 255, brightG = 255, brightB = 255;
    int x = 0, y = 0;  // where it was drawn (text: the call's point; pictures: their first corner)
    // The ink's box, body and outline, on the screen or past its edges: [x0, x1) x [y0, y1).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<InkPixel> ink;  // the pixels of the ink that lie on the screen
    // What lay around and under the ink: the box of the ink grown by kMargin, clipped to the
    // screen, as it stood before the word (pictures' words: as the picture left it, the ink's own
    // pixels unknown).
    static constexpr int kMargin = 4;
    int bx0 = 0, by0 = 0, bw = 0, bh = 0;
    std::vector<uint32_t> back;
    std::vector<int> backBy;        // the draw that made each (-1 unknown)
    std::vector<uint8_t> backKnown;
    // At the end of the frame.
    std::vector<uint32_t> final;  // per ink pixel
    std::vector<int> finalBy;     // per ink pixel
    // What the draws that last wrote the ink were (kind, picture, blend; lights added over it
    // aside): a fade or a flash over the word changes it from frame to frame, though the ink may
    // change but little.
    uint64_t coverSignature = 0;
};

// One draw of the frame, told for the findings: the operation and the picture.
struct DrawRecord {
    std::string op;
    std::string picture;  // UTF-8 path (cell as #k), or empty
    int x = 0, y = 0;     // first corner, or the point given
    int blendMode = 0, blendStrength = 255, bright = 0xFFFFFF;
    int changed = 0;      // pixels it changed
    // What it drew, to know the same draw again in another frame: a picture's path, a text's
    // words, "DrawBox" (" outline" for a frame) or the operation, and the colour of a text, box or
    // line. A picture turned about its centre is at the same place whatever its angle: `cx`, `cy`
    // are the centre of its corners (a text's point, a box's middle).
    std::string what;
    uint32_t colour = 0;
    int cx = 0, cy = 0;
    double area = 0;  // a picture's or a box's, on the screen or off it
};

// A draw of a picture that marks a state (a gauge's fill, a ring, a cursor, the chosen entry's
// plate or light: Marks.h tells which), with every pixel it changed.
struct MarkPixel {
    int index;       // y * kScreenW + x
    uint32_t under;  // the screen there before the draw (0xRRGGBB)
    uint32_t drawn;  // just after
};
struct DrawnMark {
    std::string picture;  // UTF-8 path (cell as #k)
    std::string what;     // what it marks, as the findings tell it
    bool cursor = true;   // it shows what is chosen (else a gauge's fill)
    int draw = 0;         // its index in the frame's draws
    int blendMode = 0, blendStrength = 255, bright = 0xFFFFFF;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rows and columns it may change, on the screen
    double area = 0;                      // the screen area its corners span, in pixels
    std::vector<MarkPixel> pixels;        // in index order
};

struct Frame {
    std::vector<DrawRecord> draws;
    // The pixels each draw changed, by its index in `draws`, kept only while KeepDrawPixels is on
    // (a look whose chosen entry is judged against itself unchosen).
    std::vector<std::vector<MarkPixel>> drawPixels;
    std::vector<DrawnWord> words;
    std::vector<uint32_t> screen;  // the finished frame, 0xRRGGBB
    std::vector<int> owner;        // the draw that last wrote each of its pixels
    std::vector<int> laidBy;       // the same, lights added over them aside
    // How much that draw put what lay under each pixel out of sight, 0..255: a picture drawn
    // without a blend is still blended by its own transparency; every other draw counts 255.
    std::vector<uint8_t> opacity;
    // The frame as the player sees it: the finished frame with the screen effect laid over it
    // (empty: as drawn).
    std::vector<uint32_t> seen;
    std::vector<DrawnMark> marks;
};

// Watches the frames drawn from the next clear of the screen on, until Stop. One watch at a
// time: the kit has one hook.
void StartWatching(const WordsIndex* index);
void StopWatching();
bool Watching();
// The frame drawn since the last clear, finished: true when there was one. `out`'s buffers are
// reused.
// The draws that follow (a screen effect over the whole frame) are not watched.
bool TakeFrame(Frame& out);
// Keeps the screen as it stands now, after the effect, as what the player sees of `frame`.
void SeeFrame(Frame& frame);
// Whether the frames watched from now on keep the pixels each draw changed (Frame::drawPixels).
void KeepDrawPixels(bool keep);
// Draws made while paused are not watched (frames drawn between the ones a look judges); the
// pictures the watch knows are kept.
void PauseWatching(bool paused);
// The brightness (0xRRGGBB) of the last draw made while watching, the screen effect's included:
// the draw state the frame loop leaves for the next frame.
int LastDrawBright();

}  // namespace legibility
