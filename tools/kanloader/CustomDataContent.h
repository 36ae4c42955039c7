// What a custom-data image holds and what the module has installed, told
// apart by kind and words, so that a download can say what it would remove.
#pragma once

#include "LoaderImage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kanloader {

// A sound table ('S') or a grammar ('G'), as the loader's `C` reports it.
struct ContentEntry {
    char tag = 0;
    int flags = 0;             // grammars: 2 trigger, 1 command
    int count = 0;             // sounds or words
    std::uint16_t digest = 0;  // grammars: CRC-16 of flags, word count and words
    std::string label;         // the table's name, or a grammar's first word
};

// Size of one `C` answer after its ACK: the entry, then its CRC-16.
inline constexpr std::size_t kContentEntrySize = 38;

// Entries of a `C` answer (without its CRC); nullopt for an empty slot (tag 0)
// or one that does not read.
std::optional<ContentEntry> ParseContentEntry(const std::vector<std::uint8_t>& bytes);

// The sound table and grammars of a custom-data image; nullopt when the bytes
// hold no image this tool can read (the loader judges those at `G`).
std::optional<std::vector<ContentEntry>> ImageContent(const LoaderImage& image);

// The digest of a grammar with these flags and words.
std::uint16_t GrammarDigest(int flags, const std::vector<std::string>& words);

// What the module holds (`installed`, in `C` order) that the image lacks: the
// sound table when the image has none, and every grammar that the image does
// not hold with the same kind and words. One line each, for the user.
std::vector<std::string> Removals(const std::vector<ContentEntry>& installed,
                                  const std::vector<ContentEntry>& image);

}  // namespace kanloader
