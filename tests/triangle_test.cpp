// Runs the built program through /bin/sh, so each case's arguments and
// redirections read as they would be typed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status;
};

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    }

    void TearDown() override
    {
        for (const char *file : {"/in", "/out", "/err"}) {
            std::remove((dir + file).c_str());
        }
        rmdir(dir.c_str());
    }

    // tail: arguments and redirections after the program's name;
    // stdout_to: where standard output goes, by default a file that is read back.
    Outcome run(const std::string &tail, std::string stdout_to = "")
    {
        if (stdout_to.empty()) {
            stdout_to = ">" + dir + "/out";
        }
        std::remove((dir + "/out").c_str());
        const std::string command =
            std::string(LETTER_TRIANGLE) + " " + tail + " " + stdout_to + " 2>" + dir + "/err";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status)) << command;
        return {read_file(dir + "/out"), read_file(dir + "/err"), WEXITSTATUS(status)};
    }

    std::string dir;
};

TEST_F(Triangle, ArgumentsAndInputChangeNothing)
{
    const std::string in = dir + "/in";
    const std::string tails[] = {"", "-h --version -n 5 extra", "< " + in, "x -- y < " + in};
    for (const std::string &tail : tails) {
        const Outcome r = run(tail);
        EXPECT_TRUE(is_triangle(r.out)) << "tail: " << tail;
        EXPECT_EQ(r.err, "") << "tail: " << tail;
        EXPECT_EQ(r.status, 0) << "tail: " << tail;
    }
}

// The seed is the clock's second: retry rather than sleep when a second
// boundary falls between the two runs.
TEST_F(Triangle, RunsInOneSecondAreIdentical)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const Outcome first = run("");
        const Outcome second = run("");
        if (std::time(nullptr) != before) {
            continue;
        }
        ASSERT_TRUE(is_triangle(first.out));
        EXPECT_EQ(first.out, second.out);
        return;
    }
    FAIL() << "every attempt straddled a second boundary";
}

TEST_F(Triangle, LostOutputFailsWithOneMessage)
{
    const struct {
        const char *stdout_to;
        int error;
    } cases[] = {
        {">/dev/full", ENOSPC},
        {">&-", EBADF},
    };
    for (const auto &c : cases) {
        const Outcome r = run("", c.stdout_to);
        EXPECT_EQ(r.status, 1) << c.stdout_to;
        EXPECT_EQ(r.err,
                  std::string("letter-triangle: write error: ") + std::strerror(c.error) + "\n")
            << c.stdout_to;
    }
}

} // namespace
