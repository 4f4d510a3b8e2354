// Sound: WAV effects decoded whole, Ogg Vorbis music decoded as it plays, all mixed in software
// into one stereo stream that SDL's audio callback pulls. Without an audio device a thread of our
// own pulls the stream at the same pace, so plays still advance and end by themselves.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Kit.h"
#include "KitInternal.h"
#include "KitStatus.h"
#include "TextSoundTest.h"

namespace {

constexpr int kMixRate = 44100;
constexpr int kMixChunk = 256;      // frames mixed per pass of the inner loop
constexpr int kMaxPlaysPerSound = 32;

// A loaded sound. Path, kind, rate and samples never change after loading; volume and loop
// start are changed by the game while the mixer reads them, under g_mutex.
struct SoundData {
    std::string path;        // UTF-8 path of a streamed file
    bool streamed = false;
    int rate = 0;
    int64_t frames = 0;
    std::vector<float> pcm;  // decoded effect, stereo interleaved
    int playsAllowed = 3;
    int volume = 255;
    int64_t loopStart = 0;   // source frames
};

struct OggStream {
    OggVorbis_File vf;
    bool open = false;
    ~OggStream()
    {
        if (open) ov_clear(&vf);
    }
};

// One sounding play of a sound. Source frames are interpolated linearly to the mixing rate:
// the output lies between prev and next at phase.
struct Voice {
    int handle = 0;
    std::shared_ptr<SoundData> data;
    uint64_t order = 0;
    bool loop = false;
    std::unique_ptr<OggStream> ogg;
    std::vector<float> decoded;  // frames read from the stream and not yet used, stereo
    size_t decodedPos = 0;
    int64_t nextSource = 0;      // index of the next source frame to read
    float prev[2] = {0, 0};
    float next[2] = {0, 0};
    int64_t prevIndex = 0;
    int64_t nextIndex = 0;
    bool sourceEnded = false;    // next is a copy of prev: the source had no further frame
    double phase = 0;
    bool finished = false;
};

std::mutex g_mutex;
std::map<int, std::shared_ptr<SoundData>> g_sounds;
std::vector<std::unique_ptr<Voice>> g_voices;
uint64_t g_playOrder = 0;
int g_nextSoundHandle = kit::kSoundBase + 1;
int g_createType = 0;

SDL_AudioDeviceID g_device = 0;
bool g_ownAudioSubsystem = false;
// Between DxLib_Init and DxLib_End: the output is opened by the first sound loaded, so a start
// that ends before any (the game's content missing) neither opens the device nor tells of it.
bool g_outputArmed = false;
bool g_outputOpened = false;
std::thread g_fallbackThread;
std::atomic<bool> g_fallbackRunning{false};
std::atomic<bool> g_held{false};

// ---- decoding

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

float WavSample(const uint8_t* p, int bits, bool isFloat)
{
    switch (bits) {
    case 8: return (int(p[0]) - 128) / 128.0f;
    case 16: return int16_t(Le16(p)) / 32768.0f;
    case 24: return float(int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24)) / 2147483648.0f;
    default:
        if (isFloat) {
            float f;
            uint32_t u = Le32(p);
            std::memcpy(&f, &u, sizeof f);
            return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        }
        return float(int32_t(Le32(p))) / 2147483648.0f;
    }
}

// PCM WAV of 8, 16, 24 or 32 bits (or 32-bit float), any channel count and rate.
bool DecodeWav(const std::vector<uint8_t>& bytes, SoundData& out)
{
    const size_t n = bytes.size();
    if (n < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t off = 12; off + 8 <= n;) {
        const uint8_t* chunk = bytes.data() + off;
        size_t size = Le32(chunk + 4);
        size_t avail = std::min(size, n - off - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
            format = int(Le16(chunk + 8));
            channels = int(Le16(chunk + 10));
            rate = int(Le32(chunk + 12));
            blockAlign = int(Le16(chunk + 20));
            bits = int(Le16(chunk + 22));
            if (format == 0xFFFE && avail >= 26) format = int(Le16(chunk + 32));
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = chunk + 8;
            dataSize = avail;  // a cut-off file keeps what it has
        }
        off += 8 + size + (size & 1);
    }
    const bool isFloat = format == 3;
    if (!data || (format != 1 && !(isFloat && bits == 32))) return false;
    if (channels < 1 || rate <= 0 || rate > 384000) return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const int bytesPerSample = bits / 8;
    if (blockAlign < channels * bytesPerSample) blockAlign = channels * bytesPerSample;
    out.rate = rate;
    out.frames = int64_t(dataSize / size_t(blockAlign));
    out.pcm.resize(size_t(out.frames) * 2);
    for (int64_t f = 0; f < out.frames; f++) {
        const uint8_t* frame = data + size_t(f) * blockAlign;
        float left = WavSample(frame, bits, isFloat);
        float right = channels > 1 ? WavSample(frame + bytesPerSample, bits, isFloat) : left;
        out.pcm[size_t(f) * 2] = left;
        out.pcm[size_t(f) * 2 + 1] = right;
    }
    return true;
}

