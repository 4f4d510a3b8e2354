#include "core/SaveFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "GameFiles.h"
#include "KitStatus.h"

namespace fs = std::filesystem;

void SlotFolder(char* out, size_t size, int slot)
{
    snprintf(out, size, "save/save%d", slot);
}

void SlotPath(char* out, size_t size, int slot, const char* name)
{
    snprintf(out, size, "save/save%d/%s", slot, name);
}

void SlotSiblingFolder(char* out, size_t size, int slot, const char* suffix)
{
    snprintf(out, size, "save/save%d%s", slot, suffix);
}

FILE* OpenAtLeast(const char* path, long bytes)
{
    FILE* f = OpenGameFile(path, "rb");
    if (f == nullptr) return nullptr;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
    if (size < bytes || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return nullptr;
    }
    return f;
}

void RemoveLeftover(const char* path)
{
    char failedAt[256] = {};
    if (RemoveGameEntry(path, failedAt, sizeof failedAt)) return;
    // Something the game cannot take away (a folder of another user's inside): what depends on
    // the name being free fails on its own and says so, and this says why.
    char why[384];
    snprintf(why, sizeof why, "this leftover of an earlier write cannot be removed: %s (%s)", failedAt,
             strerror(errno));
    Kit_ReportUnwritableFile(path, why);
}

bool IsFolderAt(const char* path)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

void ResolveInterruptedSave(int slot)
{
    char folder[32];
    char fresh[32];
    char old[32];
    SlotFolder(folder, sizeof folder, slot);
    SlotSiblingFolder(fresh, sizeof fresh, slot, ".new");
    SlotSiblingFolder(old, sizeof old, slot, ".old");
    std::error_code ec;
    // Stopped between the two renames: the old slot is complete, the new one may not be. Only a
    // real folder at the old name was put aside by a save; a link there, to a folder anywhere,
    // is a leftover like any other and never becomes the slot.
    if (!fs::is_directory(folder, ec) && IsFolderAt(old)) RenameGameEntry(old, folder, true);
    if (!IsFolderAt(old)) RemoveLeftover(old);
    if (!fs::is_directory(folder, ec)) return;
    // Anything else at the two names is a leftover too.
    RemoveLeftover(fresh);
    RemoveLeftover(old);
}

void ResolveInterruptedSaves()
{
    for (int slot = 1; slot <= kSaveSlots; ++slot) ResolveInterruptedSave(slot);
}

bool SafeFile::Open(const char* finalPath, FileKeeping keeping)
{
    if (file_ != nullptr || temp_[0] != '\0') return false;  // one file per object
    snprintf(final_, sizeof final_, "%s", finalPath);
    snprintf(temp_, sizeof temp_, "%s.tmp", finalPath);
    keeping_ = keeping;
    // Whatever stands at the temporary name is a write of ours cut off. It goes first, and the
    // new file is made where nothing stands, so a link put there is never written through.
    RemoveLeftover(temp_);
    file_ = CreateGameFile(temp_);
    if (file_ == nullptr) Failed(temp_, "cannot be made", errno);
    errno = 0;  // so that a failed write later names its own reason
    return file_ != nullptr;
}

SafeFile::~SafeFile()
{
    if (file_ != nullptr) fclose(file_);
    if (!committed_ && temp_[0] != '\0') remove(temp_);
}

void SafeFile::Failed(const char* subject, const char* step, int error)
{
    if (reason_[0] != '\0') return;
    if (error != 0) {
        snprintf(reason_, sizeof reason_, "%s %s (%s)", subject, step, strerror(error));
    } else {
        snprintf(reason_, sizeof reason_, "%s %s", subject, step);
    }
}

bool SafeFile::Close()
{
    if (file_ == nullptr) return false;
    bool ok = fflush(file_) == 0 && ferror(file_) == 0;
    if (!ok) Failed(temp_, "cannot be written", errno);
    // The bytes go to the disk before the rename can make them the file: a rename that lands
    // first would leave an empty or cut file under the final name after a power cut.
    if (ok && keeping_ == KEEP_ON_DISK && !SyncGameFile(fileno(file_), temp_)) {
        Failed(temp_, "cannot be put on disk", errno);
        ok = false;
    }
    if (fclose(file_) != 0 && ok) {
        Failed(temp_, "cannot be written", errno);
        ok = false;
    }
    file_ = nullptr;
    closedOk_ = ok;
    return ok;
}

bool SafeFile::CanCommit()
{
    if (!closedOk_ || committed_) return false;
    if (!IsFolderAt(final_)) return true;
    Failed(temp_, "cannot take the place of a folder", 0);
    return false;
}

