#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Charset.h"
#include "Kit.h"
#include "KitTest.h"

namespace {

// Face name the game asks for; the platform maps it to the installed Japanese font.
constexpr const char* kFontName = "メイリオ";
constexpr int kTextPad = 8;
constexpr int kLabelSizes[] = {64, 48, 32, 24, 20, 16, 14, 12, 10, 8};

uint32_t Hsv(uint32_t hue, double s, double v)
{
    double h = (hue % 360) / 60.0;
    double c = v * s;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    double m = v - c;
    auto byte = [m](double t) { return uint32_t(std::lround((t + m) * 255)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// Straight-alpha "over": src (0xRRGGBB, alpha a) onto dst (0xAARRGGBB).
void Over(uint32_t& dst, uint32_t rgb, int a)
{
    if (a <= 0) return;
    int da = int(dst >> 24);
    int outA = a + da * (255 - a) / 255;
    if (outA == 0) return;
    uint32_t out = uint32_t(outA) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        int s = int((rgb >> shift) & 0xFF);
        int d = int((dst >> shift) & 0xFF);
        int v = (s * a + d * da * (255 - a) / 255) / outA;
        out |= uint32_t(std::min(v, 255)) << shift;
    }
    dst = out;
}

}  // namespace

uint32_t ContentHash(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool PictureMaker::Start(std::string& error)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetOutApplicationLogValidFlag(0);
    ChangeWindowMode(1);
    SetGraphMode(800, 600, 32, 60);
    if (DxLib_Init() == -1) {
        error = "the kit did not start";
        return false;
    }
    KitTest_SetPacing(false);
    SetDrawScreen(DX_SCREEN_BACK);
    if (Font(16) == -1) {
        error = "no font could be loaded";
        return false;
    }
    return true;
}

void PictureMaker::Stop()
{
    DxLib_End();
}

int PictureMaker::Font(int size)
{
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    int handle = CreateFontToHandle(kFontName, size, 7, 3);
    fonts_[size] = handle;
    return handle;
}

// Draws the text white on the cleared back screen and reads back its ink as coverage.
PictureMaker::TextMask PictureMaker::RenderText(const std::string& cp932, int size)
{
    TextMask m;
    ClsDrawScreen();
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    SetDrawBright(255, 255, 255);
    DrawFormatStringToHandle(kTextPad, kTextPad, GetColor(255, 255, 255), Font(size), "%s", cp932.c_str());
    const int scanH = std::min(600, kTextPad * 2 + size * 2);
    int x0 = 800, y0 = scanH, x1 = -1, y1 = -1;
    std::vector<uint8_t> cov(size_t(800) * scanH);
    for (int y = 0; y < scanH; ++y) {
        for (int x = 0; x < 800; ++x) {
            uint8_t c = uint8_t((KitTest_GetPixel(DX_SCREEN_BACK, x, y) >> 8) & 0xFF);
            cov[size_t(y) * 800 + x] = c;
            if (c != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return m;
    m.w = x1 - x0 + 1;
    m.h = y1 - y0 + 1;
    m.offsetX = x0 - kTextPad;
    m.offsetY = y0 - kTextPad;
    m.coverage.resize(size_t(m.w) * m.h);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) m.coverage[size_t(y) * m.w + x] = cov[size_t(y0 + y) * 800 + x0 + x];
    }
    return m;
}

// Largest label size not above `largest` whose ink (with its outline) fits maxW x maxH.
bool PictureMaker::FitText(const std::string& cp932, int maxW, int maxH, int largest, TextMask& mask)
{
    for (int size : kLabelSizes) {
        if (size > largest) continue;
        TextMask m = RenderText(cp932, size);
        if (m.w > 0 && m.w + 2 <= maxW && m.h + 2 <= maxH) {
            mask = std::move(m);
            return true;
        }
    }
    return false;
}

void PictureMaker::DrawShape(Canvas& c, int x0, int y0, int w, int h, Shape shape, uint32_t hue)
{
    const uint32_t fill = Hsv(hue, 0.5, 0.8);
    const uint32_t frame = Hsv(hue, 0.6, 0.3);
    const double b = std::clamp(std::min(w, h) / 24.0, 1.0, 3.0);  // frame width in pixels
    const double cx = w / 2.0, cy = h / 2.0;
    // 0 outside, 1 frame, 2 fill, for a point of the rectangle (local coordinates).
    auto classify = [&](double x, double y) -> int {
        switch (shape) {
            case Shape::Rect:
                return (x < b || y < b || x > w - b || y > h - b) ? 1 : 2;
            case Shape::Ellipse:
            case Shape::Ring: {
                auto inside = [&](double rx, double ry) {
                    if (rx <= 0 || ry <= 0) return false;
                    double u = (x - cx) / rx, v = (y - cy) / ry;
                    return u * u + v * v <= 1.0;
                };
                if (!inside(cx, cy)) return 0;
                if (shape == Shape::Ellipse) return inside(cx - b, cy - b) ? 2 : 1;
                const double hx = cx * 0.6, hy = cy * 0.6;  // the hole
                if (inside(hx, hy)) return 0;
                return (inside(cx - b, cy - b) && !inside(hx + b, hy + b)) ? 2 : 1;
            }
            case Shape::Triangle: {
                // Pointing right: (0,0), (w,h/2), (0,h); distances to the three edges.
                double len = std::sqrt(cy * cy + double(w) * w);
                double dTop = (-(cy) * x + double(w) * y) / len;
                double dBottom = (-(cy) * x + double(w) * (h - y)) / len;
                double dLeft = x;
                double d = std::min({dTop, dBottom, dLeft});
                if (d < 0) return 0;
                return d < b ? 1 : 2;
            }
        }
        return 0;
    };
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            int counts[3] = {0, 0, 0};
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) counts[classify(px + (sx + 0.5) / 4, py + (sy + 0.5) / 4)]++;
            }
            int covered = counts[1] + counts[2];
            if (covered == 0) continue;
            uint32_t rgb = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                int v = (int((frame >> shift) & 0xFF) * counts[1] + int((fill >> shift) & 0xFF) * counts[2]) / covered;
                rgb |= uint32_t(v) << shift;
            }
            Over(c.px[size_t(y0 + py) * c.w + x0 + px], rgb, covered * 255 / 16);
        }
    }
}