std::unique_ptr<OggStream> OpenOgg(const std::string& path)
{
    auto stream = std::make_unique<OggStream>();
    if (ov_fopen(path.c_str(), &stream->vf) != 0) return nullptr;
    stream->open = true;
    return stream;
}

bool ProbeOgg(const std::string& path, SoundData& out)
{
    auto stream = OpenOgg(path);
    if (!stream) return false;
    vorbis_info* info = ov_info(&stream->vf, -1);
    ogg_int64_t total = ov_pcm_total(&stream->vf, -1);
    if (!info || info->channels < 1 || info->rate <= 0 || total < 0) return false;
    out.path = path;
    out.streamed = true;
    out.rate = int(info->rate);
    out.frames = total;
    return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(f);
    return true;
}

// ---- playing (the functions below run with g_mutex held)

// Decodes the next block of the stream; false at its end or on a damaged stream.
bool RefillFromOgg(Voice& v)
{
    for (int attempt = 0; attempt < 8; attempt++) {
        float** channels = nullptr;
        int section = 0;
        long got = ov_read_float(&v.ogg->vf, &channels, 4096, &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) return false;
        vorbis_info* info = ov_info(&v.ogg->vf, section);
        const bool stereo = info && info->channels > 1;
        v.decoded.resize(size_t(got) * 2);
        for (long i = 0; i < got; i++) {
            v.decoded[size_t(i) * 2] = channels[0][i];
            v.decoded[size_t(i) * 2 + 1] = stereo ? channels[1][i] : channels[0][i];
        }
        v.decodedPos = 0;
        return true;
    }
    return false;
}

bool ReadSourceFrame(Voice& v, float* out, int64_t& index)
{
    if (v.data->streamed) {
        if (v.decodedPos * 2 >= v.decoded.size() && !RefillFromOgg(v)) return false;
        out[0] = v.decoded[v.decodedPos * 2];
        out[1] = v.decoded[v.decodedPos * 2 + 1];
        v.decodedPos++;
    } else {
        if (v.nextSource >= v.data->frames) return false;
        out[0] = v.data->pcm[size_t(v.nextSource) * 2];
        out[1] = v.data->pcm[size_t(v.nextSource) * 2 + 1];
    }
    index = v.nextSource++;
    return true;
}

bool SeekSource(Voice& v, int64_t frame)
{
    v.nextSource = frame;
    v.decoded.clear();
    v.decodedPos = 0;
    if (v.data->streamed) return ov_pcm_seek(&v.ogg->vf, frame) == 0;
    return true;
}

// Next source frame, going back to the loop start at the end of a looping play.
bool FetchFrame(Voice& v, float* out, int64_t& index)
{
    if (ReadSourceFrame(v, out, index)) return true;
    if (!v.loop) return false;
    const int64_t start = v.data->loopStart;
    if (!SeekSource(v, start) && !(start != 0 && SeekSource(v, 0))) return false;
    return ReadSourceFrame(v, out, index);
}

void StartVoice(Voice& v)
{
    int64_t index = 0;
    if (!FetchFrame(v, v.prev, index)) {
        v.finished = true;
        return;
    }
    v.prevIndex = index;
    if (FetchFrame(v, v.next, v.nextIndex)) return;
    v.next[0] = v.prev[0];
    v.next[1] = v.prev[1];
    v.sourceEnded = true;
}

void MixVoice(Voice& v, float* acc, int frames)
{
    const float gain = std::sqrt(std::clamp(v.data->volume, 0, 255) / 255.0f);
    const double step = double(v.data->rate) / kMixRate;
    for (int i = 0; i < frames && !v.finished; i++) {
        const float t = float(v.phase);
        acc[i * 2] += (v.prev[0] + (v.next[0] - v.prev[0]) * t) * gain;
        acc[i * 2 + 1] += (v.prev[1] + (v.next[1] - v.prev[1]) * t) * gain;
        v.phase += step;
        while (v.phase >= 1.0 && !v.finished) {
            v.phase -= 1.0;
            if (v.sourceEnded) {
                v.finished = true;
                break;
            }
            v.prev[0] = v.next[0];
            v.prev[1] = v.next[1];
            v.prevIndex = v.nextIndex;
            if (!FetchFrame(v, v.next, v.nextIndex)) v.sourceEnded = true;
        }
    }
}

