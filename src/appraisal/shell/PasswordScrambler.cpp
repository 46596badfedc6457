/*
 * Moves each ASCII digit or letter within its own range by a value from a multiply-add generator
 * and leaves every other character alone; the seed advances only for characters that fall in a
 * range.
 */
#include "appraisal/shell/PasswordScrambler.h"

namespace {

struct CharacterRange {
    char16_t first;
    int size;
};

constexpr CharacterRange kRanges[] = {{u'0', 10}, {u'A', 26}, {u'a', 26}};

const CharacterRange* rangeOf(char16_t c)
{
    for (const CharacterRange& range : kRanges) {
        if (c >= range.first && c < range.first + range.size)
            return &range;
    }
    return nullptr;
}

int nextValue(qint32& seed)
{
    const quint32 advanced = static_cast<quint32>(seed) * 1103515245U + 12345U;
    seed = static_cast<qint32>(advanced);
    return static_cast<int>((advanced >> 16) & 0x7FFFU);
}

}  // namespace

void ScramblePassword(QString& text, qint32& seed)
{
    for (QChar& character : text) {
        const CharacterRange* range = rangeOf(character.unicode());
        if (range == nullptr)
            continue;
        const int index = character.unicode() - range->first;
        // With value 7 and 'c' (index 2): (7-2)%26 = 5 gives 'f'. With value 0 and 'z': -25%26 is
        // -25, plus 26 gives 1, so 'b'.
        const int mapped = ((nextValue(seed) - index) % range->size + range->size) % range->size;
        character = QChar(static_cast<char16_t>(range->first + mapped));
    }
}