// White text with a one-pixel black outline, ink box's top-left at (x, y).
void PictureMaker::DrawLabel(Canvas& c, const TextMask& m, int x, int y)
{
    auto cov = [&m](int mx, int my) -> int {
        if (mx < 0 || my < 0 || mx >= m.w || my >= m.h) return 0;
        return m.coverage[size_t(my) * m.w + mx];
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int my = -1; my <= m.h; ++my) {
            for (int mx = -1; mx <= m.w; ++mx) {
                int px = x + mx, py = y + my;
                if (px < 0 || py < 0 || px >= c.w || py >= c.h) continue;
                int a = 0;
                if (pass == 0) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) a = std::max(a, cov(mx + dx, my + dy));
                    }
                } else {
                    a = cov(mx, my);
                }
                Over(c.px[size_t(py) * c.w + px], pass == 0 ? 0x000000u : 0xFFFFFFu, a);
            }
        }
    }
}

void PictureMaker::DrawGlyphCells(Canvas& c, const ManifestEntry& e)
{
    const int cw = e.width / e.cellsX, ch = e.height / e.cellsY;
    // Digit sheets share one size and one baseline, so a dot sits low like a decimal point: the
    // largest size at which all ten digits fit their cells, placed by the digits' common ink box.
    int size = 0;
    int inkTop = 0, inkHeight = 0;
    if (!e.iconTiles) {
        for (size = ch * 2; size >= 6; --size) {
            int top = 1 << 20, bottom = -(1 << 20), widest = 0;
            for (char d = '0'; d <= '9'; ++d) {
                TextMask m = RenderText(std::string(1, d), size);
                if (m.w == 0) continue;
                top = std::min(top, m.offsetY);
                bottom = std::max(bottom, m.offsetY + m.h);
                widest = std::max(widest, m.w);
            }
            if (widest > 0 && widest + 2 <= cw && bottom - top + 2 <= ch) {
                inkTop = top;
                inkHeight = bottom - top;
                break;
            }
        }
    }
    for (int k = 0; k < e.cellsX * e.cellsY; ++k) {
        const int x0 = (k % e.cellsX) * cw, y0 = (k / e.cellsX) * ch;
        const bool hasGlyph = size_t(k) < e.glyphs.size() && !e.glyphs[k].empty();
        std::string text = hasGlyph ? e.glyphs[k] : std::to_string(k);
        std::string cp932;
        if (!Utf8ToCp932(text, cp932)) cp932 = std::to_string(k);
        if (!hasGlyph || e.iconTiles) DrawShape(c, x0, y0, cw, ch, Shape::Rect, ContentHash(e.path + "#" + text) % 360);

        TextMask m;
        int x = 0, y = 0;
        if (hasGlyph && !e.iconTiles && size >= 6) {
            m = RenderText(cp932, size);
            x = (cw - m.w) / 2;
            y = (ch - inkHeight) / 2 - inkTop + m.offsetY;
            // Glyphs reaching past the digits (a dot's overshoot) are kept in the cell; taller ones
            // get their own smaller size below.
            if (m.w == 0 || m.w + 2 > cw || m.h + 2 > ch) {
                m.w = 0;
            } else {
                y = std::clamp(y, 1, ch - m.h - 1);
            }
        }
        if (m.w == 0) {
            if (!FitText(cp932, cw - 2, ch - 2, ch, m)) continue;
            x = (cw - m.w) / 2;
            y = (ch - m.h) / 2;
        }
        DrawLabel(c, m, x0 + x, y0 + y);
    }
}

