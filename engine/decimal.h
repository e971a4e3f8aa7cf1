#pragma once

#include <cstdint>
#include <string>

// n in decimal, no leading zeros; at least minDigits digits, padded with zeros.
std::u16string Decimal(int64_t n, int minDigits = 1);
