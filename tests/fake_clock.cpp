// Preloaded into the program by the end-to-end tests: the clock reads the
// second in FAKE_CLOCK_SECONDS, so a test can choose any second, 2038 and
// later among them. No header declares time() here, since on a 32-bit system
// with 64-bit time that name is redirected to another symbol.
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

long long fake_seconds()
{
    const char *text = std::getenv("FAKE_CLOCK_SECONDS");
    return text == nullptr ? 0 : std::strtoll(text, nullptr, 10);
}

} // namespace

// What 32-bit glibc calls for time() when built with 64-bit time.
extern "C" long long __time64(long long *result)
{
    const long long seconds = fake_seconds();
    if (result != nullptr) {
        *result = seconds;
    }
    return seconds;
}

// time_t is long on Linux. Where that is 32 bits, a second past 2038 does not
// fit, and glibc's time() then fails with EOVERFLOW, as here.
extern "C" long time(long *result)
{
    const long long seconds = fake_seconds();
    if (seconds > LONG_MAX || seconds < LONG_MIN) {
        errno = EOVERFLOW;
        return -1;
    }
    if (result != nullptr) {
        *result = static_cast<long>(seconds);
    }
    return static_cast<long>(seconds);
}
