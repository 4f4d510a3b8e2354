// Drawing helpers of the system object: sprites with screen shake, transformed quads,
// numbers from the digit sheets and the black tile wipe.
#include <climits>
#include <cmath>

#include "Kit.h"
#include "core/CGameSystem.h"

namespace {

// Animations pass scales and positions that grow without bound; every coordinate is brought
// back into int range here instead of overflowing on its way to the kit.
int ClampToInt(int64_t v)
{
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Truncation toward zero of a double, saturated far inside the 64-bit range so that a few
// such values can still be added without overflow (NaN gives 0).
constexpr int64_t kFar = int64_t(1) << 60;
int64_t TruncTo64(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(kFar)) return kFar;
    if (v <= -static_cast<double>(kFar)) return -kFar;
    return static_cast<int64_t>(v);
}

int TruncToInt(double v)
{
    return ClampToInt(TruncTo64(v));
}

int AddClamped(int a, int b)
{
    return ClampToInt(static_cast<int64_t>(a) + b);
}

// Advance per digit of each DigitSheet (0 SS, 1 S, 2 L, 3 M).
constexpr int kDigitAdvance[4] = {7, 9, 24, 15};

}  // namespace

void CGameSystem::DrawSprite(int x, int y, int handle, int transFlag, int shakeFlag)
{
    if (shakeFlag != 0) {
        x = AddClamped(x, shakeX);
        y = AddClamped(y, shakeY);
    }
    DrawGraph(x, y, handle, transFlag);
}

void CGameSystem::DrawSpriteRotated(int x, int y, double scale, double angle, int handle, int transFlag,
                                    int turnFlag, int shakeFlag)
{
    if (shakeFlag != 0) {
        x = AddClamped(x, shakeX);
        y = AddClamped(y, shakeY);
    }
    DrawRotaGraph(x, y, scale, angle, handle, transFlag, turnFlag);
}

void CGameSystem::DrawSpriteTransformed(int x, int y, double scaleX, double scaleY, double angle, int handle,
                                        int shakeFlag)
{
    (void)shakeFlag;  // this helper never shakes, whatever its callers pass
    int w = 0;
    int h = 0;
    GetGraphSize(handle, &w, &h);
    int hw = w / 2;
    int hh = h / 2;

    MATRIX m;
    MATRIX rotation;
    MATRIX scaling;
    MATRIX translation;
    CreateIdentityMatrix(&m);
    CreateRotationZMatrix(&rotation, static_cast<float>(angle));
    CreateMultiplyMatrix(&m, &m, &rotation);
    CreateScalingMatrix(&scaling, static_cast<float>(scaleX), static_cast<float>(scaleY), 1.0f);
    CreateMultiplyMatrix(&m, &m, &scaling);
    CreateTranslationMatrix(&translation, static_cast<float>(x), static_cast<float>(y), 0.0f);
    CreateMultiplyMatrix(&m, &m, &translation);

    const VECTOR corners[4] = {
        {static_cast<float>(-hw), static_cast<float>(-hh), 0.0f},
        {static_cast<float>(hw), static_cast<float>(-hh), 0.0f},
        {static_cast<float>(hw), static_cast<float>(hh), 0.0f},
        {static_cast<float>(-hw), static_cast<float>(hh), 0.0f},
    };
    int px[4];
    int py[4];
    for (int i = 0; i < 4; ++i) {
        VECTOR out;
        VectorTransform(&out, &corners[i], &m);
        px[i] = TruncToInt(out.x);
        py[i] = TruncToInt(out.y);
    }
    DrawModiGraph(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], handle, 1);
}

