#include "CustomDataContent.h"

#include "LoaderLink.h"

#include <fmt/format.h>

#include <algorithm>

namespace kanloader {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr int kFirstCustomGrammar = 4;  // after the built-in wordsets

// Reads little-endian numbers and labels from one span, failing softly.
class Bytes {
  public:
    Bytes(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(std::min(end, bytes.size())) {}

    std::optional<std::uint32_t> Number(int size) {
        if (end_ - at_ < static_cast<std::size_t>(size)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        return value;
    }
    std::optional<std::string> Label() {
        const auto size = Number(1);
        if (!size || *size == 0 || end_ - at_ < *size) return std::nullopt;
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + *size));
        at_ += *size;
        return text;
    }
    std::size_t At() const { return at_; }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

std::string Plural(int count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

std::uint16_t GrammarDigest(int flags, const std::vector<std::string>& words) {
    std::vector<std::uint8_t> content{static_cast<std::uint8_t>(flags),
                                      static_cast<std::uint8_t>(words.size())};
    for (const auto& word : words) {
        content.push_back(static_cast<std::uint8_t>(word.size()));
        content.insert(content.end(), word.begin(), word.end());
    }
    return Crc16(content.data(), content.size());
}

std::optional<ContentEntry> ParseContentEntry(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kContentEntrySize || (bytes[0] != 'S' && bytes[0] != 'G'))
        return std::nullopt;
    ContentEntry entry;
    entry.tag = static_cast<char>(bytes[0]);
    entry.flags = bytes[1];
    entry.count = bytes[2] | (bytes[3] << 8);
    entry.digest = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    const std::size_t size = std::min<std::size_t>(bytes[6], kContentEntrySize - 7);
    entry.label.assign(bytes.begin() + 7, bytes.begin() + 7 + static_cast<std::ptrdiff_t>(size));
    return entry;
}

std::optional<std::vector<ContentEntry>> ImageContent(const LoaderImage& image) {
    if (image.kind != ImageKind::CustomData || image.bytes.empty()) return std::nullopt;
    // The image is one run of bytes from its lowest address.
    std::vector<std::uint8_t> bytes;
    std::uint32_t next = image.bytes.begin()->first;
    for (const auto& [address, value] : image.bytes) {
        if (address != next) break;
        bytes.push_back(value);
        ++next;
    }
    if (bytes.size() < kHeaderSize || bytes[0] != 'P' || bytes[1] != 'X' || bytes[2] != 'C' ||
        bytes[3] != 'D')
        return std::nullopt;
    std::vector<ContentEntry> content;
    std::size_t at = kHeaderSize;
    for (int chunks = bytes[5]; chunks > 0; --chunks) {
        Bytes head(bytes, at, bytes.size());
        const auto tag = head.Number(1);
        const auto size = head.Number(4);
        if (!tag || !size || bytes.size() - head.At() < *size) return std::nullopt;
        Bytes chunk(bytes, head.At(), head.At() + *size);
        at = head.At() + *size;
        if (*tag == 'S') {
            const auto name = chunk.Label();
            const auto count = chunk.Number(2);
            if (!name || !count) return std::nullopt;
            content.push_back({'S', 0, static_cast<int>(*count), 0, *name});
        } else if (*tag == 'G') {
            const auto flags = chunk.Number(1);
            const auto name = chunk.Label();
            const auto count = chunk.Number(1);
            if (!flags || !name || !count) return std::nullopt;
            std::vector<std::string> words;
            for (std::uint32_t i = 0; i < *count; ++i) {
                auto word = chunk.Label();
                if (!word) return std::nullopt;
                words.push_back(std::move(*word));
            }
            const int kind = static_cast<int>(*flags);
            content.push_back({'G', kind, static_cast<int>(words.size()),
                               GrammarDigest(kind, words), words.empty() ? "" : words.front()});
        }
    }
    return content;
}

std::vector<std::string> Removals(const std::vector<ContentEntry>& installed,
                                  const std::vector<ContentEntry>& image) {
    const auto imageHas = [&](const ContentEntry& entry) {
        return std::any_of(image.begin(), image.end(), [&](const ContentEntry& e) {
            return e.tag == entry.tag &&
                   (entry.tag == 'S' ||
                    (e.flags == entry.flags && e.count == entry.count && e.digest == entry.digest));
        });
    };
    std::vector<std::string> lines;
    int grammar = kFirstCustomGrammar;
    for (const ContentEntry& entry : installed) {
        const bool kept = imageHas(entry);
        if (entry.tag == 'S' && !kept)
            lines.push_back(fmt::format("the sound table {} ({})", entry.label,
                                        Plural(entry.count, "sound", "sounds")));
        if (entry.tag == 'G') {
            if (!kept) {
                const char* kind = entry.flags == 2   ? "trigger"
                                   : entry.flags == 1 ? "command"
                                                      : "grammar";
                lines.push_back(fmt::format("grammar {} ({}, {}: {}{})", grammar, kind,
                                            Plural(entry.count, "word", "words"), entry.label,
                                            entry.count > 1 ? ", ..." : ""));
            }
            ++grammar;
        }
    }
    return lines;
}

}  // namespace kanloader
