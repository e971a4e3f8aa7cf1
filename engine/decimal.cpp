/*
 * Writes a number as UTF-16 decimal text.
 */
#include "decimal.h"

#include <charconv>

std::u16string Decimal(int64_t n, int minDigits) {
    // The longest int64_t takes 20 characters, sign included, so the conversion always fits.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const auto length = static_cast<int>(end - digits);
    std::u16string text(length < minDigits ? minDigits - length : 0, u'0');
    text.append(digits, end);
    return text;
}