void CGameSystem::DrawSpriteScaledRotated(int x, int y, double scaleX, double scaleY, double angle, int handle,
                                          int shakeFlag)
{
    int w = 0;
    int h = 0;
    GetGraphSize(handle, &w, &h);
    // Half-size in hundredths of a pixel, scaled.
    int64_t halfW = TruncTo64(w * 50 * scaleX);
    int64_t halfH = TruncTo64(h * 50 * scaleY);
    const double cornerX[4] = {-static_cast<double>(halfW), static_cast<double>(halfW),
                               static_cast<double>(halfW), -static_cast<double>(halfW)};
    const double cornerY[4] = {-static_cast<double>(halfH), -static_cast<double>(halfH),
                               static_cast<double>(halfH), static_cast<double>(halfH)};
    double c = cos(angle);
    double s = sin(angle);

    int px[4];
    int py[4];
    for (int i = 0; i < 4; ++i) {
        // Sums in hundredths stay within 64 bits; each part is saturated on the way.
        int64_t X = 100 * static_cast<int64_t>(x) + TruncTo64(cornerX[i] * c - cornerY[i] * s);
        int64_t Y = 100 * static_cast<int64_t>(y) + TruncTo64(cornerX[i] * s + cornerY[i] * c);
        if (shakeFlag == 1) {
            X += 100 * static_cast<int64_t>(shakeX);
            Y += 100 * static_cast<int64_t>(shakeY);
        }
        px[i] = ClampToInt(X / 100);
        py[i] = ClampToInt(Y / 100);
    }
    DrawModiGraph(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], handle, 1);
}

void CGameSystem::DrawNumber(int64_t value, int x, int y, int sheet, int alignment)
{
    int n = CountDigits(value);
    if (n <= 0 || sheet < 0 || sheet > 3) return;
    const int* cells = nullptr;
    switch (sheet) {
    case DIGITS_SS: cells = numberSS; break;
    case DIGITS_S: cells = numberS; break;
    case DIGITS_L: cells = numberL; break;
    case DIGITS_M: cells = numberM; break;
    }
    int advance = kDigitAdvance[sheet];

    if (alignment == 0) {
        int64_t power = 1;
        for (int k = 1; k < n; ++k) power *= 10;
        for (int k = n - 1; k >= 0; --k) {
            int digit = static_cast<int>((value / power) % 10);
            DrawGraph(x, y, cells[digit], 1);
            x = AddClamped(x, advance);
            power /= 10;
        }
    } else if (alignment == 1) {
        for (int k = 0; k < n; ++k) {
            int digit = static_cast<int>(value % 10);
            DrawGraph(x, y, cells[digit], 1);
            x = AddClamped(x, -advance);
            value /= 10;
        }
    }
}

int CGameSystem::CountDigits(int64_t value)
{
    if (value < 0) return -1;
    int64_t limit = 10;
    for (int k = 1; k <= 16; ++k) {
        if (value < limit) return k;
        limit *= 10;
    }
    return 0;
}

int CGameSystem::Max(int a, int b)
{
    return a > b ? a : b;
}

int CGameSystem::Min(int a, int b)
{
    return a < b ? a : b;
}

int CGameSystem::Abs(int a)
{
    // -INT_MIN does not exist; the largest int stands in for it.
    if (a == INT_MIN) return INT_MAX;
    return a < 0 ? -a : a;
}

void CGameSystem::StepTileWipe(int mode)
{
    ChangeTileWipe(mode);
    for (int i = 0; i < 60; ++i) {
        if (wipeTiles[i] == 0) continue;
        int left = 80 * (i % 10);
        int top = 100 * (i / 10);
        DrawBox(left, top, left + 80, top + 100, 0, 1);
    }
}

void CGameSystem::ChangeTileWipe(int mode)
{
    int filled = 0;
    for (int flag : wipeTiles) filled += flag;

    if (mode == 1 && filled < 60) {
        int i = GetRand(59);
        while (wipeTiles[i] != 0) i = GetRand(59);
        wipeTiles[i] = 1;
    } else if (mode == 0 && filled > 0) {
        int i = GetRand(59);
        while (wipeTiles[i] == 0) i = GetRand(59);
        wipeTiles[i] = 0;
    }
}
