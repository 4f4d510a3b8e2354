// Fonts and text: FreeType glyphs of a Japanese gothic face, drawn into the back screen through the
// same per-pixel blend as every other draw. Strings arrive in Shift-JIS and are decoded once per call.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Kit.h"
#include "Bands.h"
#include "KitInternal.h"
#include "Settled.h"
#include "KitStatus.h"
#include "DrawHook.h"
#include "TextSoundTest.h"

namespace {

// The game asks for a Windows face that Linux does not have; every name maps to the first of these
// that exists.
constexpr const char* kFaceFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

constexpr int kMinSize = 1;
constexpr int kMaxSize = 256;
constexpr int kMaxEdge = 4;
constexpr int kFormatBuffer = 2048;
constexpr uint32_t kReplacement = 0xFFFD;

// One rasterised glyph: per pixel the coverage of glyph plus outline, and how much of that is the
// glyph's own colour (the rest is the black outline).
struct Glyph {
    int left = 0;     // from the pen to the bitmap's left column
    int top = 0;      // from the baseline up to the bitmap's top row
    int w = 0;
    int h = 0;
    int advance = 0;  // whole pixels
    std::vector<uint8_t> coverage;
    std::vector<uint8_t> bodyShare;
};

struct Font {
    FT_Face face = nullptr;
    int size = 16;
    int edge = 0;  // outline width in pixels
    bool antialias = true;
    FT_Pos embolden = 0;
    int ascent = 0;
    int lineHeight = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
    ~Font()
    {
        if (face) FT_Done_Face(face);
    }
};

FT_Library g_library = nullptr;
std::vector<unsigned char> g_faceBytes;  // the face file, read once; every FT_Face points into it
std::map<int, std::unique_ptr<Font>> g_fonts;
std::map<int, std::unique_ptr<Font>> g_defaultFonts;  // the default font, one per size asked for
int g_nextFontHandle = kit::kFontBase + 1;
int g_glyphsRasterised = 0;
constexpr int kDefaultThickness = 7;

bool g_missingFaceReported = false;

bool LoadFaceBytes()
{
    if (!g_faceBytes.empty()) return true;
    for (const char* path : kFaceFiles) {
        FILE* f = std::fopen(path, "rb");
        if (!f) continue;
        std::vector<unsigned char> bytes;
        unsigned char chunk[65536];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(f);
        if (!bytes.empty()) {
            g_faceBytes = std::move(bytes);
            return true;
        }
    }
    // Told once: the game plays on, but shows no text.
    if (!g_missingFaceReported) {
        g_missingFaceReported = true;
        Kit_ReportStartupFailure(std::string("no Japanese font found (looked for ") + kFaceFiles[0] + " and " +
                                 std::to_string(std::size(kFaceFiles) - 1) +
                                 " others); install fonts-ipafont-gothic: until then no text is shown");
    }
    return false;
}

std::unique_ptr<Font> OpenFont(int size, int thick, int fontType, int edgeSize)
{
    if (!g_library && FT_Init_FreeType(&g_library) != 0) {
        g_library = nullptr;
        return nullptr;
    }
    if (!LoadFaceBytes()) return nullptr;
    auto font = std::make_unique<Font>();
    if (FT_New_Memory_Face(g_library, g_faceBytes.data(), FT_Long(g_faceBytes.size()), 0, &font->face) != 0) {
        font->face = nullptr;
        return nullptr;
    }
    font->size = std::clamp(size, kMinSize, kMaxSize);
    if (FT_Set_Pixel_Sizes(font->face, 0, FT_UInt(font->size)) != 0) return nullptr;
    // Types 1 and 3 carry an edge (1 px unless asked otherwise); types 0 and 1 are drawn without
    // anti-aliasing.
    font->edge = (fontType == 1 || fontType == 3) ? std::clamp(edgeSize, 1, kMaxEdge) : 0;
    font->antialias = !(fontType == 0 || fontType == 1);
    // The face has one weight; heavy thicknesses get a slight embolden (a third of a pixel at 16).
    font->embolden = thick >= 6 ? FT_Pos(font->size) * 4 / 3 : 0;
    const FT_Size_Metrics& m = font->face->size->metrics;
    font->ascent = int((m.ascender + 63) >> 6);
    int descent = int((-m.descender + 63) >> 6);
    font->lineHeight = font->ascent + descent;
    return font;
}

const Glyph& GlyphOf(Font& font, uint32_t code)
{
    auto found = font.glyphs.find(code);
    if (found != font.glyphs.end()) return found->second;
    Glyph& g = font.glyphs[code];
    g_glyphsRasterised++;
    FT_Face face = font.face;
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 && code != kReplacement) index = FT_Get_Char_Index(face, kReplacement);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return g;
    g.advance = int((face->glyph->advance.x + 32) >> 6);
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && font.embolden > 0)
        FT_Outline_Embolden(&face->glyph->outline, font.embolden);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = face->glyph->bitmap;
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;

    const int e = font.edge;
    const int bw = int(bm.width), bh = int(bm.rows);
    g.w = bw + 2 * e;
    g.h = bh + 2 * e;
    g.left = face->glyph->bitmap_left - e;
    g.top = face->glyph->bitmap_top + e;
    std::vector<uint8_t> body(size_t(g.w) * g.h, 0);
    for (int y = 0; y < bh; y++) {
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < bw; x++) {
            int c = row[x];
            if (!font.antialias) c = c >= 128 ? 255 : 0;
            body[size_t(y + e) * g.w + x + e] = uint8_t(c);
        }
    }
    g.coverage.assign(body.size(), 0);
    g.bodyShare.assign(body.size(), 0);
    for (int y = 0; y < g.h; y++) {
        for (int x = 0; x < g.w; x++) {
            int b = body[size_t(y) * g.w + x];
            int outline = 0;
            for (int dy = -e; dy <= e; dy++) {
                for (int dx = -e; dx <= e; dx++) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= g.w || sy >= g.h) continue;
                    outline = std::max(outline, int(body[size_t(sy) * g.w + sx]));
                }
            }
            // The glyph lies over its outline: coverage b + o(1 - b), of which b is the glyph colour.
            int cover = b + (outline * (255 - b) + 127) / 255;
            size_t i = size_t(y) * g.w + x;
            g.coverage[i] = uint8_t(cover);
            g.bodyShare[i] = cover > 0 ? uint8_t((b * 255 + cover / 2) / cover) : 0;
        }
    }
    return g;
}

