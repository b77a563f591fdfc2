// Emitter descriptions from property lists, with pugixml.
#include "ParticlePlist.h"

#include "engine/Log.h"
#include "ParticleLimits.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// Surrounding white space is trimmed first, and everything left must be one finite number.
// Anything else gives nullopt, so callers can keep the default instead of a half-read value.
std::optional<float> toFloat(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Plain decimal numbers only: no sign after the one taken off, no hexadecimal, no blanks.
    const auto plain = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'; };
    // strtof alone would also take "inf", "nan" and "0x10"; their letters fail the character test
    // here. A second plus, as in "++5", is turned away too.
    if (text.empty() || text.front() == '+' || !std::all_of(text.begin(), text.end(), plain)) return std::nullopt;
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    // The end check catches text that passed the character test but is no number: "1.2.3" stops
    // after "1.2". ERANGE catches numbers such as "1e99".
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "r g b a" with each channel 0..1.
std::optional<Color4B> toColor(const std::string& text) {
    std::istringstream in(text);
    std::string part;
    float c[4];
    for (float& channel : c) {
        if (!(in >> part)) return std::nullopt;
        const auto v = toFloat(part);
        if (!v) return std::nullopt;
        // A channel out of range is pulled in without counting as bad, which also keeps the byte
        // conversion below within 0..255.
        channel = std::clamp(*v, 0.0f, 1.0f);
    }
    if (in >> part) return std::nullopt;
    // Rounds to the nearest step: "1 0.5 0 1" becomes 255, 128, 0, 255.
    const auto byte = [](float f) { return static_cast<uint8_t>(std::lround(f * 255.0f)); };
    return Color4B{byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3])};
}

// One <key>'s value element, read as the kind of value the key needs.
struct Value {
    pugi::xml_node node;
    std::string_view kind() const { return node.name(); }
    std::optional<float> number() const {
        // The element's name decides, not its text: a string element holding 5 is not a number
        // here.
        if (kind() != "real" && kind() != "integer") return std::nullopt;
        return toFloat(node.child_value());
    }
    std::optional<std::string> string() const {
        if (kind() != "string") return std::nullopt;
        return std::string(node.child_value());
    }
    std::optional<bool> boolean() const {
        if (kind() == "true") return true;
        if (kind() == "false") return false;
        return std::nullopt;
    }
};

using Setter = std::function<bool(ParticleConfig&, const Value&)>;

// Builds the setter for one float field. It writes only after a successful read; its false result
// tells parseParticlePlist of a bad value while the default stays in place.
Setter number(float ParticleConfig::*field) {
    return [field](ParticleConfig& c, const Value& v) {
        const auto n = v.number();
        if (n) c.*field = *n;
        return n.has_value();
    };
}

Setter axis(Vec2 ParticleConfig::*field, float Vec2::*part) {
    return [field, part](ParticleConfig& c, const Value& v) {
        const auto n = v.number();
        if (n) (c.*field).*part = *n;
        return n.has_value();
    };
}

Setter color(Color4B ParticleConfig::*field) {
    return [field](ParticleConfig& c, const Value& v) {
        const auto s = v.string();
        // A wrong element kind and unreadable text both leave col empty, so a colour is replaced
        // whole or not at all.
        const auto col = s ? toColor(*s) : std::nullopt;
        if (col) c.*field = *col;
        return col.has_value();
    };
}

const std::unordered_map<std::string_view, Setter>& setters() {
    // Built on the first call and shared after that. The keys are views of string literals, which
    // live as long as the program.
    static const std::unordered_map<std::string_view, Setter> table = {
        {"texture",
         [](ParticleConfig& c, const Value& v) {
             const auto s = v.string();
             if (s) c.texture = *s;
             return s.has_value();
         }},
        {"maxParticles",
         [](ParticleConfig& c, const Value& v) {
             const auto n = v.number();
             // Clamped while still a float, because converting a float beyond int's range is
             // undefined. The cast then drops the fraction: 12.7 gives 12, and 5000 gives 1000.
             if (n) c.maxParticles = static_cast<int>(std::clamp(*n, 0.0f, static_cast<float>(kMaxParticlesCap)));
             return n.has_value();
         }},
        {"duration", number(&ParticleConfig::duration)},
        {"emissionRate", number(&ParticleConfig::emissionRate)},
        {"life", number(&ParticleConfig::life)},
        {"lifeVariance", number(&ParticleConfig::lifeVariance)},
        {"speed", number(&ParticleConfig::speed)},
        {"speedVariance", number(&ParticleConfig::speedVariance)},
        {"angle", number(&ParticleConfig::angle)},
        {"angleVariance", number(&ParticleConfig::angleVariance)},
        {"gravityX", axis(&ParticleConfig::gravity, &Vec2::x)},
        {"gravityY", axis(&ParticleConfig::gravity, &Vec2::y)},
        {"positionVarianceX", axis(&ParticleConfig::positionVariance, &Vec2::x)},
        {"positionVarianceY", axis(&ParticleConfig::positionVariance, &Vec2::y)},
        {"startSize", number(&ParticleConfig::startSize)},
        {"startSizeVariance", number(&ParticleConfig::startSizeVariance)},
        {"endSize", number(&ParticleConfig::endSize)},
        {"endSizeVariance", number(&ParticleConfig::endSizeVariance)},
        {"startColor", color(&ParticleConfig::startColor)},
        {"endColor", color(&ParticleConfig::endColor)},
        {"additive",
         [](ParticleConfig& c, const Value& v) {
             const auto b = v.boolean();
             if (b) c.additive = *b;
             return b.has_value();
         }},
    };
    return table;
}

}  // namespace

std::optional<ParticleConfig> parseParticlePlist(std::string_view xml, const std::string& fileName, bool report) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    // pugixml can leave a partial tree after a syntax error, so finding a dict is not enough.
    if (!parsed || !dict) {
        if (report) {
            log("particle file \"%s\" is not a property list with a <dict> (%s); using the default emitter", fileName.c_str(),
                parsed ? "no <dict>" : parsed.description());
        }
        return std::nullopt;
    }
    ParticleConfig config;
    std::string firstBad;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const auto setter = setters().find(key.child_value());
        if (setter == setters().end()) continue;  // keys of other tools are not ours to read
        // The value is the node right after the key. If there is none, or it is another key, its
        // name matches no kind and the setter returns false; the loop still visits that next key.
        const Value value{key.next_sibling()};
        if (!setter->second(config, value) && firstBad.empty()) firstBad = key.child_value();
    }
    // One line per file at most: a bad value, else a value out of range.
    const char* clamped = clampParticleConfig(config);
    // Only the logging depends on report; the values were clamped above either way.
    if (!report) {
        // Reported already when the file was first read.
    } else if (!firstBad.empty()) {
        log("particle file \"%s\" has a bad value for \"%s\"; such keys keep their default", fileName.c_str(),
            firstBad.c_str());
    } else if (clamped != nullptr) {
        log("particle file \"%s\" has \"%s\" out of range; such values are held to their limits", fileName.c_str(), clamped);
    }
    return config;
}

}  // namespace engine
