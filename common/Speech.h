// Speech: the game's texts spoken aloud, for children who cannot read yet. The lines are sound
// files made when the assets are built; "voice_lines.tsv" lists each one as file, seconds and the
// exact text it speaks. A screen says its text while it is shown: the line starts when the screen
// enters the scene graph and stops when it leaves, the music is lowered while it speaks, a new
// line cuts the one before off, and nothing is said while the sound switch (effectsOn) is off.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Node;
}

/// A spoken line: its sound file and how long it speaks.
struct SpokenLine {
    std::string file;
    float seconds = 0.0f;
};

/// The table's file name.
inline constexpr const char* kSpokenLinesFile = "voice_lines.tsv";
/// The music's share of its volume while a line speaks.
inline constexpr float kMusicUnderSpeech = 0.3f;

/// The line that speaks exactly `text`; nothing (logged once per text) when the table has none.
std::optional<SpokenLine> spokenLineFor(const std::string& text);

/// Says `text` while `screen` is shown (see above). A text without a line stays silent.
void sayOnScreen(engine::Node& screen, const std::string& text);
