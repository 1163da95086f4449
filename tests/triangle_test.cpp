// End-to-end tests of the built program: the triangle's shape, the triangle
// of the second it runs in and, on glibc, known ones before and past 2038,
// and its exit status and message where output is lost, a reader leaves
// early or a file-size limit is reached.
// Runs the built program through sh, the first on PATH, so each case reads as
// it would be typed. The program's path and the scratch folder reach the shell
// as the variables PROGRAM and DIR, always quoted, so a path with a space works.
// Every case is bounded: `timeout` ends it whole, and `ulimit -f` stops a
// program that writes without end, so a broken build fails its test instead
// of outliving it or filling the disk.
#include "letter_draw.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char **environ; // POSIX, in no C++ header

namespace {

// Starts the program in a shell command, through the emulator of a cross build.
const std::string program = std::string(EMULATOR) + R"("$PROGRAM")";

struct Outcome {
    std::string out;
    std::string err;
    int status; // as from wait
};

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exited_with(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// What run_bounded returns for a command it could not run or wait for: to
// wait's macros neither an exit nor a signal, so no check takes it for success.
constexpr int not_run = -1;

// Runs a shell command, killed whole after 10 seconds, with every file it
// writes capped at 4000 blocks of 512 bytes: 2 MB, four triangles. SIGPIPE
// starts at its default, as from a plain shell, even where whoever started the
// tests ignores it: a shell cannot undo an ignored signal it inherits.
int run_bounded(const std::string &command)
{
    const std::string bounded = "ulimit -f 4000; " + command;
    const char *argv[] = {"timeout", "-k", "5", "10", "sh", "-c", bounded.c_str(), nullptr};
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // posix_spawn's argv is not const for C's sake; it does not write to it.
    const int spawn_error =
        posix_spawnp(&pid, "timeout", nullptr, &attributes, const_cast<char **>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawn_error != 0) {
        ADD_FAILURE() << "cannot start timeout: " << std::strerror(spawn_error);
        return not_run;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR) {
            ADD_FAILURE() << "cannot wait for timeout: " << std::strerror(errno);
            return not_run;
        }
    }
    return status;
}

// What the program must print when started in the second `seconds`.
std::string triangle_for_second(std::time_t seconds)
{
    seed_letters(seconds);
    std::string out;
    std::string line;
    for (int n = 1; n <= 1000; ++n) {
        line += draw_letter();
        out += line + '\n';
    }
    return out + '\n';
}

// FNV-1a of 64 bits, in hex: short enough to pin a whole triangle in a table.
std::string digest(const std::string &bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash = (hash ^ std::uint64_t{static_cast<unsigned char>(byte)}) * 1099511628211ULL;
    }
    std::ostringstream hex;
    hex << std::hex << std::setw(16) << std::setfill('0') << hash;
    return hex.str();
}

// The shape alone, checked without the letter draw.
::testing::AssertionResult is_triangle(const std::string &out)
{
    if (out.size() != 501501) {
        return ::testing::AssertionFailure() << out.size() << " bytes, not 501501";
    }
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);) {
        lines.push_back(text);
    }
    if (lines.size() != 1001 || out.back() != '\n') {
        return ::testing::AssertionFailure() << lines.size() << " lines, not 1001";
    }
    for (std::size_t n = 1; n <= 1000; ++n) {
        const std::string &text = lines[n - 1];
        if (text.size() != n) {
            return ::testing::AssertionFailure()
                   << "line " << n << " holds " << text.size() << " bytes";
        }
        if (text.find_first_not_of("XYZU") != std::string::npos) {
            return ::testing::AssertionFailure() << "line " << n << " holds a byte not of XYZU";
        }
        if (n > 1 && text.compare(0, n - 1, lines[n - 2]) != 0) {
            return ::testing::AssertionFailure()
                   << "line " << n << " does not extend line " << n - 1;
        }
    }
    if (!lines[1000].empty()) {
        return ::testing::AssertionFailure() << "last line is not empty";
    }
    return ::testing::AssertionSuccess();
}

class Triangle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Under TMPDIR when it is set.
        std::string name = std::filesystem::temp_directory_path() / "letter-triangle-test.XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr) << name << ": " << std::strerror(errno);
        dir = name;
        std::ofstream(dir + "/in") << "some input\nthe program must not read\n";
        setenv("PROGRAM", LETTER_TRIANGLE, 1);
        setenv("DIR", dir.c_str(), 1);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Runs a shell command that writes "$DIR/out" and "$DIR/err".
    Outcome run(const std::string &command)
    {
        std::remove((dir + "/out").c_str());
        std::remove((dir + "/err").c_str());
        const int status = run_bounded(command);
        return {read_file(dir + "/out"), read_file(dir + "/err"), status};
    }

    std::string dir;
};

