// The KS-to-JIS table's texts and the candidate list of a run of Hanja.
#include "hanja/jistable.h"

#include "ground/settings.h"
#include "hanja/jisdata.h"

namespace {

constexpr std::uint16_t FIRSTHANJA = 0xCAA1;
constexpr std::uint16_t LASTHANJA = 0xFDFE;

// The longest text of one Hanja: "<ks:%02x%02x>".
constexpr int KSTEXTLEN = 9;

char hanjabuf[2000];

constexpr bool ishanja(std::uint16_t code) {
    const int row = code >> 8, cell = code & 0xFF;
    return row >= (FIRSTHANJA >> 8) && row <= (LASTHANJA >> 8) && cell >= 0xA1 && cell <= 0xFE;
}

// The next code in KS order: 0xCAFD is followed by 0xCAFE, 0xCAFE by 0xCBA1.
constexpr std::uint16_t nextcode(std::uint16_t code) {
    ++code;
    if ((code & 0xFF) == 0xFF) {
        code = static_cast<std::uint16_t>((code & 0xFF00) + 0x100 + 0xA1);
    }
    return code;
}
static_assert(nextcode(0xCAFD) == 0xCAFE && nextcode(0xCAFE) == 0xCBA1);
static_assert(nextcode(LASTHANJA) == 0xFEA1);

// "<ks:" and the row and cell bytes in lower-case hexadecimal, then ">".
char* writekscode(char* out, std::uint16_t code) {
    static constexpr char digits[] = "0123456789abcdef";
    *out++ = '<';
    *out++ = 'k';
    *out++ = 's';
    *out++ = ':';
    for (int shift = 12; shift >= 0; shift -= 4) {
        *out++ = digits[(code >> shift) & 0xF];
    }
    *out++ = '>';
    return out;
}

constexpr bool isnq(const char* text) {
    return text[0] == 'n' && text[1] == 'q' && text[2] == '\0';
}

// The text of one Hanja: its character in Shift-JIS (in UTF-8 under utf8),
// the alternative one under jnew where there is one, and for a Hanja
// without a JIS character "nq", or under dump its KS code.
char* writehanja(char* out, std::uint16_t code, bool utf8, bool jnew, bool dump) {
    const int cell = jiscell(code);
    const char* text = utf8 ? HanjaJisTable.oldutf8[cell] : HanjaJisTable.oldjis[cell];
    const char* alternative = utf8 ? HanjaJisTable.newutf8[cell] : HanjaJisTable.newjis[cell];
    if (jnew && alternative[0] != '\0') {
        text = alternative;
    }
    if (dump && isnq(text)) {
        return writekscode(out, code);
    }
    while (*text != '\0') {
        *out++ = *text++;
    }
    return out;
}

}  // namespace

char* hanjatext(char* out, std::uint16_t code) {
    if (!ishanja(code)) return out;
    return writehanja(out, code, false, Settings.jnew != 0, Settings.dump != 0);
}

const char* oldjis(int cell) {
    if (cell < 0 || cell >= JISCELLS) {
        return "xx";
    }
    return HanjaJisTable.oldjis[cell];
}

const char* newjis(int cell) {
    if (cell < 0 || cell >= JISCELLS || HanjaJisTable.newjis[cell][0] == '\0') {
        return nullptr;
    }
    return HanjaJisTable.newjis[cell];
}

// The first code is listed before it is compared with the end code, so a run
// whose start equals its end ("hil", 0xFDFE) lists one Hanja.  Runs come from
// the reading index; the list also stops at the last Hanja and where the
// buffer would overflow, which no run of the index reaches.
const char* hanjalist(std::uint16_t start, std::uint16_t end) {
    const bool utf8 = Settings.utf8 != 0;
    const bool jnew = Settings.jnew != 0;
    const bool dump = Settings.dump != 0;
    char* out = hanjabuf;
    char* const last = hanjabuf + sizeof hanjabuf - KSTEXTLEN - 1;
    if (ishanja(start)) {
        std::uint16_t code = start;
        do {
            out = writehanja(out, code, utf8, jnew, dump);
            code = nextcode(code);
        } while (code < end && code <= LASTHANJA && out <= last);
    }
    *out = '\0';
    return hanjabuf;
}
