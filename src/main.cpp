#include "letter_draw.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <stdio.h> // flockfile, putc_unlocked: POSIX, not in <cstdio>

namespace {

constexpr int line_count = 1000;

// The exit status: 0 only if all the output got out. The stream's error flag
// remembers a write that failed even when later ones succeeded; fclose writes
// what is still buffered and reports errors some filesystems give only at close.
int close_stdout()
{
    const bool failed_before = std::ferror(stdout) != 0;
    errno = 0;
    const bool close_failed = std::fclose(stdout) != 0;
    if (!failed_before && !close_failed) {
        return 0;
    }
    if (close_failed && errno != 0) {
        std::fprintf(stderr, "letter-triangle: write error: %s\n", std::strerror(errno));
    } else {
        // Only the flag knows of the failure; errno may be long stale.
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

    // One lock for the whole run instead of one per call.
    flockfile(stdout);
    for (int i = 0; i < line_count; ++i) {
        line[i] = draw_letter();
        std::fwrite(line, 1, static_cast<std::size_t>(i) + 1, stdout);
        putc_unlocked('\n', stdout);
    }
    funlockfile(stdout);
    std::puts("");

    return close_stdout();
}