void MixLocked(int16_t* out, int frames)
{
    float acc[kMixChunk * 2];
    for (int done = 0; done < frames; done += kMixChunk) {
        const int count = std::min(kMixChunk, frames - done);
        std::fill(acc, acc + count * 2, 0.0f);
        for (auto& v : g_voices) MixVoice(*v, acc, count);
        for (int i = 0; i < count * 2; i++) {
            float s = std::clamp(acc[i] * 32768.0f, -32768.0f, 32767.0f);
            out[done * 2 + i] = int16_t(std::lround(s));
        }
    }
    g_voices.erase(std::remove_if(g_voices.begin(), g_voices.end(), [](const auto& v) { return v->finished; }),
                   g_voices.end());
}

void AudioCallback(void*, Uint8* stream, int len)
{
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int frames = len / int(sizeof(int16_t) * 2);
    if (g_held.load()) {
        std::memset(stream, 0, size_t(len));
        return;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    MixLocked(out, frames);
}

// Stands in for a device: pulls the mix at the real rate and drops it.
void FallbackOutput()
{
    using Clock = std::chrono::steady_clock;
    std::vector<int16_t> scratch;
    auto last = Clock::now();
    double owed = 0;
    while (g_fallbackRunning.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto now = Clock::now();
        owed += std::chrono::duration<double>(now - last).count() * kMixRate;
        last = now;
        const int frames = std::min(int(owed), kMixRate);
        owed -= frames;
        if (frames <= 0 || g_held.load()) continue;
        scratch.resize(size_t(frames) * 2);
        std::lock_guard<std::mutex> lock(g_mutex);
        MixLocked(scratch.data(), frames);
    }
}

void CloseOutput()
{
    if (g_device != 0) {
        SDL_CloseAudioDevice(g_device);
        g_device = 0;
    }
    if (g_fallbackThread.joinable()) {
        g_fallbackRunning = false;
        g_fallbackThread.join();
    }
}

SDL_AudioDeviceID OpenDevice()
{
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    // No changes allowed: SDL converts our fixed format to whatever the device wants.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

void OpenOutput()
{
    CloseOutput();
    std::string why;
    {
        // Sound libraries write a dozen complaints of their own when there is no device.
        kit::QuietStderr quiet;
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) g_ownAudioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) g_device = OpenDevice();
        if (g_device == 0) why = SDL_GetError();
    }
    if (g_device != 0) {
        SDL_PauseAudioDevice(g_device, 0);
        return;
    }
    // Sound off: every sound operation still answers as it would, and plays run out silently.
    Kit_Notice("no sound device could be opened (" + why + "); playing on without sound");
    g_fallbackRunning = true;
    g_fallbackThread = std::thread(FallbackOutput);
}

void OpenOutputOnce()
{
    if (!g_outputArmed || g_outputOpened) return;
    g_outputOpened = true;
    OpenOutput();
}

std::shared_ptr<SoundData> FindSound(int handle)
{
    auto found = g_sounds.find(handle);
    return found == g_sounds.end() ? nullptr : found->second;
}

}  // namespace

int SetCreateSoundDataType(int type)
{
    if (kit::Recording()) kit::Record("SetCreateSoundDataType(%d)", type);
    // Music always streams and effects are always decoded whole, so the type is only kept.
    g_createType = type;
    return 0;
}

int LoadSoundMem(const char* path, int bufferNum, int unionHandle)
{
    OpenOutputOnce();
    int result = -1;
    std::string file = path ? kit::ResolvePath(path) : std::string();
    auto data = std::make_shared<SoundData>();
    std::vector<uint8_t> bytes;
    bool decoded = false;
    if (!file.empty() && ReadFile(file, bytes)) {
        if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
            bytes.clear();
            decoded = ProbeOgg(file, *data);
        } else {
            decoded = DecodeWav(bytes, *data);
        }
    }
    if (!file.empty() && !decoded) Kit_ReportDamagedContent(path);
    if (decoded) {
        data->playsAllowed = std::clamp(bufferNum, 1, kMaxPlaysPerSound);
        std::lock_guard<std::mutex> lock(g_mutex);
        result = g_nextSoundHandle++;
        g_sounds[result] = std::move(data);
    }
    if (kit::Recording())
        kit::Record("LoadSoundMem(%s, %d, %d)=%d", kit::Quote(path).c_str(), bufferNum, unionHandle, result);
    return result;
}

