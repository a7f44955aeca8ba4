// Test helper: the Shift-JIS bytes of a UTF-8 text, by the C library's iconv.
#pragma once

#include <iconv.h>

#include <string>

inline std::string sjis(const std::string& utf8) {
    iconv_t cd = iconv_open("SHIFT_JIS", "UTF-8");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inleft = utf8.size();
    char* o = out.data();
    std::size_t outleft = out.size();
    std::size_t rc = iconv(cd, &in, &inleft, &o, &outleft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) return "<iconv failed>";
    out.resize(out.size() - outleft);
    return out;
}
