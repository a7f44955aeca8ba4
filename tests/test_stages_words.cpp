// The word stage in-process: the words of a line's runs, each at its own
// pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground/settings.h"
#include "hangul/line.h"
#include "hanja/words.h"
#include "owndictionary.h"
#include "roman/scanner.h"
#include "stages/wordstage.h"

namespace {

struct WordStage : testing::Test, OwnDictionary {
    Line line;
    void SetUp() override {
        Settings = SettingsRecord{};
        Settings.capon = 1;
        Settings.words = 1;
        Settings.utf8 = 1;
        cutprepare();
        load("한국:韓國:\n한국어:韓國語:\n국어:國語:\n가나:家那:\n");
    }
    // The line's word lines: each its first piece, its syllables and its words.
    std::string words(const std::string& text) {
        cutline(line, text.c_str(), static_cast<int>(text.size()));
        findwords(line);
        std::string out;
        for (int w = 0; w < line.words; ++w) {
            const WordLine& word = line.word[w];
            out += std::to_string(word.first) + "+" + std::to_string(word.syllables) + " " +
                   std::string(wordsof(word.key)) + ";";
        }
        return out;
    }
};

// A run's longest keys from each syllable that no word took, at its own
// pieces wherever it stands, again and again: the same run elsewhere in the
// line and in the next, runs that differ in a syllable, long runs.
TEST_F(WordStage, EachRunsWordsAtItsOwnPieces) {
    struct Case {
        const char* text;
        const char* words;
    } cases[] = {
        {"han-kuk-eo", "0+3 韓國語;"},
        {"han-kuk-eo han-kuk-eo", "0+3 韓國語;4+3 韓國語;"},
        {"ka han-kuk-eo", "2+3 韓國語;"},
        {"han-kuk-eo-ka-na", "0+3 韓國語;3+2 家那;"},
        {"han-kuk-eo-ka-na han-kuk-eo-ka", "0+3 韓國語;3+2 家那;6+3 韓國語;"},
        {"ka-na ka-kuk-eo", "0+2 家那;4+2 國語;"},
        {"ka-kuk-eo", "1+2 國語;"},
        {"han-kuk-ka-na-ka-na-ka-na-han-kuk", "0+2 韓國;2+2 家那;4+2 家那;6+2 家那;8+2 韓國;"},
        {"ka-na-ka-na-ka-na-ka-na", "0+2 家那;2+2 家那;4+2 家那;6+2 家那;"},
        {"ka-na-ka-na-ka-na-ka-na", "0+2 家那;2+2 家那;4+2 家那;6+2 家那;"},
        {"han-kuk-eo", "0+3 韓國語;"},
    };
    for (const Case& c : cases) EXPECT_EQ(words(c.text), c.words) << c.text;
}

// A line read under one dictionary and then under the next has the next
// one's words.
TEST_F(WordStage, AfterALoadTheNewDictionarysWords) {
    EXPECT_EQ(words("han-kuk-eo"), "0+3 韓國語;");
    load("한국:漢局:\n");
    EXPECT_EQ(words("han-kuk-eo"), "0+2 漢局;");
    load("국어:國語:\n");
    EXPECT_EQ(words("han-kuk-eo"), "1+2 國語;");
}

}  // namespace
