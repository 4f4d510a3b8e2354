// Pictures and off-screens: PNG loading and cutting, deletion, sizes, screen copies, and the
// pixel and PNG seams of the tests.
#include <png.h>

#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "Bands.h"
#include "DrawHook.h"
#include "KitPrivate.h"
#include "KitStatus.h"
#include "KitTest.h"
#include "Settled.h"

namespace kit {

namespace {

// Decodes a PNG into 0xAARRGGBB pixels; palette, grey, 16-bit and tRNS are expanded by libpng.
std::shared_ptr<Surface> DecodePng(const std::string& file)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > unsigned(kMaxSide) ||
        image.height > unsigned(kMaxSide)) {
        png_image_free(&image);
        return nullptr;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;  // little-endian bytes B, G, R, A = 0xAARRGGBB
    auto s = std::make_shared<Surface>(int(image.width), int(image.height), alpha, 0u);
    if (!png_image_finish_read(&image, nullptr, s->px.data(), int(image.width) * 4, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return s;
}

std::shared_ptr<Surface> LoadPicture(const char* path)
{
    const std::string file = ResolvePath(path);
    if (file.empty()) {
        return nullptr;  // missing: the game plays on without it, as it always has
    }
    auto picture = DecodePng(file);
    if (!picture) {
        Kit_ReportDamagedContent(path);
    }
    return picture;
}

Surface* SurfaceOrScreen(int handle)
{
    return handle == DX_SCREEN_BACK ? &BackScreen() : GetSurface(handle);
}

}  // namespace

}  // namespace kit

using namespace kit;

// ---- 2. frame loop

int ClsDrawScreen()
{
    Record("ClsDrawScreen()");
    if (!DrawingOn()) return 0;
    DrawHookScope hook("ClsDrawScreen", 0, 0, kScreenW, kScreenH, 0);
    // Queued like a draw: the drawing threads clear their bands while the game goes on.
    ScreenSettled().MarkStale();
    Surface& screen = BackScreenKeepingMap();
    QueueRows(0, screen.h, (long long)screen.w * screen.h, [px = screen.px.data(), w = screen.w](int lo, int hi) {
        std::fill(px + size_t(lo) * w, px + size_t(hi) * w, 0xFF000000u);
    });
    return 0;
}

// ---- 3. screens and off-screens

int SetDrawScreen(int screen)
{
    Record("SetDrawScreen(%d)", screen);
    // Everything is drawn on the back screen; no other target is ever asked for.
    return screen == DX_SCREEN_BACK ? 0 : -1;
}

int MakeScreen(int w, int h, int useAlpha)
{
    Record("MakeScreen(%d, %d, %d)", w, h, useAlpha);
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        return -1;
    }
    // Without alpha an off-screen is opaque black, so copies of the screen draw fully opaque.
    const bool alpha = useAlpha != 0;
    return AddSurface(std::make_shared<Surface>(w, h, alpha, alpha ? 0u : 0xFF000000u));
}

int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int dstHandle, int useClient)
{
    Record("GetDrawScreenGraph(%d, %d, %d, %d, %d, %d)", x1, y1, x2, y2, dstHandle, useClient);
    Surface* dst = GetSurface(dstHandle);
    if (dst == nullptr) {
        return -1;
    }
    if (!DrawingOn()) return 0;
    const Surface& screen = BackScreen();
    // The rectangle, clipped to the screen and to the off-screen placed at its top-left corner.
    const int64_t sx0 = std::max<int64_t>(x1, 0);
    const int64_t sy0 = std::max<int64_t>(y1, 0);
    const int64_t sx1 = std::min<int64_t>({int64_t(x2), int64_t(screen.w), int64_t(x1) + dst->w});
    const int64_t sy1 = std::min<int64_t>({int64_t(y2), int64_t(screen.h), int64_t(y1) + dst->h});
    if (sx0 >= sx1 || sy0 >= sy1) {
        return 0;
    }
    dst->Changed();
    // The back screen is opaque (its alpha bytes are always 255), so rows copy as they are.
    RowBands(int(sy0), int(sy1), (sx1 - sx0) * (sy1 - sy0), [&](int lo, int hi) {
        for (int64_t y = lo; y < hi; ++y) {
            const uint32_t* src = &screen.px[size_t(y) * screen.w + size_t(sx0)];
            uint32_t* out = &dst->px[size_t(y - y1) * dst->w + size_t(sx0 - x1)];
            std::memcpy(out, src, size_t(sx1 - sx0) * 4);
        }
    });
    return 0;
}

