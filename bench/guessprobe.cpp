// libhunspell's own load of the Korean dictionary and no more, the measure
// that bench/restore holds the load of -guess against.
//
//     guessprobe --hunspell
#include <hunspell.h>

int main() {
    Hunhandle* h = Hunspell_create("/usr/share/hunspell/ko.aff", "/usr/share/hunspell/ko.dic");
    return Hunspell_spell(h, "\xED\x95\x9C") ? 0 : 1;  // 한
}
