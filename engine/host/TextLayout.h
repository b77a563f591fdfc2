// Line breaking of label text, shared by the text measurer and the label renderer so that a
// label's box and its picture agree: paragraphs at '\n', then greedy wrapping at spaces.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Width of one line of text, in the units of the wrap width.
using LineWidth = std::function<float(std::string_view line)>;

/// The lines the text breaks into: one per '\n'-separated paragraph, each paragraph wrapped at
/// spaces so its lines fit `wrapWidth` (0 = no wrapping). A word wider than the wrap width keeps
/// a line of its own. Empty text gives no lines.
std::vector<std::string> breakLines(std::string_view text, float wrapWidth, const LineWidth& width);

}  // namespace engine
