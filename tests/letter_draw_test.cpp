// Unit tests of the letter draw, calling its functions directly: the letter
// for each draw, at the quarters' boundaries and over the whole range; the
// reduction of a wider generator's draws to fifteen bits; and the seeding,
// one sequence per second, known whole on glibc.
#include "letter_draw.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ctime>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(LetterForDraw, QuarterBoundaries)
{
    const struct {
        int draw;
        char letter;
    } cases[] = {
        {0, 'X'},     {8191, 'X'},  {8192, 'Y'},  {16383, 'Y'},
        {16384, 'Z'}, {24575, 'Z'}, {24576, 'U'}, {32767, 'U'},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(letter_for_draw(c.draw), c.letter) << "draw " << c.draw;
    }
}

TEST(LetterForDraw, WholeRangeGivesEachLetterAQuarter)
{
    std::map<char, int> counts;
    for (int draw = 0; draw <= draw_max; ++draw) {
        ++counts[letter_for_draw(draw)];
    }
    const std::map<char, int> quarters = {{'X', 8192}, {'Y', 8192}, {'Z', 8192}, {'U', 8192}};
    EXPECT_EQ(counts, quarters);
}

// Every generator value is tried, so each result's count is exact.
TEST(FifteenBitDraw, SpreadsEvenlyOverSmallRanges)
{
    for (const int generator_max : {32767, 65535, (1 << 20) - 1}) {
        std::vector<int> counts(draw_max + 1);
        for (int draw = 0; draw <= generator_max; ++draw) {
            const int reduced = fifteen_bit_draw(draw, generator_max);
            ASSERT_GE(reduced, 0) << "max " << generator_max << " draw " << draw;
            ASSERT_LE(reduced, draw_max) << "max " << generator_max << " draw " << draw;
            ++counts[static_cast<std::size_t>(reduced)];
        }
        const int expected = (generator_max + 1) / (draw_max + 1);
        for (int value = 0; value <= draw_max; ++value) {
            ASSERT_EQ(counts[static_cast<std::size_t>(value)], expected)
                << "max " << generator_max << " value " << value;
        }
    }
}

TEST(FifteenBitDraw, RandMaxOf15BitsIsUnchanged)
{
    for (int draw = 0; draw <= draw_max; ++draw) {
        ASSERT_EQ(fifteen_bit_draw(draw, 32767), draw);
    }
}

// Too wide to try every value: check that each result owns exactly its own
// block of 65536 consecutive draws, and that the blocks run in order.
TEST(FifteenBitDraw, SpreadsEvenlyOver31Bits)
{
    const int generator_max = 2147483647;
    const int block = 65536;
    int previous = -1;
    for (int value = 0; value <= draw_max; ++value) {
        const int first = value * block;
        const int last = first + (block - 1);
        ASSERT_EQ(fifteen_bit_draw(first, generator_max), value);
        ASSERT_EQ(fifteen_bit_draw(first + block / 2, generator_max), value);
        ASSERT_EQ(fifteen_bit_draw(last, generator_max), value);
        if (value > 0) {
            ASSERT_EQ(fifteen_bit_draw(first - 1, generator_max), previous);
        }
        previous = value;
    }
}

std::string letters_after_seed(std::time_t seed, int count)
{
    seed_letters(seed);
    std::string letters;
    for (int i = 0; i < count; ++i) {
        letters += draw_letter();
    }
    return letters;
}

TEST(DrawLetter, SameSeedGivesSameLetters)
{
    const std::string first = letters_after_seed(1700000000, 2000);
    EXPECT_EQ(letters_after_seed(1700000000, 2000), first);
    EXPECT_EQ(first.find_first_not_of("XYZU"), std::string::npos);
    // Every letter turns up in a sequence this long.
    for (const char letter : std::string("XYZU")) {
        EXPECT_NE(first.find(letter), std::string::npos) << letter;
    }
}

// Each second is its own seed: a coarser clock, a narrower seed or a fixed one
// makes some of these pairs repeat. Forty letters agree by chance once in 4^40.
TEST(SeedLetters, DistinctSecondsGiveDistinctLetters)
{
    const struct {
        long long first;
        long long second;
    } cases[] = {
        {1700000000, 1700000001}, // consecutive
        {1700000000, 1700000060}, // a minute apart
        {1700000000, 1700065536}, // equal in their low 16 bits
        {2147483647, 2147483648}, // either side of 2^31
        {2147483648, 4294967295}, // past 2^31, and the last 32-bit second
        {1, 4294967295},
    };
    for (const auto &c : cases) {
        EXPECT_NE(letters_after_seed(static_cast<std::time_t>(c.first), 40),
                  letters_after_seed(static_cast<std::time_t>(c.second), 40))
            << c.first << " and " << c.second;
    }
}

// Which triangle a second prints is the C library's generator's. On glibc it is
// the same on every system and architecture, and users may rely on it: a change
// here is a change they see.
TEST(SeedLetters, KnownLettersOnGlibc)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the known letters are glibc's; this C library has its own generator";
#endif
    const struct {
        long long seconds;
        const char *letters;
    } cases[] = {
        {1, "UYUUUXYUYZYZYZUUZZXZXXXUXYXXUXZUZYZZYUYUZUYUYYUU"},
        {1700000000, "XYXYZYYUYYUUYYYZZYZXZYYUXZXXUXYXYYYXZUUXYUUZYXYU"},
        {4294967295, "XZXZXZZXXUYYZUYUUZZUYZZZZUXZUXZUZUZZZXUUXYXZXZZU"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(letters_after_seed(static_cast<std::time_t>(c.seconds), 48), c.letters)
            << "second " << c.seconds;
    }
}

} // namespace