// Next code point of a UTF-8 string; malformed bytes give the replacement character.
uint32_t NextCodePoint(const std::string& s, size_t& i)
{
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return kReplacement;
    uint32_t code = c & (0x3F >> extra);
    for (int k = 0; k < extra; k++) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return code;
}

bool IsLeadByte(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Code point of one Shift-JIS character (trail 0 for a single byte), looked up once and kept:
// a menu draws the same characters every frame. Characters with no mapping give the replacement.
uint32_t CodePointOf(unsigned lead, unsigned trail)
{
    static std::vector<uint32_t> known(0x10000, 0);  // code point + 1; 0 = not looked up yet
    uint32_t& slot = known[trail != 0 ? (lead << 8 | trail) : lead];
    if (slot == 0) {
        const char bytes[3] = {char(lead), char(trail), 0};
        std::string utf8 = kit::Cp932ToUtf8(bytes);
        size_t used = 0;
        uint32_t code = utf8.empty() ? kReplacement : NextCodePoint(utf8, used);
        if (used != utf8.size()) code = kReplacement;
        slot = code + 1;
    }
    return slot - 1;
}

// Walks the Shift-JIS bytes; a lead byte without a valid trail draws a replacement character
// and a lone lead byte at the end is dropped, so nothing is read past the string. The codes go
// into one buffer kept for the run: text is drawn many times a frame from the game's thread.
const std::vector<uint32_t>& DecodeCp932(const char* text)
{
    static std::vector<uint32_t> codes;
    codes.clear();
    const size_t n = std::strlen(text);
    codes.reserve(n);
    for (size_t i = 0; i < n;) {
        const unsigned b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            codes.push_back(b);
            i++;
        } else if (IsLeadByte(b)) {
            if (i + 1 >= n) break;
            const unsigned t = static_cast<unsigned char>(text[i + 1]);
            if (IsTrailByte(t)) {
                codes.push_back(CodePointOf(b, t));
                i += 2;
            } else {
                codes.push_back(kReplacement);
                i++;
            }
        } else {
            codes.push_back(CodePointOf(b, 0));
            i++;
        }
    }
    return codes;
}

// Width of the widest line, in advances only: the outline does not count.
int MeasureCodes(Font& font, const std::vector<uint32_t>& codes)
{
    int widest = 0, line = 0;
    for (uint32_t code : codes) {
        if (code == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += GlyphOf(font, code).advance;
    }
    return std::max(widest, line);
}

// Plain drawing at full brightness (menus, most text): D (1 - c) + S c done here, which keeps a
// busy frame of text cheap; every other blend and tint goes through the shared blend.
bool PlainDrawing()
{
    const kit::DrawState& st = kit::State();
    return (st.blendMode == DX_BLENDMODE_NOBLEND || (st.blendMode == DX_BLENDMODE_ALPHA && st.blendStrength >= 255)) &&
           st.brightR >= 255 && st.brightG >= 255 && st.brightB >= 255;
}

// The text colour scaled by each share 0..255 of glyph colour against black outline.
struct ShadeTable {
    uint32_t shade[256];
    explicit ShadeTable(uint32_t colour)
    {
        const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
        for (uint32_t f = 0; f < 256; f++)
            shade[f] = (r * f + 127) / 255 << 16 | (g * f + 127) / 255 << 8 | (b * f + 127) / 255;
    }
};

inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t c)
{
    const uint32_t ic = 255 - c;
    const uint32_t r = (((d >> 16) & 0xFF) * ic + ((s >> 16) & 0xFF) * c + 127) / 255;
    const uint32_t g = (((d >> 8) & 0xFF) * ic + ((s >> 8) & 0xFF) * c + 127) / 255;
    const uint32_t b = ((d & 0xFF) * ic + (s & 0xFF) * c + 127) / 255;
    return (d & 0xFF000000u) | r << 16 | g << 8 | b;
}

