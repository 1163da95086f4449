// Preloaded into the program by the end-to-end tests: the clock reads the
// second in FAKE_CLOCK_SECONDS, so a test can choose any second, 2038 and
// later among them. No header declares time() here, since on a 32-bit system
// with 64-bit time that name is redirected to another symbol.
// It also stands in for getenv, since the program reads no environment
// variable: a call is reported on standard error, which the test wants empty.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char **environ; // POSIX, in no C++ header

namespace {

// Read straight from environ, so that only the program's own getenv calls are
// reported.
char *environment_value(const char *name)
{
    const std::size_t length = std::strlen(name);
    for (char **entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') {
            return *entry + length + 1;
        }
    }
    return nullptr;
}

long long fake_seconds()
{
    const char *text = environment_value("FAKE_CLOCK_SECONDS");
    return text == nullptr ? 0 : std::strtoll(text, nullptr, 10);
}

} // namespace

extern "C" char *getenv(const char *name)
{
    std::fprintf(stderr, "fake_clock: the program called getenv(\"%s\")\n", name);
    return environment_value(name);
}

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
