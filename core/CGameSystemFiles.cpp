// The integer encoding of the .ngd files and the settings file save/sys.ngd.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "GameFiles.h"
#include "KitStatus.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "core/SettingRanges.h"

namespace {

constexpr const char* kSettingsFile = "save/sys.ngd";
// The settings (0..6), the story's clear markers (7..9) and the reserved zeros (10..105).
// The prologue of the next game reads the clear and pillar marks; the hard-mode one has no
// reader.
constexpr size_t kClearMark = 7;
constexpr size_t kHardClearMark = 8;
constexpr size_t kPillarClearMark = 9;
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

namespace {

enum SettingsFileRead { SETTINGS_MISSING, SETTINGS_READ, SETTINGS_UNREADABLE };

// The whole settings file into bytes. Missing counts a folder at the name too (no file to read);
// a file that cannot be read is never written back.
SettingsFileRead ReadSettingsFile(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    FILE* f = OpenGameFile(kSettingsFile, "rb");
    if (f == nullptr) return errno == ENOENT || errno == EISDIR ? SETTINGS_MISSING : SETTINGS_UNREADABLE;
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool ok = ferror(f) == 0;
    fclose(f);
    return ok ? SETTINGS_READ : SETTINGS_UNREADABLE;
}

}  // namespace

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
    std::vector<uint8_t> bytes;
    if (ReadSettingsFile(bytes) == SETTINGS_UNREADABLE) {
        Kit_ReportUnwritableFile(kSettingsFile, "cannot be read; the settings cannot be saved");
        return;
    }
    // What a short file lacks is zeros.
    if (bytes.size() < size_t(kSettingsFileBytes)) bytes.resize(kSettingsFileBytes, 0);
    for (int i = 0; i < kSettings; ++i) bytes[size_t(i)] = static_cast<uint8_t>(this->*kSettingRanges[i].setting);
    for (int i = kClearMarkersEnd; i < kSettingsFileBytes; ++i) bytes[size_t(i)] = 0;
    ReplaceFile(kSettingsFile, bytes.data(), bytes.size(), "the settings");
}

void CGameSystem::WriteClearMarks(int hard, int allPillars)
{
    // The settings file is never created for the marks: a missing one costs only them. The
    // file keeps its length; one that ends before a mark grows to it, zeros between.
    std::vector<uint8_t> bytes;
    if (ReadSettingsFile(bytes) != SETTINGS_READ) return;
    auto mark = [&bytes](size_t at) {
        if (bytes.size() <= at) bytes.resize(at + 1, 0);
        bytes[at] = 1;
    };
    // A clear mark already set (even above 1) stays as it is.
    if (bytes.size() <= kClearMark || bytes[kClearMark] < 1) mark(kClearMark);
    if (hard) mark(kHardClearMark);
    if (allPillars) mark(kPillarClearMark);
    ReplaceFile(kSettingsFile, bytes.data(), bytes.size(), "the story's clear marks");
}
