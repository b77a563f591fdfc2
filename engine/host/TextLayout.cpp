// Greedy word wrap: a word joins the line when the joined line still fits.
#include "engine/host/TextLayout.h"

namespace engine {

namespace {

// Collects words in line and hands it to out once the next word no longer fits. At least one line
// is appended even for an empty paragraph, so blank lines keep their place.
void wrapParagraph(std::string_view para, float wrapWidth, const LineWidth& width, std::vector<std::string>& out) {
    if (wrapWidth <= 0.0f) {
        out.emplace_back(para);
        return;
    }
    std::string line;
    bool first = true;
    size_t pos = 0;
    // The <= admits one last empty word after a trailing space: for "a " the second pass starts at
    // pos 2, equal to the size, and joins "" to give "a " again, if that fits.
    while (pos <= para.size()) {
        size_t end = para.find(' ', pos);
        if (end == std::string_view::npos) end = para.size();
        const std::string_view word = para.substr(pos, end - pos);
        if (first) {
            line.assign(word);
            first = false;
        } else {
            std::string joined = line;
            joined += ' ';
            joined += word;
            if (width(joined) <= wrapWidth) {
                line = std::move(joined);
            } else {
                out.push_back(std::move(line));
                line.assign(word);
            }
        }
        pos = end + 1;
    }
    out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, float wrapWidth, const LineWidth& width) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    while (true) {
        const size_t nl = text.find('\n');
        wrapParagraph(text.substr(0, nl), wrapWidth, width, lines);
        // Checked after wrapping, so "a\n" gives two lines, "a" and an empty one.
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

}  // namespace engine
