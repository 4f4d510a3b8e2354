/*
 * Converts text between CP932 and UTF-8 with iconv, with both directions going through one helper.
 */
#include "Charset.h"

#include <iconv.h>

#include <vector>

namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out)
{
    out.clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return false;
    // Four bytes out per byte in, plus a margin, is more than either direction needs.
    std::vector<char> buf(in.size() * 4 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    // Input that is invalid or cut off leaves bytes unconverted, so the call fails and `out` stays
    // empty, as cleared above.
    if (r == size_t(-1) || srcLeft != 0) return false;
    out.assign(buf.data(), buf.size() - dstLeft);
    return true;
}

}  // namespace

bool Cp932ToUtf8(const std::string& in, std::string& out)
{
    return Convert("UTF-8", "CP932", in, out);
}

bool Utf8ToCp932(const std::string& in, std::string& out)
{
    return Convert("CP932", "UTF-8", in, out);
}
