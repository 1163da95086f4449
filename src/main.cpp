#include "letter_draw.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int line_count = 1000;

// The stream keeps its error flag, so one check after the last flush catches
// any write that failed on the way.
int output_status()
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr, "letter-triangle: write error: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main()
{
    char line[line_count + 1];
    std::memset(line, 0, sizeof line);
    seed_letters(std::time(nullptr));

    for (int i = 0; i < line_count; ++i) {
        line[i] = draw_letter();
        std::printf("%s\n", line);
    }
    std::puts("");

    return output_status();
}