// Each run must print exactly the triangle of a second it ran within, read
// before and after it: this catches a fixed seed, a clock read in coarser
// units, and output that depends on the arguments or the input, however long
// a run takes on a loaded machine. Input, from a file or a pipe, is left
// unread: cat, reading on after the program, finds all of it.
TEST_F(Triangle, PrintsTheTriangleOfTheSecondItRunsIn)
{
    enum class Input { none, file, pipe };
    const struct {
        std::string args;
        Input input;
    } cases[] = {
        {"", Input::none},
        // Whatever comes first, an option's look or a count's.
        {" -h --version -n 5 extra", Input::none},
        {" --version", Input::none},
        {" --help", Input::none},
        {" 5", Input::none},
        {" -n 5", Input::none},
        {" " + std::string(4096, 'a'), Input::none},
        {"", Input::file},
        {" x -- y", Input::pipe},
    };
    for (const auto &c : cases) {
        std::string command = program + c.args + R"( >"$DIR/out" 2>"$DIR/err")";
        if (c.input != Input::none) {
            std::remove((dir + "/rest").c_str()); // no row finds another's
            command = "{ " + command + R"( && cat >"$DIR/rest"; })";
            command = c.input == Input::file ? command + R"( <"$DIR/in")"
                                             : R"(cat "$DIR/in" | )" + command;
        }
        const std::time_t first = std::time(nullptr);
        const Outcome r = run(command);
        const std::time_t last = std::time(nullptr);
        EXPECT_TRUE(is_triangle(r.out)) << command;
        bool of_its_second = false;
        for (std::time_t second = first; second <= last && !of_its_second; ++second) {
            of_its_second = r.out == triangle_for_second(second);
        }
        EXPECT_TRUE(of_its_second)
            << command << ": not the triangle of a second in " << first << ".." << last;
        EXPECT_EQ(r.err, "") << command;
        EXPECT_TRUE(exited_with(r.status, 0)) << command;
        if (c.input != Input::none) {
            EXPECT_EQ(read_file(dir + "/rest"), read_file(dir + "/in")) << command;
        }
    }
}

// Seconds chosen by a preloaded clock, on both sides of 2^31 (where a 32-bit
// time_t ends, in 2038) and past 2^32: each prints its own second's triangle,
// whatever the time zone, far east of UTC or far west.
// With glibc that triangle is known whole, the same on every architecture: a
// fault that the program and the letter draw share cannot hide from it.
TEST_F(Triangle, PrintsItsOwnTriangleInSecondsBeforeAndPast2038)
{
    // The library is preloaded by a path relative to its own folder, the
    // current one: LD_PRELOAD splits a path at spaces and colons, and
    // QEMU_SET_ENV, which hands it to the emulated program instead of the
    // emulator, at commas.
    std::string preload = R"(LD_PRELOAD="./$FAKE_CLOCK_NAME")";
    if (std::strstr(EMULATOR, "qemu-") != nullptr) {
        preload = R"(QEMU_SET_ENV="LD_PRELOAD=./$FAKE_CLOCK_NAME")";
    } else if (std::strlen(EMULATOR) > 0) {
        GTEST_SKIP() << "no known way to pass LD_PRELOAD through the emulator " << EMULATOR;
    }
    setenv("FAKE_CLOCK_NAME", FAKE_CLOCK_NAME, 1);
    setenv("FAKE_CLOCK_DIR", FAKE_CLOCK_DIR, 1);
    // Under AddressSanitizer a preloaded library would otherwise stop the run.
    const std::string env =
        R"(cd "$FAKE_CLOCK_DIR" && env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" )" +
        preload + R"( FAKE_CLOCK_SECONDS="$SECONDS_NOW" )";

#ifdef __GLIBC__
    const bool known_generator = true;
#else
    const bool known_generator = false; // another C library has its own generator
