#include "common/Speech.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <cstdlib>
#include <sstream>

using namespace engine;

namespace {

/// Speaks one line for as long as it is in the scene graph: a child of the screen that says it.
class Speaker : public Node {
public:
    explicit Speaker(SpokenLine line) : line_(std::move(line)) {}
    const char* className() const override { return "Speaker"; }

    void onEnter() override {
        Node::onEnter();
        serial_ = audio().playSpeech(line_.file, kMusicUnderSpeech);
        const int serial = serial_;
        scheduleOnce("SpeechEnds", line_.seconds, [serial] { audio().stopSpeech(serial); });
    }
    void onExit() override {
        // Leaving the screen ends its line, unless another screen's line has already replaced it.
        audio().stopSpeech(serial_);
        Node::onExit();
    }

private:
    SpokenLine line_;
    int serial_ = -1;
};

/// A row "file<TAB>seconds<TAB>text"; false for a malformed one.
bool parseRow(const std::string& row, std::string& file, float& seconds, std::string& text) {
    const size_t a = row.find('\t');
    const size_t b = a == std::string::npos ? a : row.find('\t', a + 1);
    if (b == std::string::npos) return false;
    file = row.substr(0, a);
    const std::string number = row.substr(a + 1, b - a - 1);
    char* end = nullptr;
    seconds = std::strtof(number.c_str(), &end);
    text = row.substr(b + 1);
    return !file.empty() && end != number.c_str() && *end == '\0' && seconds > 0.0f && seconds < 600.0f;
}

}  // namespace

std::optional<SpokenLine> spokenLineFor(const std::string& text) {
    // Read at each use: a few hundred bytes, asked for when a popup opens.
    if (const auto table = assets().readText(kSpokenLinesFile)) {
        std::istringstream rows(*table);
        std::string row, file, said;
        float seconds = 0.0f;
        while (std::getline(rows, row)) {
            if (parseRow(row, file, seconds, said) && said == text) return SpokenLine{file, seconds};
        }
    }
    if (assets().firstReport("spoken line: " + text)) log("no spoken line for \"%s\"; it stays silent", text.c_str());
    return std::nullopt;
}

void sayOnScreen(Node& screen, const std::string& text) {
    if (session().effectsOn == 0 || text.empty()) return;
    if (auto line = spokenLineFor(text)) screen.addChild(std::make_shared<Speaker>(std::move(*line)));
}
