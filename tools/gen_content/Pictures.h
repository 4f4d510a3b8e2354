#pragma once
// Placeholder pictures drawn with the kit and written as PNG through its test seams.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"

// The words index the picture run writes beside the pictures (PictureMaker::WordsIndex).
constexpr const char* kWordsIndexFile = "placeholder-words.txt";

// 32-bit hash of a text; colours, tones and stream serials are derived from paths with it, so
// the same path always gives the same file.
uint32_t ContentHash(const std::string& text);

// How a picture's words are set: from the left of their box or centred; with the dark outline
// that keeps them readable over light ground, or without it where a pixel counts.
struct WordStyle {
    bool left = false;
    bool outlined = true;
};

class PictureMaker {
public:
    // Starts the kit headless (dummy video and audio unless the caller chose drivers).
    bool Start(std::string& error);
    void Stop();
    // Draws the entry's picture and writes it as PNG to outPath (UTF-8).
    bool Make(const ManifestEntry& entry, const std::string& outPath, std::string& error);
    // Where every picture made so far carries its words, for the tests that judge how they read:
    // a line "P path width height cellsX cellsY" for each picture with words, then a line
    // "L x y w h RRGGBB outlined glyphs text" for each of its labels (x, y, w, h: the glyphs' box
    // in the picture, without the outline; outlined: 1 when a one-pixel dark outline rings them;
    // glyphs: which pixels of the box are the glyphs' own, row by row, four to a hex digit, the
    // first the highest bit).
    const std::string& WordsIndex() const { return wordsIndex_; }

private:
    // One label written on a picture: the glyphs' box, their colour, the text (Shift-JIS).
    struct Label {
        int x, y, w, h;
        uint32_t ink;
        bool outlined;
        std::string cp932;
        std::string glyphs;  // which pixels of the box are the glyphs' own, four to a hex digit
    };
    struct Canvas {
        int w = 0;
        int h = 0;
        std::vector<uint32_t> px;  // 0xAARRGGBB
        std::vector<Label> labels;
    };
    // A box of the canvas where a panel's or a frame's border is left out ([x0, x1) x [y0, y1)).
    struct Gap {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    struct TextMask {
        int w = 0;
        int h = 0;
        int offsetX = 0;  // ink box relative to the point the text is drawn at
        int offsetY = 0;
        std::vector<uint8_t> coverage;
    };

    int Font(int size);
    const TextMask& RenderText(const std::string& cp932, int size);
    bool FitText(const std::string& cp932, int maxW, int maxH, int largest, TextMask& mask);
    static WordStyle StyleOf(const ManifestEntry& e) { return WordStyle{e.alignLeft, e.outlined}; }

    void DrawLabel(Canvas& c, const std::string& cp932, const TextMask& m, int x, int y, uint32_t ink, uint32_t outline,
                   bool outlined = true);
    void DrawWords(Canvas& c, const std::string& utf8, int bx, int by, int bw, int bh, int largest, uint32_t ink,
                   WordStyle style = {});
    void DrawKind(Canvas& c, const ManifestEntry& e, int x0, int y0, int w, int h, const std::string& key,
                  const std::string& words);
    // topFill: the plate's colour at its top (it darkens downwards unless it is light, when its rim is
    // dark); by default one of its hue. Inside `gap` the fill runs to the edge without the border.
    void DrawPanel(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, bool opaque,
                   const uint32_t* topFill = nullptr, const Gap* gap = nullptr);
    void FadeOutRight(Canvas& c, int x0, int y0, int w, int h);
    void DrawBar(Canvas& c, int x0, int y0, int w, int h, uint32_t fill, uint32_t shade);
    void DrawFrame(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, const Gap* gap = nullptr);
    void DrawOverlay(Canvas& c, int x0, int y0, int w, int h, uint32_t hue);
    // `colour`, when given, is the brightest the light gets: no white core. `most` is the most it
    // covers (255: its core or band is opaque). A `soft` ring spreads its light over a broad band.
    void DrawEffect(Canvas& c, int x0, int y0, int w, int h, uint32_t seed, Shape shape, bool dark,
                    const uint32_t* colour = nullptr, int most = 255, bool soft = false);
    void DrawFigure(Canvas& c, const ManifestEntry& e, int x0, int y0, int w, int h, uint32_t seed);
    void DrawBackdrop(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, Shape shape);
    void DrawTile(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, bool opaque);
    void DrawMark(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, Pointing pointing);
    void DrawIcon(Canvas& c, int x0, int y0, int w, int h, uint32_t seed, bool symbol, bool opaque);
    void DrawGlyphCells(Canvas& c, const ManifestEntry& e);
    bool Save(const Canvas& c, const std::string& outPath);

    std::map<int, int> fonts_;
    std::map<std::string, TextMask> masks_;
    std::string wordsIndex_;
};
