// The headless text estimate: every character (not byte) is 0.55 x size wide, every line
// 1.25 x size tall, lines wrapped greedily at spaces when a wrap width is set.
#include "engine/TextMeasurer.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr float kCharWidth = 0.55f;
constexpr float kLineHeight = 1.25f;

// Counts UTF-8 code points: every byte that is not a continuation byte starts one.
size_t countChars(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Lengths in characters of the lines one paragraph wraps into.
void wrapParagraph(std::string_view para, size_t maxChars, std::vector<size_t>& lines) {
    if (maxChars == 0) {
        lines.push_back(countChars(para));
        return;
    }
    size_t current = 0;
    bool empty = true;
    size_t pos = 0;
    while (pos <= para.size()) {
        const size_t end = std::min(para.find(' ', pos), para.size());
        const size_t word = countChars(para.substr(pos, end - pos));
        if (empty) {
            current = word;
            empty = false;
        } else if (current + 1 + word <= maxChars) {
            current += 1 + word;
        } else {
            lines.push_back(current);
            current = word;
        }
        pos = end + 1;
    }
    lines.push_back(current);
}

}  // namespace

Size EstimatingTextMeasurer::measure(const std::string& text, const TextStyle& style) {
    if (text.empty() || !(style.size > 0.0f)) return {};
    const float charW = kCharWidth * style.size;
    size_t maxChars = 0;
    if (style.wrapWidth > 0.0f) maxChars = std::max<size_t>(1, static_cast<size_t>(style.wrapWidth / charW + 1e-4f));
    std::vector<size_t> lines;
    std::string_view rest(text);
    while (true) {
        const size_t nl = rest.find('\n');
        wrapParagraph(rest.substr(0, nl), maxChars, lines);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    const size_t widest = *std::max_element(lines.begin(), lines.end());
    return {static_cast<float>(widest) * charW, static_cast<float>(lines.size()) * kLineHeight * style.size};
}

}  // namespace engine
