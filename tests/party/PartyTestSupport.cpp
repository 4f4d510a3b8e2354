#include "tests/party/PartyTestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Kit.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tools/gen_content/Pictures.h"

namespace partytest {

World::World(bool standIns)
{
    KitTest_Reset();
    system = std::make_unique<CGameSystem>();
    title = std::make_unique<CTitleScene>();
    town = std::make_unique<CTown>();
    camp = std::make_unique<CCampMenu>();
    roster = std::make_unique<CPartyRoster>();
    catalogue = std::make_unique<CSkillCatalogue>();
    items = std::make_unique<CItemDatabase>();
    labyrinth = std::make_unique<CLabyrinth>();
    events = std::make_unique<CEventManager>();

    system->title = title.get();
    system->town = town.get();
    system->campMenu = camp.get();
    system->roster = roster.get();
    system->catalogue = catalogue.get();
    system->items = items.get();
    system->labyrinth = labyrinth.get();
    system->events = events.get();
    title->system = system.get();
    town->system = system.get();
    town->campMenu = camp.get();
    town->roster = roster.get();
    town->labyrinth = labyrinth.get();
    town->events = events.get();
    camp->system = system.get();
    camp->town = town.get();
    camp->roster = roster.get();
    camp->labyrinth = labyrinth.get();
    roster->system = system.get();
    roster->town = town.get();
    roster->campMenu = camp.get();
    roster->catalogue = catalogue.get();
    roster->items = items.get();
    catalogue->owner = roster.get();
    items->owner = roster.get();
    labyrinth->system = system.get();
    labyrinth->roster = roster.get();
    labyrinth->town = town.get();
    labyrinth->campMenu = camp.get();
    events->system = system.get();
    events->town = town.get();
    events->roster = roster.get();
    events->labyrinth = labyrinth.get();

    ItemStock::Clear();
    if (!standIns) {
        system->font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        system->font32 = CreateFontToHandle("メイリオ", 32, 7, 3, -1, -1, 0, -1);
        return;
    }
    for (int d = 0; d < 15; ++d) {
        system->numberSS[d] = kDigitsSS + d;
        system->numberS[d] = kDigitsS + d;
        system->numberL[d] = kDigitsL + d;
        system->numberM[d] = kDigitsM + d;
    }
    for (int k = 0; k < 9; ++k) {
        system->choiceBarS[k] = kBarS + k;
        system->choiceBarM[k] = kBarM + k;
        system->choiceBarL[k] = kBarL + k;
    }
    system->triangle = kTriangle;
    system->seSelect = kSeSelect;
    system->seDecide = kSeDecide;
    system->seCancel = kSeCancel;
    system->seError = kSeError;
    system->font16 = kFont16;
    system->font32 = kFont32;
    for (int w = PIC_CHARA_BASE0; w <= PIC_MINI_DOWN; ++w) roster->words[w] = PartyHandle(w);
}

World::~World()
{
    KitTest_SetRecording(false);
    events.reset();
    labyrinth.reset();
    items.reset();
    catalogue.reset();
    roster.reset();
    camp.reset();
    town.reset();
    title.reset();
    system.reset();
    ItemStock::Clear();
    KitTest_Reset();
}

void World::Recruit(int c, int level)
{
    roster->words[Word::recruitedFlags + c] = 1;
    CRosterRecord& r = Record(c);
    r.level = level;
    r.RecomputeStats(1);
}

void World::Frame(int bits)
{
    KitTest_SetJoypad(bits);
    system->UpdateTimers();
    system->UpdateInput();
    camp->Update();
}

std::vector<std::string> World::Press(int bits)
{
    return Sounds(Recorded([&] {
        Frame(bits);
        Frame(0);
    }));
}

void World::OpenCamp(int origin)
{
    system->sceneState = SCENE_CAMP_MENU;
    system->sceneTimer = 0;
    camp->origin = origin;
    for (int frame = 1; frame <= 20; ++frame) Frame(0);
}

std::vector<long long> ArgsOf(const std::string& line)
{
    std::vector<long long> args;
    size_t open = line.find('(');
    if (open == std::string::npos) return args;
    const auto digit = [&line](size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    // Every run of digits, a minus just before it its sign; a fraction after a point is part of
    // the number and dropped.
    for (size_t i = open + 1; i < line.size();) {
        const bool minus = line[i] == '-' && digit(i + 1);
        if (!minus && !digit(i)) {
            ++i;
            continue;
        }
        size_t end = minus ? i + 1 : i;
        while (digit(end)) ++end;
        args.push_back(std::atoll(line.substr(i, end - i).c_str()));
        if (end < line.size() && line[end] == '.' && digit(end + 1)) {
            for (++end; digit(end);) ++end;
        }
        i = end;
    }
    return args;
}

std::vector<std::string> DrawsOf(const std::vector<std::string>& log, int first, int last)
{
    std::vector<std::string> out;
    for (const std::string& line : Only(log, {"DrawGraph"})) {
        std::vector<long long> a = ArgsOf(line);
        if (a.size() == 4 && a[2] >= first && a[2] <= last) out.push_back(line);
    }
    return out;
}

bool Contains(const std::vector<std::string>& log, const std::string& line)
{
    return IndexOf(log, line) >= 0;
}

int IndexOf(const std::vector<std::string>& log, const std::string& line, int from)
{
    for (int i = from < 0 ? 0 : from; i < static_cast<int>(log.size()); ++i)
        if (log[i] == line) return i;
    return -1;
}

std::vector<std::string> Sounds(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& line : Only(log, {"PlaySoundMem"})) {
        switch (ArgsOf(line).at(0)) {
        case kSeSelect: out.push_back("select"); break;
        case kSeDecide: out.push_back("decide"); break;
        case kSeCancel: out.push_back("cancel"); break;
        case kSeError: out.push_back("error"); break;
        default: out.push_back(line); break;
        }
    }
    return out;
}

std::vector<std::string> Texts(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& line : Only(log, {"DrawFormatStringToHandle"})) {
        size_t open = line.find('"');
        size_t close = line.rfind('"');
        if (open != std::string::npos && close > open) out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

namespace {

// The source folder: $DUSK_SOURCE_DIR, else the nearest folder above the working folder that
// holds the manifest (tests run in build/<dir>/testrun).
std::string SourceDir()
{
    const char* source = std::getenv("DUSK_SOURCE_DIR");
    if (source != nullptr && *source != '\0') return source;
    std::filesystem::path dir = std::filesystem::current_path();
    for (int up = 0; up < 6; ++up) {
        if (std::filesystem::is_directory(dir / "tools" / "content")) return dir.string();
        dir = dir.parent_path();
    }
    return ".";
}

// FNV-1a over names and bytes: plenty to tell one input from the next.
struct Fingerprint {
    uint64_t hash = 1469598103934665603ull;
    void Mix(const void* data, size_t size)
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    // The file's name below `root` and its bytes; a missing file counts by its name alone.
    void MixFile(const std::filesystem::path& root, const std::filesystem::path& file)
    {
        const std::string name = std::filesystem::relative(file, root).generic_string();
        Mix(name.data(), name.size() + 1);
        const std::vector<uint8_t> bytes = content_test::ReadBytes(file);
        const uint64_t size = bytes.size();
        Mix(&size, sizeof size);
        Mix(bytes.data(), bytes.size());
    }
    // Every file below the folder, in name order.
    void MixTree(const std::filesystem::path& root, const std::filesystem::path& folder)
    {
        namespace fs = std::filesystem;
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec)) files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) MixFile(root, f);
    }
    std::string Text() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        return text;
    }
};

}  // namespace

