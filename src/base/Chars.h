// Character classes of the ASCII texts that the program reads: files, tool
// output and typed values, whatever the C locale of the moment says.
#pragma once

namespace parlix {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Spaces, tabs and line ends: what a line's blanks are.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace parlix