// The rows [ya, yb) of a glyph whose bitmap's top-left is at (x0, y0) on a screen of w x h pixels
// (px); the bitmap overlaps the screen.
void DrawGlyphRows(uint32_t* px, int w, int h, const Glyph& g, int x0, int y0, int ya, int yb,
                   const ShadeTable& shades, bool plain, const kit::DrawState& st)
{
    const int cx0 = std::max(0, -x0), cx1 = std::min(g.w, w - x0);
    const int cy0 = std::max({0, -y0, ya - y0}), cy1 = std::min({g.h, h - y0, yb - y0});
    for (int y = cy0; y < cy1; y++) {
        const uint8_t* cover = &g.coverage[size_t(y) * g.w];
        const uint8_t* share = &g.bodyShare[size_t(y) * g.w];
        uint32_t* row = px + size_t(y0 + y) * size_t(w);
        for (int x = cx0; x < cx1; x++) {
            const uint32_t c = cover[x];
            if (c == 0) continue;
            const uint32_t src = shades.shade[share[x]];
            uint32_t& d = row[x0 + x];
            if (plain)
                d = c == 255 ? (d & 0xFF000000u) | src : Mix(d, src, c);
            else
                kit::BlendPixel(d, src, int(c), st);
        }
    }
}

// Walks the pen over a text: f(glyph, x, y) for each glyph with pixels, its bitmap's top-left at
// (x, y) wherever that falls. Positions in 64 bits: the pen may run far past the int range from a
// start near its limit.
template <typename F>
void LayOut(Font& font, int x, int y, const std::vector<uint32_t>& codes, const F& f)
{
    int64_t penX = int64_t(x) + font.edge;
    int64_t baseline = int64_t(y) + font.edge + font.ascent;
    const int pitch = font.lineHeight + 2 * font.edge;
    for (uint32_t code : codes) {
        if (code == '\n') {
            penX = int64_t(x) + font.edge;
            baseline += pitch;
            continue;
        }
        const Glyph& g = GlyphOf(font, code);
        if (g.w > 0) f(g, penX + g.left, baseline - g.top);
        penX += g.advance;
    }
}

// Every glyph of a text with pixels, on the screen or off it, for the tests' draw hook.
std::vector<KitTest_Glyph> HookGlyphs(Font& font, int x, int y, const std::vector<uint32_t>& codes)
{
    std::vector<KitTest_Glyph> glyphs;
    constexpr int64_t kFar = 1 << 28;  // glyphs this far out are no text anyone sees
    LayOut(font, x, y, codes, [&glyphs](const Glyph& g, int64_t gx, int64_t gy) {
        if (gx > -kFar && gx < kFar && gy > -kFar && gy < kFar)
            glyphs.push_back({int(gx), int(gy), g.w, g.h, g.coverage.data(), g.bodyShare.data()});
    });
    return glyphs;
}

// The glyphs are laid out here and drawn by the draw queue, like pictures: a font's glyphs stay
// where they are until the fonts are released, which waits for the queue first.
void DrawCodes(Font& font, int x, int y, uint32_t colour, const std::vector<uint32_t>& codes)
{
    struct Placed {
        const Glyph* glyph;
        int x, y;
    };
    kit::ScreenSettled().MarkStale();
    kit::Surface& screen = kit::BackScreenKeepingMap();
    const int w = screen.w, h = screen.h;
    std::vector<Placed> placed;
    int rowLo = h, rowHi = 0;
    long long pixels = 0;
    LayOut(font, x, y, codes, [&](const Glyph& g, int64_t gx, int64_t gy) {
        if (gx < w && gy < h && gx + g.w > 0 && gy + g.h > 0) {
            placed.push_back({&g, int(gx), int(gy)});
            rowLo = std::min<int>(rowLo, int(std::max<int64_t>(gy, 0)));
            rowHi = std::max<int>(rowHi, int(std::min<int64_t>(gy + g.h, h)));
            pixels += (long long)g.w * g.h;
        }
    });
    if (placed.empty()) return;
    auto rows = [placed = std::move(placed), shades = ShadeTable(colour), plain = PlainDrawing(),
                 st = kit::State(), px = screen.px.data(), w, h](int ya, int yb) {
        for (const Placed& p : placed) {
            if (p.y >= yb || p.y + p.glyph->h <= ya) continue;
            DrawGlyphRows(px, w, h, *p.glyph, p.x, p.y, ya, yb, shades, plain, st);
        }
    };
    kit::QueueRows(rowLo, rowHi, pixels, std::move(rows));
}

