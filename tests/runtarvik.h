// Runs the built tarvik binary with arguments and standard input, and
// collects standard output, standard error and the exit status.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <string>
#include <vector>

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

// In the child: tarvik with the arguments, in place of the process.
[[noreturn]] inline void exectarvik(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(TARVIK_BINARY));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TARVIK_BINARY, argv.data());
    _exit(127);
}

// stdinpath, when given, is opened as standard input instead of the pipe
// (a directory, say); stdoutpath likewise for standard output (/dev/full).
inline RunResult runtarvik(const std::vector<std::string>& args, const std::string& input,
                           const char* stdinpath = nullptr, const char* stdoutpath = nullptr) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) return {};
    pid_t pid = fork();
    if (pid == 0) {
        if (stdinpath) {
            int fd = open(stdinpath, O_RDONLY);
            dup2(fd, 0);
        } else {
            dup2(in[0], 0);
        }
        if (stdoutpath) {
            int fd = open(stdoutpath, O_WRONLY);
            dup2(fd, 1);
        } else {
            dup2(out[1], 1);
        }
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        exectarvik(args);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    RunResult r;
    std::size_t written = 0;
    int infd = in[1];
    if (input.empty()) {
        close(infd);
        infd = -1;
    }
    std::signal(SIGPIPE, SIG_IGN);
    bool outopen = true, erropen = true;
    char buf[65536];
    while (outopen || erropen) {
        pollfd fds[3];
        int n = 0;
        if (outopen) fds[n++] = {out[0], POLLIN, 0};
        if (erropen) fds[n++] = {err[0], POLLIN, 0};
        if (infd >= 0) fds[n++] = {infd, POLLOUT, 0};
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == infd) {
                // POLLOUT promises room for PIPE_BUF bytes: a larger write
                // could block while the child waits for us to read.
                std::size_t chunk = std::min<std::size_t>(input.size() - written, PIPE_BUF);
                ssize_t w = write(infd, input.data() + written, chunk);
                if (w > 0) written += static_cast<std::size_t>(w);
                if (w < 0 || written == input.size()) {
                    close(infd);
                    infd = -1;
                }
                continue;
            }
            ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got <= 0) {
                close(fds[i].fd);
                (fds[i].fd == out[0] ? outopen : erropen) = false;
            } else {
                (fds[i].fd == out[0] ? r.out : r.err).append(buf, static_cast<std::size_t>(got));
            }
        }
    }
    if (infd >= 0) close(infd);
    int ws = 0;
    waitpid(pid, &ws, 0);
    r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    return r;
}

// Runs tarvik with its standard input written in chunks, a pause after
// each, so that each chunk reaches it in a read of its own.  For small
// outputs only: they are read once the input is closed.
inline RunResult runtarvikchunks(const std::vector<std::string>& args, const std::vector<std::string>& chunks) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        exectarvik(args);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::string& chunk : chunks) {
        if (write(in[1], chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) break;
        usleep(100000);
    }
    close(in[1]);
    RunResult r;
    char buf[4096];
    for (int fd : {out[0], err[0]}) {
        ssize_t got;
        while ((got = read(fd, buf, sizeof buf)) > 0) (fd == out[0] ? r.out : r.err).append(buf, static_cast<std::size_t>(got));
        close(fd);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    return r;
}
