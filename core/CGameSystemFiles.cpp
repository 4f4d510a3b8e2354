// The integer encoding of the .ngd files and the settings file save/sys.ngd.
#include <cstdio>

#include "GameFiles.h"
#include "core/CGameSystem.h"

namespace {

constexpr const char* kSettingsFile = "save/sys.ngd";

// The seven settings, one byte each, in the order of the options screens.
void WriteSettingBytes(CGameSystem& s, FILE* file)
{
    const int values[7] = {s.bgmVolume,    s.seVolume,  s.screenEffect,   s.blurStrength,
                           s.glowStrength, s.textSpeed, s.labyrinthEffect};
    for (int v : values) s.WriteBigEndian(v, 1, file);
}

}  // namespace

void CGameSystem::WriteBigEndian(int64_t value, int width, FILE* file)
{
    // Digits by division, so a negative value stores the digits of its magnitude; only
    // non-negative values survive a write and a read.
    int64_t v = value;
    int64_t power = int64_t(1) << 56;
    for (int k = 7; k >= 1; --k) {
        if (width > k) {
            fputc(static_cast<int>((v / power) % 256) & 0xFF, file);
            v %= power;
        }
        power >>= 8;
    }
    if (width > 0) fputc(static_cast<int>(v & 0xFF), file);
}

int64_t CGameSystem::ReadBigEndian(int width, FILE* file)
{
    // Unsigned arithmetic: a field of eight 0xFF bytes wraps instead of overflowing.
    uint64_t r = 0;
    for (int k = 7; k >= 0; --k) {
        if (width > k) {
            int c = fgetc(file);
            r += static_cast<uint64_t>(static_cast<int64_t>(c)) << (8 * k);
        }
    }
    return static_cast<int64_t>(r);
}

void CGameSystem::ReadSettings()
{
    // A missing or short file keeps the defaults for what it lacks.
    FILE* f = OpenGameFile(kSettingsFile, "rb");
    if (f == nullptr) return;
    int* const fields[7] = {&bgmVolume, &seVolume, &screenEffect, &blurStrength, &glowStrength, &textSpeed,
                            &labyrinthEffect};
    for (int* field : fields) {
        int c = fgetc(f);
        if (c == EOF) break;
        *field = c;
    }
    fclose(f);
}

void CGameSystem::WriteSettings()
{
    // The clear markers at 7..9 belong to the story; an installation without the file gets
    // one made from the settings, with the markers clear.
    FILE* f = OpenGameFile(kSettingsFile, "rb+");
    if (f == nullptr) {
        f = OpenGameFile(kSettingsFile, "wb");
        if (f == nullptr) return;
        WriteSettingBytes(*this, f);
        for (int i = 0; i < 99; ++i) fputc(0, f);
        fclose(f);
        return;
    }
    WriteSettingBytes(*this, f);
    for (int i = 0; i < 3; ++i) fseek(f, 1, SEEK_CUR);
    for (int i = 0; i < 96; ++i) fputc(0, f);
    fclose(f);
}