#endif
    const struct {
        long long second;
        const char *glibc_digest; // of the whole output
        const char *tz = "";      // the program's TZ, where not empty
    } cases[] = {
        {1700000000, "d79b9fb720ea87d2"},           {1700000001, "35e01fed52593b93", "UTC-14"},
        {1700000002, "34bd35c7c0cfac40", "UTC+12"}, {2147483646, "779370b6fa9d2b03"},
        {2147483647, "fb646ad3a55c3e7b"},           {2147483648, "c6d00e1282889edc"},
        {2147483649, "70c829e4a6e70dc3"},           {4294967301, "352721df3dc2a62f"},
        {4294967302, "287d5e60b724793a"},
    };
    std::string previous;
    for (const auto &c : cases) {
        setenv("SECONDS_NOW", std::to_string(c.second).c_str(), 1);
        const std::string tz = *c.tz == '\0' ? "" : std::string("TZ=") + c.tz + " ";
        const Outcome r = run(env + tz + program + R"( >"$DIR/out" 2>"$DIR/err")");
        EXPECT_TRUE(exited_with(r.status, 0)) << c.second;
        EXPECT_EQ(r.err, "") << c.second;
        EXPECT_TRUE(r.out == triangle_for_second(static_cast<std::time_t>(c.second)))
            << "second " << c.second << ": not its triangle";
        if (known_generator) {
            EXPECT_EQ(digest(r.out), c.glibc_digest) << "second " << c.second;
        }
        EXPECT_TRUE(r.out != previous)
            << "second " << c.second << ": the same as the second before";
        previous = r.out;
    }
}

// A closed standard output, and a full disk where the system has /dev/full.
struct LostOutput {
    const char *name;
    const char *redirection;
    int error;
    const char *needs; // a file the case cannot run without
};

// Names the case where gtest would show its bytes.
void PrintTo(const LostOutput &c, std::ostream *out)
{
    *out << c.name;
}

class LostOutputTest : public Triangle, public ::testing::WithParamInterface<LostOutput> {};

TEST_P(LostOutputTest, FailsWithOneMessage)
{
    const LostOutput &c = GetParam();
    if (c.needs != nullptr && access(c.needs, F_OK) != 0) {
        GTEST_SKIP() << "no " << c.needs << " here";
    }
    const Outcome r = run(program + " " + c.redirection + R"( 2>"$DIR/err")");
    EXPECT_TRUE(exited_with(r.status, 1)) << c.redirection;
    EXPECT_EQ(r.err, std::string("letter-triangle: write error: ") + std::strerror(c.error) + "\n")
        << c.redirection;
}

INSTANTIATE_TEST_SUITE_P(Triangle, LostOutputTest,
                         ::testing::Values(LostOutput{"FullDisk", ">/dev/full", ENOSPC,
                                                      "/dev/full"},
                                           LostOutput{"ClosedOutput", ">&-", EBADF, nullptr}),
                         [](const auto &instance) { return std::string(instance.param.name); });

// Faults no redirection can make, injected into the program's own system calls
// on its output file by strace.
TEST_F(Triangle, FailedWritesAndCloseFailWithOneMessage)
{
    if (run_bounded("strace -f -qq -o /dev/null true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace is missing or may not trace here";
    }
    // LeakSanitizer cannot run under ptrace; it is off for the traced program.
    // Its output, where the faults are injected, is OUT: a file, or a terminal.
    setenv("OUT", (dir + "/out").c_str(), 1);
    const std::string traced =
        R"( env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" )" + program +
        R"( >"$OUT" 2>"$DIR/err")";
    const std::string trace = R"(strace -f -qq -o /dev/null -P "$OUT" )";

    // Runs the command on a terminal of script's, by the path in SHELL, where
    // output is buffered by line. Its input is /dev/null whatever the tests
    // were given: were it closed, script would open its terminal there and
    // feed the output back in.
    const auto on_terminal = [](const std::string &command) {
        setenv("ON_TERMINAL", ("OUT=$(tty); " + command).c_str(), 1);
        return std::string(
            R"sh(SHELL="$(command -v sh)" script -qec "$ON_TERMINAL" /dev/null </dev/null >/dev/null)sh");
    };

    // The faults that fail the last write of a whole run, to a file or to a
    // terminal, counted in a run of its own. glibc's stdio writes with write,
    // others' (musl's) with writev: both count, and since strace counts each
    // system call on its own, each gets its last one.
    const auto last_write = [&](bool terminal) {
        const std::string count =
            R"(strace -f -qq -o "$DIR/trace" -P "$OUT" -e trace=write,writev)" + traced;
        const Outcome counted = run(terminal ? on_terminal(count) : count);
        EXPECT_TRUE(exited_with(counted.status, 0)) << counted.err;
        std::istringstream trace_lines(read_file(dir + "/trace"));
        int writes = 0;
        int writevs = 0;
        for (std::string text; std::getline(trace_lines, text);) {
            if (text.find("writev(") != std::string::npos) {
                ++writevs;
            } else if (text.find("write(") != std::string::npos) {
                ++writes;
            }
        }
        EXPECT_GE(writes + writevs, 3) << (terminal ? "on a terminal" : "");
        std::string inject = "-e trace=write,writev";
        for (const auto &[call, n] : {std::pair{"write", writes}, std::pair{"writev", writevs}}) {
            if (n > 0) {
                inject +=
                    std::string(" -e inject=") + call + ":error=EDQUOT:when=" + std::to_string(n);
            }
        }
        return inject;
    };

    // Where no pseudo-terminal can be had, as in a bare chroot, the cases on
    // a terminal are left out and the test is reported skipped once the
    // others have run.
    const bool terminal = exited_with(run_bounded(on_terminal("test -t 1")), 0);
    const auto reason = [](int error) {
        return std::string("letter-triangle: write error: ") + std::strerror(error) + "\n";
    };
    const struct {
        std::string inject;
        std::string message;
        bool on_terminal = false;
    } cases[] = {
        // A write fails in mid-run, the later writes and the close succeed.
        {"-e trace=write,writev -e inject=write,writev:error=EIO:when=2", reason(EIO)},
        {last_write(false), reason(EDQUOT)},
        {"-e trace=close -e inject=close:error=EIO", reason(EIO)},
        // Both fail: the close's reason is the one given.
        {"-e trace=write,writev,close -e inject=write,writev:error=EIO:when=2 "
         "-e inject=close:error=EDQUOT",
         reason(EDQUOT)},
        // A terminal's output is buffered by line, so the newline's putc is
        // the call that writes the line, and the one that fails.
        {"-e trace=write,writev -e inject=write,writev:error=EIO:when=2", reason(EIO), true},
        // The last, the closing empty line's, written by puts.
        {terminal ? last_write(true) : "", reason(EDQUOT), true},
    };
    for (const auto &c : cases) {
        if (c.on_terminal && !terminal) {
            continue;
        }
        const std::string command = trace + c.inject + traced;
        const Outcome r = run(c.on_terminal ? on_terminal(command) : command);
        const char *const where = c.on_terminal ? " on a terminal" : "";
        EXPECT_TRUE(exited_with(r.status, 1)) << c.inject << where;
        EXPECT_EQ(r.err, c.message) << c.inject << where;
    }
    if (!terminal) {
        GTEST_SKIP() << "no pseudo-terminal here (script, of util-linux, made none): "
                        "the cases on a terminal did not run";
    }
}