Font* DefaultFont()
{
    int size = std::clamp(kit::State().defaultFontSize, kMinSize, kMaxSize);
    auto found = g_defaultFonts.find(size);
    if (found != g_defaultFonts.end()) return found->second.get();
    auto font = OpenFont(size, kDefaultThickness, -1, -1);
    if (!font) return nullptr;
    Font* raw = font.get();
    g_defaultFonts[size] = std::move(font);
    return raw;
}

Font* FindFont(int handle)
{
    auto found = g_fonts.find(handle);
    return found == g_fonts.end() ? nullptr : found->second.get();
}

}  // namespace

int CreateFontToHandle(const char* name, int size, int thick, int fontType, int charSet, int edgeSize, int italic,
                       int handle)
{
    if (size <= 0) size = 16;
    auto font = OpenFont(size, thick, fontType, edgeSize);
    int result = -1;
    if (font) {
        result = g_nextFontHandle++;
        g_fonts[result] = std::move(font);
    }
    if (kit::Recording())
        kit::Record("CreateFontToHandle(%s, %d, %d, %d, %d, %d, %d, %d)=%d", kit::Quote(name).c_str(), size, thick,
                    fontType, charSet, edgeSize, italic, handle, result);
    return result;
}

int DrawFormatStringToHandle(int x, int y, unsigned int colour, int font, const char* fmt, ...)
{
    char text[kFormatBuffer] = "";
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(text, sizeof text, fmt, args);
        va_end(args);
    }
    if (kit::Recording())
        kit::Record("DrawFormatStringToHandle(%d, %d, %u, %d, %s)", x, y, colour, font, kit::Quote(text).c_str());
    Font* f = FindFont(font);
    if (!f || !fmt) return -1;
    if (!kit::DrawingOn()) return 0;
    const std::vector<uint32_t>& codes = DecodeCp932(text);
    if (!kit::DrawHooked()) {
        DrawCodes(*f, x, y, colour & 0xFFFFFFu, codes);
        return 0;
    }
    const std::vector<KitTest_Glyph> glyphs = HookGlyphs(*f, x, y, codes);
    KitTest_DrawInfo info;
    info.op = "DrawFormatStringToHandle";
    info.handle = font;
    info.x1 = x;
    info.y1 = y;
    info.text = text;
    info.colour = colour & 0xFFFFFFu;
    info.glyphs = glyphs.data();
    info.glyphCount = int(glyphs.size());
    kit::CallDrawHook(info, false);
    DrawCodes(*f, x, y, colour & 0xFFFFFFu, codes);
    kit::CallDrawHook(info, true);
    return 0;
}

int GetDrawFormatStringWidth(const char* fmt, ...)
{
    char text[kFormatBuffer] = "";
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(text, sizeof text, fmt, args);
        va_end(args);
    }
    Font* f = DefaultFont();
    int width = f ? MeasureCodes(*f, DecodeCp932(text)) : 0;
    if (kit::Recording()) kit::Record("GetDrawFormatStringWidth(%s)=%d", kit::Quote(text).c_str(), width);
    return width;
}

int GetDrawFormatStringWidthToHandle(int font, const char* fmt, ...)
{
    char text[kFormatBuffer] = "";
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(text, sizeof text, fmt, args);
        va_end(args);
    }
    Font* f = FindFont(font);
    int width = f ? MeasureCodes(*f, DecodeCp932(text)) : -1;
    if (kit::Recording())
        kit::Record("GetDrawFormatStringWidthToHandle(%d, %s)=%d", font, kit::Quote(text).c_str(), width);
    return width;
}

int SetFontSize(int size)
{
    if (kit::Recording()) kit::Record("SetFontSize(%d)", size);
    kit::State().defaultFontSize = std::clamp(size, kMinSize, kMaxSize);
    return 0;
}

namespace kit {

void ReleaseAllFonts()
{
    // Queued text still reads the glyphs.
    FlushDraws();
    g_missingFaceReported = false;
    g_fonts.clear();
    g_defaultFonts.clear();
    if (g_library) FT_Done_FreeType(g_library);
    g_library = nullptr;
}

}  // namespace kit

int KitTest_FontLineHeight(int font)
{
    Font* f = FindFont(font);
    return f ? f->lineHeight + 2 * f->edge : -1;
}

int KitTest_GlyphsRasterised() { return g_glyphsRasterised; }
