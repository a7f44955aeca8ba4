// A table row for end-to-end tests: arguments and standard input in,
// standard output, standard error and exit status out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtarvik.h"

struct E2eCase {
    std::vector<std::string> args;
    std::string in;
    std::string out;
    std::string err;
    int status = 0;
};

inline void expectrun(const E2eCase& c) {
    RunResult r = runtarvik(c.args, c.in);
    std::string what;
    for (const auto& a : c.args) what += "[" + a + "] ";
    what += "stdin: " + c.in.substr(0, 60);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, c.err) << what;
    EXPECT_EQ(r.status, c.status) << what;
}

inline void expectruns(const std::vector<E2eCase>& cases) {
    for (const auto& c : cases) expectrun(c);
}
