// Test helpers: texts converted by the C library's iconv, the reference for
// the Shift-JIS and UTF-8 bytes that tarvik writes.
#pragma once

#include <iconv.h>

#include <string>

// text converted from one encoding to another, or "<iconv failed>".
inline std::string converted(const char* to, const char* from, const std::string& text) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "<iconv failed>";
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    char* o = out.data();
    std::size_t inleft = text.size(), outleft = out.size();
    const std::size_t rc = iconv(cd, &in, &inleft, &o, &outleft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inleft != 0) return "<iconv failed>";
    out.resize(out.size() - outleft);
    return out;
}

// The Shift-JIS bytes of a UTF-8 text.
inline std::string sjis(const std::string& utf8) { return converted("SHIFT_JIS", "UTF-8", utf8); }
