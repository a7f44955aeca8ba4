// Test helper for fixtures of the word index in-process: a dictionary of
// the test's own, written to a temporary file and loaded, the file removed
// when the next one is loaded or the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "hanja/words.h"

struct OwnDictionary {
    std::string path;
    void load(const std::string& text) {
        if (!path.empty()) unlink(path.c_str());
        char name[] = "/tmp/tarvik-words-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        path = name;
        ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(fd);
        const char* files[] = {path.c_str()};
        wordsload(files, 1);
    }
    ~OwnDictionary() {
        if (!path.empty()) unlink(path.c_str());
    }
};
