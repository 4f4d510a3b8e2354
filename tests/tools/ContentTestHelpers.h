#pragma once
// Helpers of the content tests: the manifest as the tests see it, charset conversion, temp
// folders and running the generator.
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/gen_content/Manifest.h"

namespace content_test {

namespace fs = std::filesystem;

struct Listed {
    int width = 0;
    int height = 0;
    int cellsX = 1;
    int cellsY = 1;
    PictureKind kind = PictureKind::Panel;
    std::string words;  // UTF-8
};

// The repository: DUSK_SOURCE_DIR, else the folder two levels above this header.
inline fs::path SourceDir()
{
    const char* source = std::getenv("DUSK_SOURCE_DIR");
    if (source && *source) return source;
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// Every path of tools/content/*.txt, read as the generator reads it, with its size, cut, kind
// and words (sounds have size 0). Empty, with the reason on stderr, when the manifest is broken.
inline std::map<std::string, Listed> ReadListedFiles()
{
    std::map<std::string, Listed> listed;
    std::vector<ManifestEntry> entries;
    std::string error;
    if (!ReadManifest((SourceDir() / "tools" / "content").string(), entries, error)) {
        std::fprintf(stderr, "manifest: %s\n", error.c_str());
        return listed;
    }
    for (const ManifestEntry& e : entries) {
        Listed l;
        l.width = e.width;
        l.height = e.height;
        l.cellsX = e.cellsX;
        l.cellsY = e.cellsY;
        l.kind = e.pictureKind;
        l.words = e.words;
        listed[e.path] = l;
    }
    return listed;
}

inline std::string Cp932ToUtf8(const std::string& in)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == iconv_t(-1)) return "";
    std::vector<char> buf(in.size() * 4 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == size_t(-1)) return "";
    return std::string(buf.data(), buf.size() - dstLeft);
}

// A fresh folder under the system's temp folder, removed when the object goes.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "dusk_content_XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) path_ = buf.data();
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The generator built beside the tests (build/<dir>/gen_content; tests run in build/<dir>/testrun).
inline fs::path GeneratorPath()
{
    return fs::absolute(fs::path("..") / "gen_content");
}

// Runs a program without a shell; returns its exit status, -1 when it could not run or died.
inline int RunProgram(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Works inside a folder for the life of the object, as the game works inside its content folder
// (the kit resolves game paths against the working folder).
class InFolder {
public:
    explicit InFolder(const fs::path& dir) : before_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder()
    {
        std::error_code ec;
        fs::current_path(before_, ec);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path before_;
};

inline std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace content_test
