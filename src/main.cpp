#include "letter_draw.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <stdio.h> // flockfile, putc_unlocked: POSIX, not in <cstdio>

namespace {

constexpr int line_count = 1000;

// Called when an output call fails: keeps errno of the first, since the calls
// after it may succeed, or fail only in its wake. Cold, so that the line loop
// pays for no more than the checks.
[[gnu::cold]] void keep_first_error(int &first_error)
{
    if (first_error == 0) {
        first_error = errno;
    }
}

// The exit status: 0 only if all the output got out. The stream's error flag
// remembers a write that failed even when later ones succeeded; fclose writes
// what is still buffered and reports errors some filesystems give only at close.
int close_stdout(int first_error)
{
    const bool failed_before = std::ferror(stdout) != 0 || first_error != 0;
    errno = 0;
    const bool close_failed = std::fclose(stdout) != 0;
    if (!failed_before && !close_failed) {
        return 0;
    }
    // A failed close gives its own reason; else the first failed write's.
    const int reason = close_failed && errno != 0 ? errno : first_error;
    if (reason != 0) {
        std::fprintf(stderr, "letter-triangle: write error: %s\n", std::strerror(reason));
    } else {
        std::fputs("letter-triangle: write error\n", stderr);
    }
    return 1;
}

} // namespace

int main()
{
    char line[line_count + 1];
    std::memset(line, 0, sizeof line);
    seed_letters(std::time(nullptr));

    int first_error = 0;
    // One lock for the whole run instead of one per call.
    flockfile(stdout);
    for (int i = 0; i < line_count; ++i) {
        line[i] = draw_letter();
        const std::size_t length = static_cast<std::size_t>(i) + 1;
        if (std::fwrite(line, 1, length, stdout) != length) {
            keep_first_error(first_error);
        }
        // Its own call: on a terminal the newline writes the line, and putc
        // gives that write's errno, which an fwrite holding it may not.
        if (putc_unlocked('\n', stdout) == EOF) {
            keep_first_error(first_error);
        }
    }
    funlockfile(stdout);
    if (std::puts("") == EOF) {
        keep_first_error(first_error);
    }

    return close_stdout(first_error);
}
