// Runs the built program through /bin/sh, so each case reads as it would be
// typed. The program's path and the scratch folder reach the shell as the
// variables PROGRAM and DIR, always quoted, so a path with a space works.
#include "letter_draw.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status; // as from wait
};

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool exited_with(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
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
        char name[] = "/tmp/letter-triangle-test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr) << std::strerror(errno);
        dir = name;
        std::ofstream(dir + "/in") << "some input\nthe program must not read\n";
        setenv("PROGRAM", LETTER_TRIANGLE, 1);
        setenv("DIR", dir.c_str(), 1);
    }

    void TearDown() override
    {
        for (const char *file : {"/in", "/out", "/err", "/status", "/trace"}) {
            std::remove((dir + file).c_str());
        }
        rmdir(dir.c_str());
    }

    // Runs a shell command that writes "$DIR/out" and "$DIR/err".
    Outcome run(const std::string &command)
    {
        std::remove((dir + "/out").c_str());
        std::remove((dir + "/err").c_str());
        const int status = std::system(command.c_str());
        return {read_file(dir + "/out"), read_file(dir + "/err"), status};
    }

    std::string dir;
};

// Every case runs within one second t and must print exactly the triangle of
// seed t: this catches a fixed seed, a coarser clock, and output that depends
// on the arguments or the input. A second boundary in between means retry.
TEST_F(Triangle, PrintsTheTriangleOfTheSecondItRunsIn)
{
    const char *const commands[] = {
        R"("$PROGRAM" >"$DIR/out" 2>"$DIR/err")",
        R"("$PROGRAM" -h --version -n 5 extra >"$DIR/out" 2>"$DIR/err")",
        R"("$PROGRAM" <"$DIR/in" >"$DIR/out" 2>"$DIR/err")",
        R"("$PROGRAM" x -- y <"$DIR/in" >"$DIR/out" 2>"$DIR/err")",
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        std::vector<Outcome> outcomes;
        for (const char *command : commands) {
            outcomes.push_back(run(command));
        }
        if (std::time(nullptr) != before) {
            continue;
        }
        const std::string expected = triangle_for_second(before);
        ASSERT_TRUE(is_triangle(expected));
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            EXPECT_TRUE(outcomes[i].out == expected) << commands[i] << ": not the triangle";
            EXPECT_EQ(outcomes[i].err, "") << commands[i];
            EXPECT_TRUE(exited_with(outcomes[i].status, 0)) << commands[i];
        }
        return;
    }
    FAIL() << "every attempt straddled a second boundary";
}

TEST_F(Triangle, LostOutputFailsWithOneMessage)
{
    const struct {
        const char *redirection;
        int error;
        const char *needs; // a file the case cannot run without
    } cases[] = {
        {">/dev/full", ENOSPC, "/dev/full"},
        {">&-", EBADF, nullptr},
    };
    for (const auto &c : cases) {
        struct stat st {};
        if (c.needs != nullptr && stat(c.needs, &st) != 0) {
            std::printf("skipped %s: no %s here\n", c.redirection, c.needs);
            continue;
        }
        const Outcome r = run(std::string(R"("$PROGRAM" )") + c.redirection + R"( 2>"$DIR/err")");
        EXPECT_TRUE(exited_with(r.status, 1)) << c.redirection;
        EXPECT_EQ(r.err,
                  std::string("letter-triangle: write error: ") + std::strerror(c.error) + "\n")
            << c.redirection;
    }
}

// Faults no redirection can make, injected into the program's own system calls
// on its output file by strace.
TEST_F(Triangle, FailedWritesAndCloseFailWithOneMessage)
{
    if (std::system("strace -f -qq -o /dev/null true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace is missing or may not trace here";
    }
    // LeakSanitizer cannot run under ptrace; it is off for the traced program.
    const std::string program =
        R"( env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")"
        R"( "$PROGRAM" >"$DIR/out" 2>"$DIR/err")";
    const std::string trace = R"(strace -f -qq -o /dev/null -P "$DIR/out" )";

    // How many writes a whole run makes, so that the last one can be failed.
    const Outcome counted =
        run(R"(strace -f -qq -o "$DIR/trace" -P "$DIR/out" -e trace=write)" + program);
    ASSERT_TRUE(exited_with(counted.status, 0)) << counted.err;
    std::istringstream trace_lines(read_file(dir + "/trace"));
    int writes = 0;
    for (std::string text; std::getline(trace_lines, text);) {
        writes += text.find("write(") != std::string::npos ? 1 : 0;
    }
    ASSERT_GE(writes, 3);

    const struct {
        std::string inject;
        std::string message;
    } cases[] = {
        // The error flag must remember it although later writes succeed.
        {"-e trace=write -e inject=write:error=EIO:when=2", "letter-triangle: write error\n"},
        {"-e trace=write -e inject=write:error=EDQUOT:when=" + std::to_string(writes),
         std::string("letter-triangle: write error: ") + std::strerror(EDQUOT) + "\n"},
        {"-e trace=close -e inject=close:error=EIO",
         std::string("letter-triangle: write error: ") + std::strerror(EIO) + "\n"},
    };
    for (const auto &c : cases) {
        const Outcome r = run(trace + c.inject + program);
        EXPECT_TRUE(exited_with(r.status, 1)) << c.inject;
        EXPECT_EQ(r.err, c.message) << c.inject;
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
            run(std::string(c.setup) + R"({ "$PROGRAM" 2>"$DIR/err"; echo $? >"$DIR/status"; })"
                                       R"( | head -c 1 >"$DIR/out")");
        EXPECT_TRUE(exited_with(r.status, 0)) << c.setup;
        EXPECT_EQ(read_file(dir + "/status"), std::to_string(c.status) + "\n") << c.setup;
        EXPECT_EQ(r.err, c.message) << c.setup;
        EXPECT_EQ(r.out.size(), 1U) << c.setup;
    }
}

} // namespace
