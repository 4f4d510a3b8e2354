// Writes the placeholder content folder from the manifest: pictures, sounds and the files of a
// fresh installation. Usage: gen_content <manifest dir> <output dir> [--files-only]
// With --files-only it writes the installation's files and the floor maps and no picture or
// sound: those depend on the game's own tables, the pictures and sounds only on the manifest and
// the drawing, so a build whose game changed can keep the pictures it made before.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Charset.h"
#include "FirstRun.h"
#include "FloorMaps.h"
#include "Manifest.h"
#include "Pictures.h"
#include "Sounds.h"
#include "core/ContentNames.h"

namespace {

namespace fs = std::filesystem;

// Every file name the game chose for itself must be in the manifest, or the game asks for a
// file that is never made.
bool CheckContentNames(const std::vector<ManifestEntry>& entries, std::string& error)
{
    std::set<std::string> listed;
    for (const ManifestEntry& e : entries) listed.insert(e.path);
    std::vector<const char*> names = {ContentNames::kTrialPicture};
    for (const ContentNames::BgmFile& f : ContentNames::kBgmFiles) names.push_back(f.path);
    for (const char* name : names) {
        std::string utf8;
        if (!Cp932ToUtf8(name, utf8)) {
            error = "a content name is not valid Shift-JIS";
            return false;
        }
        if (!listed.count(utf8)) {
            error = utf8 + " is named by the game but not in the manifest";
            return false;
        }
    }
    return true;
}

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "gen_content: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool filesOnly = argc == 4 && std::string(argv[3]) == "--files-only";
    if (argc != 3 && !filesOnly) {
        std::fprintf(stderr, "usage: gen_content <manifest dir> <output dir> [--files-only]\n");
        return 2;
    }
    const std::string manifestDir = argv[1];
    const fs::path outDir = argv[2];

    std::vector<ManifestEntry> entries;
    std::string error;
    if (!ReadManifest(manifestDir, entries, error)) return Fail(error);
    if (!CheckContentNames(entries, error)) return Fail(error);

    PictureMaker pictures;
    bool started = false;
    int pictureCount = 0, effectCount = 0, musicCount = 0;
    uintmax_t totalBytes = 0;
    for (const ManifestEntry& e : entries) {
        if (filesOnly) break;  // no picture or sound
        const fs::path target = outDir / e.path;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) return Fail("cannot make the folder of " + target.string() + ": " + ec.message());
        if (e.kind == ContentKind::Picture) {
            if (!started) {
                if (!pictures.Start(error)) return Fail(error);
                started = true;
            }
            if (!pictures.Make(e, target.string(), error)) return Fail(e.where + ": " + error);
            ++pictureCount;
        } else {
            std::vector<uint8_t> bytes = e.kind == ContentKind::Effect ? MakeEffectWav(e.path) : MakeMusicOgg(e.path);
            if (bytes.empty()) return Fail(e.where + ": the sound encoder failed");
            if (!WriteBytes(target, bytes)) return Fail("cannot write " + target.string());
            ++(e.kind == ContentKind::Effect ? effectCount : musicCount);
        }
        totalBytes += fs::file_size(target, ec);
    }
    if (started) {
        pictures.Stop();
        std::ofstream words(outDir / kWordsIndexFile, std::ios::trunc);
        words << pictures.WordsIndex();
        if (!words) return Fail("cannot write " + (outDir / kWordsIndexFile).string());
    }
    if (!WriteFirstRunFiles(outDir.string(), error)) return Fail(error);
    if (!WriteFloorMaps(outDir.string(), error)) return Fail(error);

    std::printf("gen_content: %d pictures, %d sound effects, %d music tracks (%ju bytes) in %s\n", pictureCount,
                effectCount, musicCount, totalBytes, outDir.string().c_str());
    return 0;
}
