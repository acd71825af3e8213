/*
 * Turns score text into voices with timed notes. Parser::run reads line by line: settings are
 * applied at once, while note words wait in tokens_ until the voice ends, because a bracketed
 * group may span lines. finishVoice then hands them to readNotes, which calls itself for groups
 * and note() for the rest, with a shared position and a running time in beats. Problems are
 * collected instead of thrown, so one pass can report several.
 */
#include "platform/audio/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace platform::audio {
namespace {

// A word of a voice's notes, never empty since it comes from stream extraction, with its line for
// messages.
struct Token {
    std::string text;
    int line;
};

// The whole text must be a number: "2x" returns false, though `out` may already hold the 2.
bool parseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

/// "C4" -> 60, "F#5" -> 78, "Bb3" -> 58; false for anything else.
bool parsePitch(std::string_view text, float& midi) {
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    // Unpitched is 0, which no named pitch can give: the lowest, Cb0, is 12 * 1 - 1 = 11.
    if (text == "x") {
        midi = 0;
        return true;
    }
    if (text.size() < 2) return false;
    auto step = steps.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    if (step == steps.end()) return false;
    int semitone = step->second;
    std::size_t i = 1;
    if (text[i] == '#')
        semitone += 1, ++i;
    else if (text[i] == 'b')
        semitone -= 1, ++i;
    double octave = 0;
    if (!parseNumber(text.substr(i), octave) || octave < 0 || octave > 9 || octave != static_cast<int>(octave))
        return false;
    // Accidentals may cross the octave: B#4 is 12 * 5 + 12 = 72, the same as C5.
    midi = static_cast<float>(12 * (static_cast<int>(octave) + 1) + semitone);
    return true;
}

// Leaves `wave` untouched when the name is unknown.
bool parseWave(std::string_view text, Wave& wave) {
    static const std::map<std::string_view, Wave> waves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square}, {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise},   {"bell", Wave::Bell},
                                                        {"pluck", Wave::Pluck},   {"kick", Wave::Kick},
                                                        {"snare", Wave::Snare},   {"hat", Wave::Hat}};
    auto it = waves.find(text);
    if (it == waves.end()) return false;
    wave = it->second;
    return true;
}

// Good for one run: the score is moved out at the end.
class Parser {
public:
    explicit Parser(std::vector<std::string>& problems) : problems_(problems) {}

    Score run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        int line = 0;
        while (std::getline(in, raw)) {
            ++line;
            // A comment starts with a word that starts with '#'; F#4 is a note.
            for (std::size_t i = 0; i < raw.size(); ++i)
                if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                    raw.erase(i);
                    break;
                }
            std::istringstream words(raw);
            std::vector<std::string> parts;
            for (std::string w; words >> w;) parts.push_back(w);
            if (parts.empty()) continue;
            const std::string& head = parts[0];
            if (head == "tempo" || head == "length") {
                double v = 0;
                if (parts.size() != 2 || !parseNumber(parts[1], v) || v <= 0)
                    problem(line, fmt::format("'{}' needs one positive number", head));
                else
                    (head == "tempo" ? score_.tempo : score_.length) = v;
            } else if (head == "loop") {
                score_.loop = true;
            } else if (head == "voice") {
                // Must come before the new voice is added, since finishVoice writes the waiting
                // notes to the last voice in the list.
                finishVoice();
                score_.voices.emplace_back();
                for (std::size_t i = 1; i < parts.size(); ++i) setting(score_.voices.back(), parts[i], line);
                open_ = true;
            } else {
                if (!open_) {
                    problem(line, "notes come after a 'voice' line");
                    continue;
                }
                // Only stored here; tempo, length or loop lines in between do not end the voice.
                for (auto& p : parts) tokens_.push_back({p, line});
            }
        }
        // No further 'voice' line follows the last voice, so its notes are read here, before
        // beats() below needs them.
        finishVoice();
        if (score_.voices.empty()) problem(line, "a score needs at least one voice");
        // Rests leave no notes behind, so a loop of rests alone needs a 'length' line.
        if (score_.loop && score_.beats() <= 0) problem(line, "a loop needs a length");
        return std::move(score_);
    }

