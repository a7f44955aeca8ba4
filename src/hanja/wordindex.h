// The word index's shape, which its load (wordsload.cpp) builds and its
// queries (words.cpp) read: the groups of lines of each first syllable and
// of each first two, the hash tables of the pairs that begin keys, and the
// entries of the groups made so far.  Only those two files include it;
// others call what hanja/words.h declares.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wordindex {

// An entry, the line of a key that counts: the offset in the text of its
// line, its key's syllables up to a colon (its word right after it), and
// the codes of its syllables at depths 2 and 3.  Longer keys than a walk
// can reach keep a length that no walk does.
constexpr std::uint32_t LONGKEY = 0xFFFF;
constexpr std::uint32_t CODEDDEPTHS = 4;  // the syllables at depths 2 and 3 are kept in the entry
struct Entry {
    std::uint32_t offset;
    std::uint16_t length;
    std::uint16_t code[CODEDDEPTHS - 2];  // the syllable codes at depths 2 and 3 (syllablecode)
};
// The entries of the groups made, each group's side by side in key order
// (a pair's after the entry that keeps where they end), in room for one per
// line of the groups and one per group, allocated and never written where
// no entry came, so that room never used is never touched.
struct Entries {
    std::unique_ptr<Entry[]> room;
    std::size_t count = 0, capacity = 0;
    Entry* data() const { return room.get(); }
    Entry* begin() const { return room.get(); }
    Entry* end() const { return room.get() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    Entry& operator[](std::size_t i) const { return room[i]; }
    // Room for n entries in all.
    void reserve(std::size_t n) {
        if (n <= capacity) return;
        std::unique_ptr<Entry[]> more(new Entry[n]);
        std::copy(begin(), end(), more.get());
        room = std::move(more);
        capacity = n;
    }
};

constexpr unsigned SYLLABLECOUNT = 11172;

// The text is the files' lines sorted by key, as the system dictionary
// comes, or a sorted copy.  The lines whose keys begin with the same
// syllable, and with the same second one where they have one, are a group:
// the keys that begin with the syllables of a walk are a range of its
// entries, the one of those syllables alone (if any) first.  A group is
// found by its first syllable in a table and by its first two in a hash
// table, and a range deeper by a search of the range before.  A word runs
// up to its first byte below 0x80, since an ideograph's UTF-8 has none.
struct Range {
    std::uint32_t lo;
    std::uint32_t hi;  // 0 for none
};
// A first syllable's hash table of the second syllables that follow it:
// its slots from table on, a power of two of them, at most two thirds used.
// Each first syllable's table lies apart, so that the tables of common
// syllables stay in the cache; its range is kept apart too (firsts), read
// only for the words of the syllable alone.
// A root is pending from the load until a walk first steps to it: whether
// the syllable alone is a key is known only from its lines, and so, where
// no key of two or more begins with it, is whether any key does.
struct Root {
    std::uint32_t table;
    std::uint16_t mask;   // the slots' number less one; 0 where no key of two or more begins with it
    bool key : 1;         // the syllable alone is a key
    bool any : 1;         // some key begins with it
    bool pending : 1;     // key, any and its range (firsts) are not made yet
};
// A slot of the hash tables, in eight bytes, so that the tables stay in the
// second-level cache; the end of its range is kept in the entry before
// the range (its offset), read only where a walk goes on from the pair,
// beside the entries that the walk reads next.  A signature of the syllables
// that follow the two in longer keys ends most walks on from a pair with no
// search of its range.  A pair is pending until a walk first reaches it
// (makepair), and meanwhile keeps where its group's lines begin in the
// text in the bits of its range and signature (pendingpair).
constexpr unsigned THIRDBITS = 20;
constexpr unsigned RANGEBITS = 28;  // of each end of a range
constexpr std::uint32_t MOSTENTRIES = (1u << RANGEBITS) - 1;
struct Pair {
    std::uint64_t second : 14;  // the second syllable plus one; 0 for an empty slot
    std::uint64_t key : 1;      // the two syllables alone are a key
    std::uint64_t pending : 1;  // its group's lines are not read yet
    std::uint64_t lo : RANGEBITS;  // where its range begins
    std::uint64_t thirds : THIRDBITS;  // thirdbit() of each third syllable of its keys
};
static_assert(sizeof(Pair) == 8);
// The slot of a pending pair, whose group's lines begin at line in the text.
inline Pair pendingpair(std::uint32_t second, std::uint32_t line) { return {second + 1u, 0, 1, line & MOSTENTRIES, line >> RANGEBITS}; }
// Where a pending pair's group's lines begin in the text.
inline std::uint32_t pendingline(const Pair& pair) {
    return static_cast<std::uint32_t>(pair.lo) | static_cast<std::uint32_t>(pair.thirds) << RANGEBITS;
}
static_assert(RANGEBITS + THIRDBITS >= 32);
// The second syllable of a slot whose pair has no entry: a search passes
// over it and never finds it.
constexpr std::uint32_t NOPAIR = (1u << 14) - 1;
static_assert(NOPAIR > SYLLABLECOUNT);
struct WordIndex {
    Entries entries;
    std::vector<Pair> pairs;
    const char* text = nullptr;  // the mapped file or buffer
    std::size_t size = 0;        // of the text's lines, up to the end of its last one
    std::vector<char> buffer;    // the files where they are read, not mapped
    void* mapped = nullptr;
    std::size_t mappedsize = 0;
};

// Never destroyed: at exit the system takes the memory back whole, where
// freeing it would unmap its large blocks one by one.
extern WordIndex& dictionary;
extern Root roots[SYLLABLECOUNT];  // by first syllable
// A bit for each first syllable of keys of two or more syllables, which
// the roots hold as well: small enough to stay in the first-level cache.
extern std::uint64_t pairfirsts[SYLLABLECOUNT / 64 + 1];
extern Range firsts[SYLLABLECOUNT];  // by first syllable: the range of its key alone, once made

// The bit of a pair's signature that stands for a third syllable.
inline std::uint32_t thirdbit(std::uint32_t syllable) { return 1u << (syllable * 0x9E3779B1u >> 16) % THIRDBITS; }

// The place of a pair's slot among all the tables', which the arrays kept
// apart from the slots are indexed by.
inline std::uint32_t slotof(const Pair& pair) { return static_cast<std::uint32_t>(&pair - dictionary.pairs.data()); }

// The number of the syllable whose three bytes of UTF-8 are at p.
inline std::uint16_t syllableat(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(((u[0] & 0x0F) << 12 | (u[1] & 0x3F) << 6 | (u[2] & 0x3F)) - 0xAC00);
}

// The syllable of the key of the entry, depth syllables on, plus one; 0
// where the key ends before it.  The order of the entries of a range.
inline std::uint32_t textcode(const Entry& entry, std::uint32_t depth) {
    return entry.length <= depth ? 0 : syllableat(dictionary.text + entry.offset + 3 * depth) + 1u;
}
// The same from the entry where it keeps it: a search of a range reads
// the entries side by side rather than their lines apart.
inline std::uint32_t syllablecode(const Entry& entry, std::uint32_t depth) {
    if (depth >= 2 && depth < CODEDDEPTHS) return entry.code[depth - 2];
    return textcode(entry, depth);
}

// Where the second syllable's slot is first looked for in the hash table of
// the first one's root.
inline std::uint32_t pairhash(std::uint32_t second) { return second * 0x9E3779B1u >> 16; }

// The slot of the second syllable in the hash table of the first one's
// root, looked for from its slot at on, or the empty slot where it would
// go.
inline Pair& pairslotfrom(const Root& root, std::uint32_t at, std::uint32_t second) {
    Pair* table = dictionary.pairs.data() + root.table;
    while (table[at].second != 0 && table[at].second != second + 1) at = (at + 1) & root.mask;
    return table[at];
}
inline Pair& pairslot(const Root& root, std::uint32_t second) { return pairslotfrom(root, pairhash(second) & root.mask, second); }

// Reads a pending pair's lines into its range, key and signature; gives
// false, and leaves its slot to be passed over, where none of them counts.
bool makepair(Pair& pair);
// Reads a pending root's key and range of the syllable alone, and whether
// any key begins with it.
void makeroot(std::uint32_t syllable);

// Forgets what the queries keep of the index before: the key last found
// and the word lists made.
void forgetqueries();

}  // namespace wordindex