// A reader that leaves early ends the run by the default SIGPIPE; where the
// caller ignores the signal, the failed write is reported like any other.
TEST_F(Triangle, ReaderLeavingEarly)
{
    const struct {
        const char *setup;
        int status; // as the shell reports it
        std::string message;
    } cases[] = {
        {"", 128 + SIGPIPE, ""},
        {"trap '' PIPE; ", 1,
         std::string("letter-triangle: write error: ") + std::strerror(EPIPE) + "\n"},
    };
    for (const auto &c : cases) {
        const Outcome r =
            run(std::string(c.setup) + "{ " + program +
                R"( 2>"$DIR/err"; echo $? >"$DIR/status"; } | head -c 1 >"$DIR/out")");
        EXPECT_TRUE(exited_with(r.status, 0)) << c.setup;
        EXPECT_EQ(read_file(dir + "/status"), std::to_string(c.status) + "\n") << c.setup;
        EXPECT_EQ(r.err, c.message) << c.setup;
        EXPECT_EQ(r.out.size(), 1U) << c.setup;
    }
}

// A file-size limit ends the run by SIGXFSZ, as for any writer; where the
// caller ignores the signal, the failed write is reported like any other. The
// shell names the signal, whose number differs between architectures, and
// says so on its own standard error, not the program's.
TEST_F(Triangle, FileSizeLimit)
{
    const struct {
        const char *setup;
        const char *status; // as the shell reports it: a signal's name, or the exit status
        std::string message;
    } cases[] = {
        {"", "XFSZ", ""},
        {"trap '' XFSZ; ", "1",
         std::string("letter-triangle: write error: ") + std::strerror(EFBIG) + "\n"},
    };
    for (const auto &c : cases) {
        const Outcome r =
            run(std::string(c.setup) + "ulimit -f 100; (exec " + program +
                R"( >"$DIR/out" 2>"$DIR/err"); s=$?; )"
                R"(if [ $s -gt 128 ]; then kill -l $s; else echo $s; fi >"$DIR/status")");
        EXPECT_TRUE(exited_with(r.status, 0)) << c.setup;
        EXPECT_EQ(read_file(dir + "/status"), std::string(c.status) + "\n") << c.setup;
        EXPECT_EQ(r.err, c.message) << c.setup;
        EXPECT_GT(r.out.size(), 0U) << c.setup;
        EXPECT_LT(r.out.size(), 501501U) << c.setup;
    }
}

} // namespace