ContentKeys ContentKeysOf(const std::string& source, const std::string& generator)
{
    namespace fs = std::filesystem;
    Fingerprint media;
    for (const char* folder : {"tools/content", "tools/gen_content", "platform"}) media.MixTree(source, folder);
    media.MixFile(source, fs::path(source) / "CMakeLists.txt");
    Fingerprint files;
    std::error_code ec;
    const uintmax_t size = fs::file_size(generator, ec);
    const auto stamp = fs::last_write_time(generator, ec).time_since_epoch().count();
    files.Mix(&size, sizeof size);
    files.Mix(&stamp, sizeof stamp);
    return {media.Text(), files.Text()};
}

namespace {

bool IsMedia(const std::filesystem::path& file)
{
    const std::string ext = file.extension().string();
    return ext == ".png" || ext == ".wav" || ext == ".ogg" || file.filename() == kWordsIndexFile;
}

// Where a process's copy comes from: the pictures and sounds of one generator run, and the other
// files of another (the same run, or a later one of a changed game with --files-only).
struct CachedContent {
    std::filesystem::path media;
    std::filesystem::path files;
};

// Copies the files of `from` that `wanted` picks into the same places under `into`: as hard links
// when `link`, else as copies. The cache's completion mark stays behind.
template <typename Wanted>
bool CopyTree(const std::filesystem::path& from, const std::filesystem::path& into, bool link, Wanted wanted)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path to = into / fs::relative(it->path(), from, ec);
        if (ec) return false;
        if (it->is_directory(ec)) {
            fs::create_directories(to, ec);
            continue;
        }
        if (!wanted(it->path()) || it->path().filename() == ".complete") continue;
        if (link) {
            fs::create_hard_link(it->path(), to, ec);
        } else {
            fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) return false;
    }
    return !ec;
}