int PlaySoundMem(int handle, int playType, int topPositionFlag)
{
    if (kit::Recording()) kit::Record("PlaySoundMem(%d, %d, %d)", handle, playType, topPositionFlag);
    std::shared_ptr<SoundData> data;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        data = FindSound(handle);
    }
    if (!data) return -1;
    // Every play starts from the beginning; a stream gets a decoder of its own per play.
    auto voice = std::make_unique<Voice>();
    voice->handle = handle;
    voice->data = data;
    voice->loop = playType == DX_PLAYTYPE_LOOP;
    if (data->streamed) {
        voice->ogg = OpenOgg(data->path);
        if (!voice->ogg) return -1;
    }
    std::unique_ptr<Voice> replaced;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (FindSound(handle) != data) return -1;
    voice->order = ++g_playOrder;
    StartVoice(*voice);
    if (voice->finished) return 0;
    // Past the sound's number of simultaneous plays, the oldest play gives way.
    int sounding = 0;
    std::unique_ptr<Voice>* oldest = nullptr;
    for (auto& v : g_voices) {
        if (v->handle != handle || v->finished) continue;
        sounding++;
        if (!oldest || v->order < (*oldest)->order) oldest = &v;
    }
    if (oldest && sounding >= data->playsAllowed) {
        replaced = std::move(*oldest);
        *oldest = std::move(voice);
    } else {
        g_voices.push_back(std::move(voice));
    }
    return 0;
}

int StopSoundMem(int handle)
{
    if (kit::Recording()) kit::Record("StopSoundMem(%d)", handle);
    std::vector<std::unique_ptr<Voice>> stopped;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!FindSound(handle)) return -1;
    for (auto& v : g_voices)
        if (v->handle == handle) stopped.push_back(std::move(v));
    g_voices.erase(std::remove(g_voices.begin(), g_voices.end(), nullptr), g_voices.end());
    return 0;
}

int DeleteSoundMem(int handle, int logOut)
{
    if (kit::Recording()) kit::Record("DeleteSoundMem(%d, %d)", handle, logOut);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!FindSound(handle)) return -1;
    g_voices.erase(std::remove_if(g_voices.begin(), g_voices.end(), [&](const auto& v) { return v->handle == handle; }),
                   g_voices.end());
    g_sounds.erase(handle);
    return 0;
}

int ChangeVolumeSoundMem(int volume, int handle)
{
    if (kit::Recording()) kit::Record("ChangeVolumeSoundMem(%d, %d)", volume, handle);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto data = FindSound(handle);
    if (!data) return -1;
    data->volume = std::clamp(volume, 0, 255);
    return 0;
}

int SetLoopPosSoundMem(int ms, int handle)
{
    if (kit::Recording()) kit::Record("SetLoopPosSoundMem(%d, %d)", ms, handle);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto data = FindSound(handle);
    if (!data) return -1;
    const int64_t frame = int64_t(data->rate) * std::max(ms, 0) / 1000;
    // A loop start at or past the end would leave nothing to loop: loop the whole sound instead.
    data->loopStart = frame < data->frames ? frame : 0;
    return 0;
}

namespace kit {

void ReleaseAllSounds()
{
    std::vector<std::unique_ptr<Voice>> voices;
    std::map<int, std::shared_ptr<SoundData>> sounds;
    std::lock_guard<std::mutex> lock(g_mutex);
    voices.swap(g_voices);
    sounds.swap(g_sounds);
}

void ArmAudio()
{
    CloseOutput();
    g_outputArmed = true;
    g_outputOpened = false;
}

void ShutdownAudio()
{
    CloseOutput();
    g_outputArmed = false;
    g_outputOpened = false;
    ReleaseAllSounds();
    if (g_ownAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_ownAudioSubsystem = false;
    }
}

}  // namespace kit

int KitTest_AudioRate() { return kMixRate; }

void KitTest_HoldAudio(bool held) { g_held = held; }

void KitTest_MixAudio(int16_t* out, int frames)
{
    if (!out || frames <= 0) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    MixLocked(out, frames);
}

std::vector<int64_t> KitTest_SoundPositions(int handle)
{
    std::vector<std::pair<uint64_t, int64_t>> plays;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& v : g_voices)
        if (v->handle == handle && !v->finished) plays.push_back({v->order, v->prevIndex});
    std::sort(plays.begin(), plays.end());
    std::vector<int64_t> positions;
    for (const auto& p : plays) positions.push_back(p.second);
    return positions;
}
