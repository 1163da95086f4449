#ifndef LETTER_TRIANGLE_LETTER_DRAW_H
#define LETTER_TRIANGLE_LETTER_DRAW_H

#include <ctime>

// Largest value of a fifteen-bit draw: every draw lies in 0..draw_max.
constexpr int draw_max = 32767;

// Seeds the random source, before the first draw_letter; seeding again with
// the same seconds starts the same sequence again.
void seed_letters(std::time_t seconds);

// One letter of "XYZU", from one draw of the random source.
char draw_letter();

// Reduces a draw of a generator whose range is 0..generator_max to 0..draw_max.
// Each result is equally likely when generator_max + 1 is a power of two of at
// least 32768.
int fifteen_bit_draw(int draw, int generator_max);

// The letter for a fifteen-bit draw: each letter takes one quarter of the range.
char letter_for_draw(int draw);

#endif