bool PictureMaker::Make(const ManifestEntry& e, const std::string& outPath, std::string& error)
{
    Canvas c;
    c.w = e.width;
    c.h = e.height;
    c.px.assign(size_t(c.w) * c.h, 0);
    if (e.cellsX * e.cellsY > 1 || !e.glyphs.empty()) {
        DrawGlyphCells(c, e);
    } else {
        DrawShape(c, 0, 0, c.w, c.h, e.shape, ContentHash(e.path) % 360);
        // The label stays inside the shape's plain middle.
        double bw = 0.68, bh = 0.68, mx = 0.5;
        if (e.shape == Shape::Rect) bw = 1.0 - 10.0 / c.w, bh = 1.0 - 10.0 / c.h;
        if (e.shape == Shape::Ring) bw = bh = 0.4;
        if (e.shape == Shape::Triangle) bw = 0.45, bh = 0.3, mx = 0.38;
        std::string cp932;
        TextMask m;
        if (Utf8ToCp932(ShortName(e.path), cp932) &&
            FitText(cp932, int(c.w * bw), int(c.h * bh), std::min(64, int(c.h * bh) / 2), m)) {
            DrawLabel(c, m, int(c.w * mx) - m.w / 2, (c.h - m.h) / 2);
        }
    }
    if (!Save(c, outPath)) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}

bool PictureMaker::Save(const Canvas& c, const std::string& outPath)
{
    int handle = KitTest_MakePicture(c.w, c.h, 0);
    if (handle == -1) return false;
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) KitTest_SetPixel(handle, x, y, c.px[size_t(y) * c.w + x]);
    }
    int result = KitTest_SavePng(handle, outPath.c_str());
    DeleteGraph(handle);
    return result == 0;
}