// A copy of content for the game to work in: pictures and sounds, which nothing writes, are hard
// links to where they came from; every other file (saves, settings, floor files and automaps) is
// copied, so that what the game writes in place stays in the copy and never reaches its source,
// nor the tests running beside it.
bool CopyForUse(const std::filesystem::path& media, const std::filesystem::path& files, const std::filesystem::path& into)
{
    return CopyTree(media, into, true, IsMedia) &&
           CopyTree(files, into, false, [](const std::filesystem::path& f) { return !IsMedia(f); });
}

// Holds the cache's lock (a file beside the cached folders) for the life of the object, so
// that the tests running in parallel make, replace and copy the cache one at a time.
struct CacheLock {
    int fd;
    explicit CacheLock(const std::filesystem::path& root) : fd(open((root / ".lock").c_str(), O_CREAT | O_RDWR, 0644))
    {
        if (fd >= 0) flock(fd, LOCK_EX);
    }
    ~CacheLock()
    {
        if (fd < 0) return;
        flock(fd, LOCK_UN);
        close(fd);
    }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;
};

// Runs the generator into `folder` by way of a part folder, marked complete once it succeeded.
bool Generate(const std::string& manifest, const std::filesystem::path& folder, bool filesOnly)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path part = folder.string() + ".part";
    fs::remove_all(part, ec);
    std::vector<std::string> args = {content_test::GeneratorPath().string(), manifest, part.string()};
    if (filesOnly) args.push_back("--files-only");
    if (content_test::RunProgram(args) != 0) return false;
    content_test::WriteText(part / ".complete", "");
    fs::rename(part, folder, ec);
    return !ec;
}

// Removes the folders in `root` whose names start with `prefix`, but `keep`.
void RemoveOthers(const std::filesystem::path& root, const std::string& prefix, const std::filesystem::path& keep)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> old;
    for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
        if (e.is_directory() && e.path() != keep && e.path().filename().string().rfind(prefix, 0) == 0) old.push_back(e.path());
    }
    for (const fs::path& p : old) fs::remove_all(p, ec);
}

