#include "letter_draw.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

constexpr char alphabet[] = "XYZU";
constexpr int last_index = sizeof alphabet - 2; // sizeof counts the closing zero

} // namespace

void seed_letters(std::time_t seconds)
{
    std::srand(static_cast<unsigned>(seconds));
}

char draw_letter()
{
    return letter_for_draw(fifteen_bit_draw(std::rand(), RAND_MAX));
}

int fifteen_bit_draw(int draw, int generator_max)
{
    // Keep the top fifteen bits: a wider generator's high bits are its best.
    return draw / (generator_max / (draw_max + 1) + 1);
}

char letter_for_draw(int draw)
{
    // The top draw scales to exactly 4.0, one past the last letter.
    const int index =
        static_cast<int>(static_cast<double>(draw) * (sizeof alphabet - 1) / draw_max);
    return alphabet[std::min(index, last_index)];
}