// ---- 4. pictures

int LoadGraph(const char* path, int notUse3D)
{
    Record("LoadGraph(%s, %d)", Quote(path).c_str(), notUse3D);
    auto s = LoadPicture(path);
    if (!s) return -1;
    s->source = path;
    return AddSurface(std::move(s));
}

int LoadDivGraph(const char* path, int allNum, int xNum, int yNum, int w, int h, int* handles, int notUse3D)
{
    Record("LoadDivGraph(%s, %d, %d, %d, %d, %d, %d)", Quote(path).c_str(), allNum, xNum, yNum, w, h, notUse3D);
    if (handles == nullptr || allNum <= 0 || allNum > 65536) {
        return -1;
    }
    std::fill(handles, handles + allNum, -1);
    if (xNum <= 0 || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        return -1;
    }
    auto sheet = LoadPicture(path);
    if (!sheet) {
        return -1;
    }
    for (int k = 0; k < allNum; ++k) {
        const int64_t ox = int64_t(k % xNum) * w;
        const int64_t oy = int64_t(k / xNum) * h;
        // Any area of a cell beyond the sheet stays transparent.
        auto cell = std::make_shared<Surface>(w, h, sheet->hasAlpha, sheet->hasAlpha ? 0u : 0xFF000000u);
        for (int y = 0; y < h; ++y) {
            const int64_t sy = oy + y;
            if (sy >= sheet->h) {
                break;
            }
            for (int x = 0; x < w; ++x) {
                const int64_t sx = ox + x;
                if (sx >= sheet->w) {
                    break;
                }
                cell->at(x, y) = sheet->at(int(sx), int(sy));
            }
        }
        cell->source = path;
        cell->cell = k;
        handles[k] = AddSurface(std::move(cell));
    }
    return 0;
}

int DeleteGraph(int handle, int logOut)
{
    Record("DeleteGraph(%d, %d)", handle, logOut);
    return RemoveSurface(handle) ? 0 : -1;
}

int GetGraphSize(int handle, int* w, int* h)
{
    Record("GetGraphSize(%d)", handle);
    const Surface* s = SurfaceOrScreen(handle);
    if (w != nullptr) *w = s ? s->w : 0;
    if (h != nullptr) *h = s ? s->h : 0;
    return s ? 0 : -1;
}

// ---- test seams

uint32_t KitTest_GetPixel(int handle, int x, int y)
{
    const Surface* s = SurfaceOrScreen(handle);
    if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) {
        return 0;
    }
    const uint32_t p = s->at(x, y);
    return s->hasAlpha ? p : (p & 0x00FFFFFFu);
}

void KitTest_SetPixel(int handle, int x, int y, uint32_t argb)
{
    Surface* s = SurfaceOrScreen(handle);
    if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) {
        return;
    }
    FlushDraws();  // a queued draw may still read the picture
    s->at(x, y) = s->hasAlpha ? argb : (argb | 0xFF000000u);
    s->Changed();
}

int KitTest_SavePng(int handle, const char* path)
{
    const Surface* s = SurfaceOrScreen(handle);
    if (s == nullptr || path == nullptr) {
        return -1;
    }
    std::vector<uint32_t> px = s->px;
    if (!s->hasAlpha) {
        for (uint32_t& p : px) {
            p |= 0xFF000000u;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(s->w);
    image.height = unsigned(s->h);
    image.format = PNG_FORMAT_BGRA;
    const int ok = png_image_write_to_file(&image, path, 0, px.data(), s->w * 4, nullptr);
    png_image_free(&image);
    return ok ? 0 : -1;
}

int KitTest_MakePicture(int w, int h, uint32_t argb)
{
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        return -1;
    }
    return AddSurface(std::make_shared<Surface>(w, h, true, argb));
}

bool KitTest_PictureSource(int handle, std::string& gamePath, int& cell)
{
    const Surface* s = GetSurface(handle);
    if (s == nullptr || s->source.empty()) return false;
    gamePath = s->source;
    cell = s->cell;
    return true;
}