// Generating the content takes the better part of a minute under the sanitizers, and CTest runs
// every test in a process of its own: so the content is made once into a cache beside the
// generator (under a lock, for the tests running in parallel), and each process works in its own
// copy of it, where whatever the game writes stays its own. The pictures and sounds are kept as
// long as what they are made from is unchanged; a new generator program only writes the other
// files again, which takes seconds.
bool MakeCachedContent(const std::string& source, const std::filesystem::path& into, CachedContent& cached)
{
    namespace fs = std::filesystem;
    const fs::path root = content_test::GeneratorPath().parent_path() / "content-cache";
    std::error_code ec;
    fs::create_directories(root, ec);
    const std::string manifest = source + "/tools/content";
    const ContentKeys keys = ContentKeysOf(source, content_test::GeneratorPath().string());
    const fs::path made = root / ("m-" + keys.media);
    cached = {made / "media", made / ("f-" + keys.files)};
    CacheLock lock(root);
    if (lock.fd < 0) return false;
    if (!fs::exists(cached.media / ".complete", ec)) {
        RemoveOthers(root, "", made);  // an older build's content
        fs::create_directories(made, ec);
        if (!Generate(manifest, cached.media, false)) return false;
    }
    if (!fs::exists(cached.files / ".complete", ec)) {
        RemoveOthers(made, "f-", cached.files);  // an older generator program's files
        if (!Generate(manifest, cached.files, true)) return false;
    }
    return CopyForUse(cached.media, cached.files, into);
}

// The process's content: the copy it works in, and a copy of its own as the generator made it,
// which the working copy is put back from. A later build's tests remove a cache made from older
// sources at once, while this process may still be running; what the process has taken from the
// cache (copies, and hard links that keep the pictures and sounds) outlives it.
struct Generated {
    content_test::TempDir dir;
    content_test::TempDir asMade;
    CachedContent cached;
    bool made = false;
    Generated()
    {
        made = !dir.path().empty() && !asMade.path().empty() &&
               MakeCachedContent(SourceDir(), asMade.path(), cached) &&
               CopyForUse(asMade.path(), asMade.path(), dir.path());
    }
};

// The process's copy once GeneratedContent() has made it.
Generated* g_generated = nullptr;

}  // namespace

std::string GeneratedContent()
{
    static Generated generated;
    g_generated = &generated;
    return generated.made ? generated.dir.path().string() : std::string();
}

bool RestoreGeneratedContent(const std::string& folder)
{
    namespace fs = std::filesystem;
    if (g_generated == nullptr || !g_generated->made || folder != g_generated->dir.path().string()) return true;
    std::error_code ec;
    std::vector<fs::path> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(g_generated->dir.path(), ec)) entries.push_back(e.path());
    for (const fs::path& entry : entries) {
        if (ec) break;
        fs::remove_all(entry, ec);
    }
    const fs::path& asMade = g_generated->asMade.path();
    return !ec && CopyForUse(asMade, asMade, g_generated->dir.path());
}

std::string CopyGeneratedContentTo(const std::string& folder)
{
    namespace fs = std::filesystem;
    const std::string generated = GeneratedContent();
    if (generated.empty()) return "the content generator did not run";
    if (!RestoreGeneratedContent(generated)) return "the generated content could not be put back as it was made";
    std::error_code ec;
    fs::copy(generated, folder, fs::copy_options::recursive, ec);
    return ec ? ec.message() : std::string();
}

bool WithTheCacheGone(const std::function<void()>& run)
{
    namespace fs = std::filesystem;
    if (g_generated == nullptr || !g_generated->made) return false;
    const fs::path made = g_generated->cached.media.parent_path();
    const fs::path away = made.string() + ".away";
    // Under the cache's lock no other process copies from it while it is gone.
    CacheLock lock(made.parent_path());
    std::error_code ec;
    if (lock.fd < 0) return false;
    fs::rename(made, away, ec);
    if (ec) return false;
    run();
    fs::rename(away, made, ec);
    return !ec;
}

namespace {

// The folder the process started in (testrun), taken before any test moves into a content folder:
// screenshots kept in the generated copy would go when the copy is put back.
const std::filesystem::path g_startFolder = std::filesystem::current_path();

}  // namespace

std::string ScreenshotDir()
{
    static const std::string dir = [] {
        const char* env = std::getenv("DUSK_SCREENSHOT_DIR");
        std::filesystem::path path = env != nullptr ? g_startFolder / env : g_startFolder / "screenshots";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

}  // namespace partytest