bool SafeFile::Commit()
{
    if (!closedOk_ || committed_) return false;
    committed_ = RenameGameEntry(temp_, final_, false);
    if (!committed_) {
        Failed(temp_, "cannot be renamed into place", errno);
        return false;
    }
    if (keeping_ != KEEP_ON_DISK) return true;
    char folder[96];
    FolderOfPath(folder, sizeof folder, final_);
    if (SyncGameFolder(folder)) return true;
    Failed(folder, "cannot be put on disk", errno);
    return false;
}

void SafeFile::TellFailure(const char* what) const
{
    if (final_[0] == '\0') return;
    char why[320];
    snprintf(why, sizeof why, "%s cannot be saved: %s", what, reason_[0] != '\0' ? reason_ : "a write failed");
    Kit_ReportUnwritableFile(final_, why);
}

bool ReplaceFile(const char* path, const uint8_t* bytes, size_t size, const char* what, FileKeeping keeping)
{
    SafeFile out(path, keeping);
    const bool written = out.file() != nullptr && fwrite(bytes, 1, size, out.file()) == size;
    if (out.Close() && written && out.Commit()) return true;
    out.TellFailure(what);
    return false;
}

void FolderOfPath(char* out, size_t size, const char* path)
{
    const char* slash = strrchr(path, '/');
    if (slash == nullptr) {
        snprintf(out, size, ".");
        return;
    }
    snprintf(out, size, "%.*s", int(slash - path), path);
}

namespace {

void EndLines(AutomapLines& lines)
{
    for (auto& line : lines.line) {
        line[kMapSize] = 13;
        line[kMapSize + 1] = 10;
    }
}

// The first bytes of a grid file, as many as its 128 lines hold; -1 when it cannot be opened.
long ReadLineBytes(const char* path, AutomapLines& lines)
{
    FILE* f = OpenGameFile(path, "rb");
    if (f == nullptr) return -1;
    const size_t got = fread(lines.line, 1, sizeof lines.line, f);
    fclose(f);
    return static_cast<long>(got);
}

// What a read of got bytes found in the file at path (-1: it did not open).
GridFileRead JudgeGridFile(const char* path, long got, const AutomapLines& lines)
{
    if (got < 0) {
        std::error_code ec;
        return fs::is_regular_file(path, ec) ? GRID_DAMAGED : GRID_MISSING;
    }
    if (got < long(sizeof lines.line)) return GRID_DAMAGED;
    for (const auto& line : lines.line) {
        if (line[kMapSize] != 13 || line[kMapSize + 1] != 10) return GRID_DAMAGED;
    }
    return GRID_WHOLE;
}

}  // namespace

void BlankAutomapLines(AutomapLines& lines)
{
    memset(lines.line, '.', sizeof lines.line);
    EndLines(lines);
}

bool ReadAutomapLines(const char* path, AutomapLines& lines)
{
    const long got = ReadLineBytes(path, lines);
    if (got < 0) {
        BlankAutomapLines(lines);
        return false;
    }
    // Cell (x, y) is the byte at y * 130 + x: the line end is skipped by count, not looked for,
    // so a line of another length shifts the rest.
    uint8_t* bytes = &lines.line[0][0];
    memset(bytes + got, 0xFF, sizeof lines.line - size_t(got));
    EndLines(lines);
    return true;
}

bool WriteAutomapLines(FILE* file, const AutomapLines& lines)
{
    return fwrite(lines.line, 1, sizeof lines.line, file) == sizeof lines.line;
}

void BlankAutomap(AutomapText& grid)
{
    for (auto& row : grid.cell) {
        for (int16_t& c : row) c = '.';
    }
}

GridFileRead ReadAutomapFile(const char* path, AutomapText& grid)
{
    AutomapLines lines;
    const long got = ReadLineBytes(path, lines);
    const GridFileRead found = JudgeGridFile(path, got, lines);
    if (got < 0) {
        BlankAutomap(grid);
        return found;
    }
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            const long at = long(y) * (kMapSize + 2) + x;
            grid.cell[y][x] = at < got ? int16_t(lines.line[y][x]) : int16_t(-1);
        }
    }
    return found;
}

bool ReplaceGridFile(const char* path, const AutomapText& grid, const char* what)
{
    AutomapLines lines;
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) lines.line[y][x] = static_cast<uint8_t>(grid.cell[y][x] & 0xFF);
    }
    EndLines(lines);
    return ReplaceFile(path, &lines.line[0][0], sizeof lines.line, what, REMADE_AT_LOAD);
}
