/*
 * Builds placeholder sound files in memory from a hash of the file's path. Effects become a mono
 * 16-bit PCM WAV of two short decaying notes, written header field by field through little-endian
 * helpers. Music becomes a 4-second mono Ogg Vorbis chord: samples are fed to libvorbis in chunks,
 * and every finished page is appended to a byte vector. Pitches and the Ogg stream serial both
 * come from the hash.
 */
#include "Sounds.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

#include "Pictures.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// RIFF stores every multi-byte field little-endian, low byte first.
void Put16(std::vector<uint8_t>& out, int v)
{
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t((v >> (8 * i)) & 0xFF));
}

// Copies exactly four bytes, so the tag must hold at least four characters.
void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> MakeEffectWav(const std::string& path)
{
    const uint32_t h = ContentHash(path);
    // Two notes a semitone grid apart: the first from a two-octave range, the second a fifth up
    // or a fourth down, so neighbouring effects differ in both pitch and contour.
    const double f1 = 330.0 * std::pow(2.0, double(h % 24) / 12.0);
    // Example: h % 24 == 12 gives f1 = 660 Hz; with bit 8 set f2 = 990 Hz, otherwise 495 Hz.
    const double f2 = (h >> 8) & 1 ? f1 * 1.5 : f1 * 0.75;
    // 22050 * 9 / 100 = 1984 samples per note, so the data chunk holds 3968 samples, or 7936
    // bytes.
    const int noteLength = kRate * 9 / 100;
    const int samples = noteLength * 2;

    std::vector<uint8_t> wav;
    wav.reserve(44 + size_t(samples) * 2);
    PutTag(wav, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    Put32(wav, uint32_t(36 + samples * 2));
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, kRate);
    // Byte rate is the sample rate times the 2-byte block align of one mono 16-bit sample.
    Put32(wav, kRate * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    PutTag(wav, "data");
    Put32(wav, uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i) {
        // n restarts at zero for the second note, so it gets its own attack and decay.
        const int n = i % noteLength;
        const double f = i < noteLength ? f1 : f2;
        const double t = double(n) / kRate;
        // The 4 ms ramp (about 88 samples) avoids a click at each onset; exp(-30t) leaves about
        // 0.07 of full level by a note's end.
        const double attack = std::min(1.0, n / (kRate * 0.004));
        const double envelope = attack * std::exp(-t * 30.0);
        const double s = std::sin(2 * kPi * f * t) * 0.8 + std::sin(4 * kPi * f * t) * 0.2;
        // The partials' weights sum to 1, so the peak stays under 0.35 * 32767 ≈ 11468 and never
        // clips.
        Put16(wav, int(std::lround(s * envelope * 0.35 * 32767)));
    }
    return wav;
}

std::vector<uint8_t> MakeMusicOgg(const std::string& path)
{
    const uint32_t h = ContentHash(path);
    // A triad 4:5:6 (major) or 10:12:15 (minor) on a root of whole hertz that are multiples of
    // the ratio's base, so every tone ends the 4-second file on a whole cycle and the loop is seamless.
    const bool minor = (h >> 9) & 1;
    // Example: k = 30 gives major tones 120, 150, 180 Hz, or minor 150, 180, 225 Hz; all are whole
    // numbers.
    const int k = 28 + int(h % 28);
    const double root = minor ? 10.0 * k / 2 : 4.0 * k;
    const double tones[3] = {root, minor ? root * 1.2 : root * 1.25, root * 1.5};
    const int seconds = 4;
    const int samples = kRate * seconds;

    vorbis_info vi;
    vorbis_info_init(&vi);
    // Quality 0.0 for one channel; on failure an empty vector is returned, which the caller
    // reports.
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.0f) != 0) {
        vorbis_info_clear(&vi);
        return {};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, int(h & 0x7FFFFFFF));  // fixed serial: same file every run

    std::vector<uint8_t> out;
    ogg_page og;
    auto putPage = [&out, &og]() {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComment);
    ogg_stream_packetin(&os, &headerCode);
    while (ogg_stream_flush(&os, &og) != 0) putPage();

    const int chunk = 4096;
    bool ended = false;
    bool allWritten = false;
    // Feeds chunks until the samples run out, then signals the end with a zero-length write, and
    // keeps draining until the end-of-stream page appears.
    for (int start = 0; !ended;) {
        const int n = std::min(chunk, samples - start);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i) {
                const double t = double(start + i) / kRate;
                // Two swells per loop, at whole cycles too.
                const double swell = 0.75 + 0.25 * std::cos(2 * kPi * 0.5 * t);
                double s = 0;
                for (double f : tones) s += std::sin(2 * kPi * f * t);
                // Three sines sum to at most 3, so the peak is 0.18.
                buffer[0][i] = float(s / 3 * 0.18 * swell);
            }
            vorbis_analysis_wrote(&vd, n);
            start += n;
        } else if (!allWritten) {
            vorbis_analysis_wrote(&vd, 0);
            allWritten = true;
        } else {
            break;  // the encoder flushed everything without marking the end
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    putPage();
                    if (ogg_page_eos(&og)) ended = true;
                }
            }
        }
    }

    // Released in the reverse order of their initialisation.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}