private:
    void problem(int line, std::string text) { problems_.push_back(fmt::format("line {}: {}", line, text)); }

    void setting(Voice& v, const std::string& word, int line) {
        auto eq = word.find('=');
        if (eq == std::string::npos) return problem(line, fmt::format("'{}' is not key=value", word));
        const std::string key = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        if (key == "wave") {
            if (!parseWave(value, v.wave)) problem(line, fmt::format("unknown wave '{}'", value));
            return;
        }
        double n = 0;
        if (!parseNumber(value, n)) return problem(line, fmt::format("'{}' needs a number", key));
        // Built on each call because the pointers lead into this particular voice.
        const std::map<std::string, float*> fields{
            {"volume", &v.volume},   {"attack", &v.attack},   {"decay", &v.decay},
            {"sustain", &v.sustain}, {"release", &v.release}, {"gate", &v.gate},
            {"slide", &v.slide},     {"vibrato", &v.vibrato}, {"vibratoRate", &v.vibratoRate},
            {"lowpass", &v.lowpass}, {"echo", &v.echo},       {"feedback", &v.feedback},
            {"detune", &v.detune}};
        // An int, so it cannot sit in the float table; it also skips the sign check, as shifting
        // down is allowed.
        if (key == "octave") {
            v.octave = static_cast<int>(n);
            return;
        }
        auto it = fields.find(key);
        if (it == fields.end()) return problem(line, fmt::format("unknown voice setting '{}'", key));
        const bool negativeAllowed = key == "slide" || key == "detune";
        if (n < 0 && !negativeAllowed) return problem(line, fmt::format("'{}' cannot be negative", key));
        // Feedback under 0.95 makes each echo clearly weaker than the one before and keeps
        // log(feedback), a divisor in addEcho, away from zero. Sustain and gate are shares, so 1
        // is their top.
        if ((key == "feedback" && n >= 0.95) || ((key == "sustain" || key == "gate") && n > 1))
            return problem(line, fmt::format("'{}' is too large", key));
        *it->second = static_cast<float>(n);
    }

    // After a bad note the rest of this voice is skipped, but its tokens are cleared and the next
    // voice is read as usual.
    void finishVoice() {
        if (!open_) return;
        std::size_t at = 0;
        double time = 0;
        Voice& v = score_.voices.back();
        readNotes(at, time, v, false);
        tokens_.clear();
        open_ = false;
    }

    /// Reads notes up to the end or to the closing bracket of a group; returns false on a problem.
    bool readNotes(std::size_t& at, double& time, Voice& v, bool inGroup) {
        while (at < tokens_.size()) {
            const Token& t = tokens_[at];
            if (t.text == "|") {
                ++at;
                continue;
            }
            if (t.text == "[") {
                ++at;
                // An index, not an iterator, because adding notes can reallocate the list.
                const std::size_t first = v.notes.size();
                const double groupStart = time;
                if (!readNotes(at, time, v, true)) return false;
                // readNotes stopped on "]*N" (or "]" meaning once).
                const Token& close = tokens_[at - 1];
                double times = 1;
                if (close.text.size() > 1 && (close.text[1] != '*' || !parseNumber(close.text.substr(2), times) ||
                                              times < 1 || times > 256 || times != static_cast<int>(times))) {
                    problem(close.line, fmt::format("'{}' should be ']*N'", close.text));
                    return false;
                }
                // Measured in time, so rests in the group count. For "[ C4 E4:0.5 ]*3" starting at
                // beat 2, the span is 1.5: the notes at 2 and 3 are copied to 3.5 and 4.5, then to
                // 5 and 6, and time ends at 6.5.
                const double span = time - groupStart;
                // Fixed before copying, so copies are not copied again. Notes from inner groups
                // are already expanded and lie within the range.
                const std::size_t last = v.notes.size();
                for (int k = 1; k < static_cast<int>(times); ++k)
                    for (std::size_t i = first; i < last; ++i) {
                        Voice::Note copy = v.notes[i];
                        copy.start += span * k;
                        v.notes.push_back(copy);
                    }
                time = groupStart + span * times;
                // The inner call has already stepped past the closing bracket.
                continue;
            }
            if (t.text[0] == ']') {
                if (!inGroup) {
                    problem(t.line, "']' without '['");
                    return false;
                }
                ++at;
                return true;
            }
            if (!note(t, time, v)) return false;
            ++at;
        }
        // The tokens ran out inside a group.
        if (inGroup) {
            problem(tokens_.empty() ? 0 : tokens_.back().line, "'[' is never closed");
            return false;
        }
        return true;
    }

    // Adds the note only once all its parts have parsed, then moves time on by its length.
    bool note(const Token& t, double& time, Voice& v) {
        std::string_view text = t.text;
        Voice::Note n;
        n.start = time;
        if (auto atSign = text.find('@'); atSign != std::string_view::npos) {
            double level = 0;
            if (!parseNumber(text.substr(atSign + 1), level) || level < 0 || level > 1) {
                problem(t.line, fmt::format("'{}': the level after @ is 0..1", t.text));
                return false;
            }
            n.level = static_cast<float>(level);
            text = text.substr(0, atSign);
        }
        if (auto colon = text.find(':'); colon != std::string_view::npos) {
            if (!parseNumber(text.substr(colon + 1), n.length) || n.length <= 0) {
                problem(t.line, fmt::format("'{}': the length after : is a positive number of beats", t.text));
                return false;
            }
            text = text.substr(0, colon);
        }
        // A rest stores nothing and only advances time.
        if (text != "-") {
            std::size_t from = 0;
            // The <= lets a trailing plus through as an empty pitch, so "C4+" is reported as not a
            // note.
            while (from <= text.size()) {
                std::size_t plus = text.find('+', from);
                std::string_view one = text.substr(from, plus == std::string_view::npos ? text.npos : plus - from);
                float midi = 0;
                if (!parsePitch(one, midi)) {
                    problem(t.line, fmt::format("'{}' is not a note", t.text));
                    return false;
                }
                n.pitches.push_back(midi);
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
            // A chord is one note with several pitches, so they share start, length and level.
            v.notes.push_back(n);
        }
        time += n.length;
        return true;
    }

    std::vector<std::string>& problems_;
    Score score_;
    std::vector<Token> tokens_;
    bool open_ = false;
};

}  // namespace

// Takes the latest end over all voices, as they play together. Closing rests do not count: "C4
// -:2" is 1 beat long unless 'length' says otherwise.
double Score::beats() const {
    if (length > 0) return length;
    double end = 0;
    for (auto& v : voices)
        for (auto& n : v.notes) end = std::max(end, n.start + n.length);
    return end;
}

// Problems are appended to what the caller's list already holds, and the score comes back even
// when there are some, so the list has to be checked.
Score parseScore(const std::string& text, std::vector<std::string>& problems) { return Parser(problems).run(text); }

}  // namespace platform::audio
