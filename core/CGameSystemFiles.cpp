// The integer encoding of the .ngd files and the settings file save/sys.ngd.
#include <cstdint>
#include <cstdio>

#include "GameFiles.h"
#include "KitStatus.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "core/SettingRanges.h"

namespace {

constexpr const char* kSettingsFile = "save/sys.ngd";
// The settings (0..6), the story's clear markers (7..9) and the reserved zeros (10..105).
constexpr int kClearMarkersEnd = 10;
constexpr int kSettingsFileBytes = 106;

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
    // A missing or short file keeps the defaults for what it lacks. A byte outside the range the
    // options screens keep gives that setting its initial value: a file of zeros would set text
    // speed 0, with which no dialogue shows any text.
    FILE* f = OpenGameFile(kSettingsFile, "rb");
    if (f == nullptr) return;
    for (const SettingRange& range : kSettingRanges) {
        int c = fgetc(f);
        if (c == EOF) break;
        this->*range.setting = c >= range.low && c <= range.high ? c : range.initial;
    }
    fclose(f);
}

void CGameSystem::WriteSettings()
{
    // The file is written whole under a temporary name and renamed into place, so a write that
    // fails or is cut off leaves the old one, and a link at its name is replaced, not followed.
    // The clear markers belong to the story and the bytes past the reserved ones to whoever put
    // them there: both are carried over. Without a file the game makes one, markers clear.
    // A folder at the name is never written over; the player hears of it once, since every
    // change of an option would fail the same way.
    if (IsFolderAt(kSettingsFile)) {
        Kit_ReportUnwritableFile(kSettingsFile, "is a folder; the settings cannot be saved");
        return;
    }
    uint8_t head[kSettingsFileBytes] = {};
    FILE* old = OpenGameFile(kSettingsFile, "rb");
    const size_t had = old != nullptr ? fread(head, 1, sizeof head, old) : 0;  // what it lacks stays 0
    for (int i = 0; i < kSettings; ++i) head[i] = static_cast<uint8_t>(this->*kSettingRanges[i].setting);
    for (int i = kClearMarkersEnd; i < kSettingsFileBytes; ++i) head[i] = 0;

    SafeFile out(kSettingsFile);
    bool ok = out.file() != nullptr && fwrite(head, 1, sizeof head, out.file()) == sizeof head;
    if (old != nullptr) {
        uint8_t chunk[4096];
        size_t got = 0;
        while (ok && had == sizeof head && (got = fread(chunk, 1, sizeof chunk, old)) > 0) {
            ok = fwrite(chunk, 1, got, out.file()) == got;
        }
        ok = ok && ferror(old) == 0;
        fclose(old);
    }
    if (out.Close() && ok) out.Commit();
}
