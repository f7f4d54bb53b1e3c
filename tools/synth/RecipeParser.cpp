/*
 * Turns recipe text into a Recipe in one pass over its lines. Parse strips comments, splits each
 * line into words and hands the lines that have words to a Reader, whose open block decides which
 * handler takes them. Instruments and patterns are collected in members and stored at their 'end',
 * while 'track' and 'at' lines become notes in seconds at once, so whatever they refer to has to
 * come earlier in the text. The first error throws a RecipeError with the current line number;
 * Finish checks what can only be known at the end.
 */
#include "RecipeParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Pitch.h"
#include "RecipeError.h"

namespace Synth {
namespace {

using Tokens = std::vector<std::string_view>;

// The tokens are views into the line, so they live only as long as the text given to Parse, and
// names that are kept get copied into strings. '\r' counts as a blank, so Windows line ends don't
// stick to the last word.
Tokens Split(std::string_view line) {
    Tokens tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // After trailing blanks i equals start at the end of the line, and no empty token may come
        // of that.
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// A comment runs from a '#' that starts a word to the end of the line; the '#' inside F#4 is
// a sharp.
size_t CommentStart(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    return line.size();
}

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// One step of a pattern: a rest (no frequencies), a note or a chord.
struct Step {
    std::vector<double> frequencies;
    double beats = 1;
    double velocity = 1;
};
struct Pattern {
    std::vector<Step> steps;
    double beats = 0;
};

// Turns lines into the recipe; keeps the state of the block being read.
class Reader {
  public:
    explicit Reader(Recipe& recipe) : recipe_(recipe) {}

    void Line(int number, const Tokens& tokens);
    void Finish(int lastLine);

  private:
    enum class Block { None, Instrument, Pattern };

    // Reports line_, so Line or Finish has to set that first. Being noreturn, it lets
    // InstrumentIndex end without a return value.
    [[noreturn]] void Fail(const std::string& message) const { throw RecipeError(line_, message); }

    double Number(std::string_view token) const;
    double NumberIn(std::string_view token, double low, double high) const;
    // A length in beats: a number or a fraction such as 1/2 or 3/4.
    double Beats(std::string_view token) const;
    double Frequency(std::string_view token) const;
    std::vector<double> Frequencies(std::string_view token) const;
    void Arguments(const Tokens& tokens, size_t least, size_t most) const;

    void TopLevel(const Tokens& tokens);
    void InstrumentLine(const Tokens& tokens);
    void PatternLine(const Tokens& tokens);
    void Header(const Tokens& tokens);
    void Track(const Tokens& tokens);
    void At(const Tokens& tokens);
    Instrument::Sweep SweepOf(const Tokens& tokens) const;
    size_t InstrumentIndex(std::string_view name) const;
    void AddNotes(size_t instrument, double start, const std::vector<double>& frequencies,
                  double length, double velocity);

    // Filled in place. Later lines also read it back: the header's loop flag, tempo and length
    // decide what they may contain.
    Recipe& recipe_;
    int line_ = 0;
    bool headerSeen_ = false;
    Block block_ = Block::None;
    // The line that opened the current block, for the error when its 'end' never comes.
    int blockLine_ = 0;
    Instrument instrument_;
    std::string patternName_;
    Pattern pattern_;
    // The length in beats for a step that gives none; back to 1 at the start of each pattern.
    double lastBeats_ = 1;
    // std::less<> lets the map be searched with a string_view, without building a string first.
    std::map<std::string, Pattern, std::less<>> patterns_;
};

// Counts the values after the command word, so the tokens must hold at least that word. Parse sees
// to this by skipping lines without words.
void Reader::Arguments(const Tokens& tokens, size_t least, size_t most) const {
    size_t given = tokens.size() - 1;
    if (given < least || given > most) {
        std::string wanted = least == most ? std::to_string(least)
                                           : std::to_string(least) + " to " + std::to_string(most);
        Fail(Quote(tokens[0]) + " takes " + wanted + (most == 1 ? " value" : " values") + ", got " +
             std::to_string(given));
    }
}

double Reader::Number(std::string_view token) const {
    double value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // The whole token must be used up, so '12x' fails. from_chars also accepts 'inf' and 'nan',
    // which would slip through or upset later range checks, hence the test for a finite value.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        Fail("not a number: " + Quote(token));
    return value;
}

double Reader::NumberIn(std::string_view token, double low, double high) const {
    double value = Number(token);
    if (value < low || value > high) {
        // std::to_string writes six decimals, so the trailing zeros go first and then a bare
        // point: 0.500000 becomes 0.5 and 30.000000 becomes 30.
        auto text = [](double v) {
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        Fail(Quote(token) + " is out of range " + text(low) + " to " + text(high));
    }
    return value;
}

double Reader::Beats(std::string_view token) const {
    size_t slash = token.find('/');
    double beats = slash == std::string_view::npos
                       ? Number(token)
                       : Number(token.substr(0, slash)) / Number(token.substr(slash + 1));
    // '3/4' gives 0.75. A zero below the slash makes infinity or NaN rather than a trap, and this
    // line catches both: the comparison is written as !(beats > 0) because NaN fails any ordering
    // test.
    if (!(beats > 0) || !std::isfinite(beats)) Fail("a length must be above zero: " + Quote(token));
    return beats;
}

// A note name is tried first, then a plain number in Hz. The upper limit is half the sample rate,
// the highest frequency that samples can carry.
double Reader::Frequency(std::string_view token) const {
    if (auto hz = Pitch::FromName(token)) return *hz;
    double value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc() || ptr != end) Fail("not a note name or frequency: " + Quote(token));
    if (value < 1 || value > recipe_.sampleRate / 2.0)
        Fail("frequency out of range: " + Quote(token));
    return value;
}

// Splits a chord at '+', so 'C4+E4+G4' gives three entries in the order written. An empty part, as
// in 'C4+', goes to Frequency and fails there. For the last part plus is npos, and substr cuts the
// oversized count down to the end of the token.
std::vector<double> Reader::Frequencies(std::string_view token) const {
    std::vector<double> result;
    size_t start = 0;
    while (true) {
        size_t plus = token.find('+', start);
        result.push_back(Frequency(token.substr(start, plus - start)));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    return result;
}

// Returns an index because it stays valid while more instruments are appended, when a pointer into
// the vector might not.
size_t Reader::InstrumentIndex(std::string_view name) const {
    for (size_t i = 0; i < recipe_.instruments.size(); ++i)
        if (recipe_.instruments[i].name == name) return i;
    Fail("unknown instrument " + Quote(name));
}

// The notes are sorted so that the strum delay follows the pitch: with a strum of 0.02, a
// three-note chord at 1.0 s starts its notes at 1.00, 1.02 and 1.04, lowest first. A rest has no
// frequencies and so adds nothing.
void Reader::AddNotes(size_t instrument, double start, const std::vector<double>& frequencies,
                      double length, double velocity) {
    std::vector<double> sorted = frequencies;
    std::sort(sorted.begin(), sorted.end());
    double strum = recipe_.instruments[instrument].strum;
    for (size_t i = 0; i < sorted.size(); ++i)
        recipe_.notes.push_back(
            {instrument, start + strum * static_cast<double>(i), sorted[i], length, velocity});
}

// An open block takes each line until its own 'end', so a top-level command inside one is read as
// a setting or a step and not obeyed.
void Reader::Line(int number, const Tokens& tokens) {
    line_ = number;
    if (block_ == Block::Instrument)
        InstrumentLine(tokens);
    else if (block_ == Block::Pattern)
        PatternLine(tokens);
    else
        TopLevel(tokens);
}

void Reader::Header(const Tokens& tokens) {
    if (headerSeen_) Fail("only one 'effect' or 'music' line is allowed");
    headerSeen_ = true;
    if (tokens[0] == "effect") {
        Arguments(tokens, 1, 1);
        recipe_.seconds = NumberIn(tokens[1], 0.01, 30);
        recipe_.channels = 1;
        return;
    }
    Arguments(tokens, 2, 3);
    double bars = NumberIn(tokens[1], 1, 1000);
    // Checked before the cast to int, which would drop the fraction without a word.
    if (bars != std::floor(bars)) Fail("bars must be a whole number: " + Quote(tokens[1]));
    recipe_.loop = true;
    recipe_.channels = 2;
    recipe_.bars = static_cast<int>(bars);
    recipe_.tempo = NumberIn(tokens[2], 20, 300);
    double beats = tokens.size() > 3 ? NumberIn(tokens[3], 1, 16) : 4;
    if (beats != std::floor(beats))
        Fail("beats per bar must be a whole number: " + Quote(tokens[3]));
    recipe_.beatsPerBar = static_cast<int>(beats);
    // 8 bars of 4 beats at a tempo of 120 last 8 * 4 * 60 / 120 = 16 seconds.
    recipe_.seconds = recipe_.bars * recipe_.beatsPerBar * 60.0 / recipe_.tempo;
    // The single ranges are not enough to bound the length: 1000 bars of 16 beats at tempo 20
    // would run for 48000 seconds.
    if (recipe_.seconds > 600) Fail("music longer than ten minutes");
}

void Reader::TopLevel(const Tokens& tokens) {
    std::string_view command = tokens[0];
    if (command == "effect" || command == "music") return Header(tokens);
    // The header has to come first because the rest leans on it: 'pattern' and 'track' need the
    // loop flag, 'track' the tempo and bars, and 'echo' and 'at' take their limits from the
    // length.
    if (!headerSeen_) Fail("a recipe starts with an 'effect' or 'music' line");
    if (command == "seed") {
        Arguments(tokens, 1, 1);
        // A double holds each 32-bit integer exactly, so large seeds survive the range check
        // unchanged; the cast drops a fraction.
        recipe_.seed = static_cast<uint32_t>(NumberIn(tokens[1], 0, 4294967295.0));
    } else if (command == "loudness") {
        Arguments(tokens, 2, 2);
        recipe_.loudnessDb = NumberIn(tokens[1], -60, 0);
        recipe_.peakDb = NumberIn(tokens[2], -60, -0.1);
    } else if (command == "instrument") {
        Arguments(tokens, 1, 1);
        for (const auto& known : recipe_.instruments)
            if (known.name == tokens[1])
                Fail("instrument " + Quote(tokens[1]) + " is defined twice");
        block_ = Block::Instrument;
        blockLine_ = line_;
        // Starts again from the defaults, so nothing carries over from the instrument before,
        // whose contents were moved out at its 'end'.
        instrument_ = Instrument{};
        instrument_.name = std::string(tokens[1]);
    } else if (command == "pattern") {
        Arguments(tokens, 1, 1);
        if (!recipe_.loop) Fail("patterns belong to music");
        if (patterns_.contains(tokens[1]))
            Fail("pattern " + Quote(tokens[1]) + " is defined twice");
        block_ = Block::Pattern;
        blockLine_ = line_;
        patternName_ = std::string(tokens[1]);
        pattern_ = Pattern{};
        lastBeats_ = 1;
    } else if (command == "track") {
        Track(tokens);
    } else if (command == "at") {
        At(tokens);
    } else if (command == "end") {
        Fail("'end' without an 'instrument' or 'pattern'");
    } else {
        Fail("unknown command " + Quote(command));
    }
}

// With a single cutoff, the target and seconds stay 0 and Sweep::At returns the start value at any
// time, which makes a fixed filter. The lower limit of 10 keeps that value above 0, which would
// switch the filter off in RenderNote.
Instrument::Sweep Reader::SweepOf(const Tokens& tokens) const {
    if (tokens.size() != 2 && tokens.size() != 4)
        Fail(Quote(tokens[0]) + " takes a cutoff, or a cutoff, a target and seconds");
    Instrument::Sweep sweep;
    sweep.from = NumberIn(tokens[1], 10, 20000);
    if (tokens.size() == 4) {
        sweep.to = NumberIn(tokens[2], 10, 20000);
        sweep.seconds = NumberIn(tokens[3], 0.001, 60);
    }
    return sweep;
}

void Reader::InstrumentLine(const Tokens& tokens) {
    std::string_view command = tokens[0];
    Instrument& in = instrument_;
    if (command == "end") {
        Arguments(tokens, 0, 0);
        if (in.layers.empty()) Fail("instrument " + Quote(in.name) + " has no 'osc' line");
        recipe_.instruments.push_back(std::move(in));
        block_ = Block::None;
    } else if (command == "osc") {
        if (tokens.size() < 2) Fail("'osc' needs a wave");
        Instrument::Layer layer;
        static const std::map<std::string_view, Wave> kWaves = {{"sine", Wave::Sine},
                                                                {"square", Wave::Square},
                                                                {"saw", Wave::Saw},
                                                                {"triangle", Wave::Triangle},
                                                                {"noise", Wave::Noise}};
        auto wave = kWaves.find(tokens[1]);
        if (wave == kWaves.end()) Fail("unknown wave " + Quote(tokens[1]));
        layer.wave = wave->second;
        size_t i = 2;
        // The level is optional: a token of only digits and points is taken as the level, and
        // anything else starts the pairs of option and value. 'osc saw 0.5 detune 7' sets the
        // level to 0.5 and reads pairs from index 3.
        if (i < tokens.size() &&
            tokens[i].find_first_not_of("0123456789.") == std::string_view::npos)
            layer.level = NumberIn(tokens[i++], 0, 4);
        for (; i < tokens.size(); i += 2) {
            if (i + 1 >= tokens.size()) Fail("option " + Quote(tokens[i]) + " needs a value");
            std::string_view key = tokens[i];
            if (key == "ratio")
                layer.ratio = NumberIn(tokens[i + 1], 0.01, 64);
            else if (key == "detune")
                layer.detuneCents = NumberIn(tokens[i + 1], -1200, 1200);
            else if (key == "decay")
                layer.decay = NumberIn(tokens[i + 1], 0, 60);
            else
                Fail("unknown osc option " + Quote(key));
        }
        in.layers.push_back(layer);
    } else if (command == "adsr") {
        Arguments(tokens, 4, 4);
        in.envelope = Envelope(NumberIn(tokens[1], 0, 60), NumberIn(tokens[2], 0, 60),
                               NumberIn(tokens[3], 0, 1), NumberIn(tokens[4], 0, 60));
    } else if (command == "slide") {
        Arguments(tokens, 2, 2);
        in.slideSemitones = NumberIn(tokens[1], -96, 96);
        in.slideSeconds = NumberIn(tokens[2], 0.001, 60);
    } else if (command == "vibrato") {
        Arguments(tokens, 2, 2);
        in.vibratoHz = NumberIn(tokens[1], 0, 40);
        in.vibratoCents = NumberIn(tokens[2], 0, 1200);
    } else if (command == "lowpass") {
        in.lowPass = SweepOf(tokens);
    } else if (command == "highpass") {
        in.highPass = SweepOf(tokens);
    } else if (command == "level") {
        Arguments(tokens, 1, 1);
        in.level = NumberIn(tokens[1], 0, 4);
    } else if (command == "pan") {
        Arguments(tokens, 1, 1);
        in.pan = NumberIn(tokens[1], -1, 1);
    } else if (command == "gate") {
        Arguments(tokens, 1, 1);
        in.gate = NumberIn(tokens[1], 0.01, 1);
    } else if (command == "strum") {
        Arguments(tokens, 1, 1);
        in.strum = NumberIn(tokens[1], 0, 0.2);
    } else if (command == "echo") {
        Arguments(tokens, 3, 3);
        // Half the length at most keeps the delay shorter than the buffer it runs in, and 4
        // seconds caps it for long music. Even the shortest effect, 0.01 s, leaves a range of
        // 0.001 to 0.005.
        in.echoDelay = NumberIn(tokens[1], 0.001, std::min(recipe_.seconds * 0.5, 4.0));
        // Staying below 1 makes the repeats die away; at 0.95 each one is 5 percent quieter than
        // the last.
        in.echoFeedback = NumberIn(tokens[2], 0, 0.95);
        in.echoMix = NumberIn(tokens[3], 0, 1);
    } else {
        Fail("unknown instrument setting " + Quote(command));
    }
}

// Adds one step for each token, over as many lines as the pattern takes. Only the first word of a
// line can close the block; further along, 'end' would be read as a pitch and fail.
void Reader::PatternLine(const Tokens& tokens) {
    if (tokens[0] == "end") {
        Arguments(tokens, 0, 0);
        if (pattern_.steps.empty()) Fail("pattern " + Quote(patternName_) + " is empty");
        patterns_.emplace(patternName_, std::move(pattern_));
        block_ = Block::None;
        return;
    }
    for (std::string_view token : tokens) {
        // NOTE[:BEATS[:VELOCITY]]; the length carries over to the steps after it.
        size_t colon = token.find(':');
        std::string_view pitch = token.substr(0, colon);
        // A new step starts at velocity 1, so unlike the length, the velocity does not carry over.
        // 'C4:1/2:0.5 E4' gives two steps of half a beat, the first at velocity 0.5 and the second
        // at 1.
        Step step;
        if (colon != std::string_view::npos) {
            std::string_view rest = token.substr(colon + 1);
            size_t second = rest.find(':');
            lastBeats_ = Beats(rest.substr(0, second));
            if (second != std::string_view::npos)
                step.velocity = NumberIn(rest.substr(second + 1), 0, 2);
        }
        step.beats = lastBeats_;
        // A rest keeps its list of frequencies empty but still has beats, so Track moves on by its
        // length without placing a note.
        if (pitch != "r") step.frequencies = Frequencies(pitch);
        pattern_.beats += step.beats;
        pattern_.steps.push_back(std::move(step));
    }
}

// Lays the patterns end to end. The cursor starts at beat 0 on each 'track' line, so several
// tracks sound together, and it counts in beats so that it can be held against the bars at the
// end.
void Reader::Track(const Tokens& tokens) {
    if (!recipe_.loop) Fail("tracks belong to music");
    if (tokens.size() < 3) Fail("'track' needs an instrument and at least one pattern");
    size_t instrument = InstrumentIndex(tokens[1]);
    double secondsPerBeat = 60.0 / recipe_.tempo;
    double totalBeats = static_cast<double>(recipe_.bars) * recipe_.beatsPerBar;
    double cursor = 0;
    for (size_t t = 2; t < tokens.size(); ++t) {
        // NAME, NAME^SEMITONES (transposed), NAME*COUNT (repeated), or both.
        std::string_view ref = tokens[t];
        // For 'riff^12*2' mark is 4, so the name is 'riff'. The loop then reads '12' up to the '*'
        // at 7, and next '2' up to the end, where next is npos and stops it. The marks can come in
        // either order, and if one is repeated the later value counts.
        size_t mark = ref.find_first_of("^*");
        auto found = patterns_.find(ref.substr(0, mark));
        if (found == patterns_.end()) Fail("unknown pattern " + Quote(ref.substr(0, mark)));
        double transpose = 0;
        double repeats = 1;
        while (mark != std::string_view::npos) {
            size_t next = ref.find_first_of("^*", mark + 1);
            std::string_view value = ref.substr(mark + 1, next - mark - 1);
            if (ref[mark] == '^') {
                transpose = NumberIn(value, -48, 48);
            } else {
                repeats = NumberIn(value, 1, 1000);
                if (repeats != std::floor(repeats)) Fail("a repeat count is whole: " + Quote(ref));
            }
            mark = next;
        }
        // Twelve semitones double the frequency: ^12 gives a factor of 2 and ^-12 gives 0.5.
        double factor = std::pow(2.0, transpose / 12.0);
        for (int r = 0; r < static_cast<int>(repeats); ++r) {
            for (const Step& step : found->second.steps) {
                std::vector<double> shifted = step.frequencies;
                for (double& f : shifted)
                    f *= factor;
                AddNotes(instrument, cursor * secondsPerBeat, shifted, step.beats * secondsPerBeat,
                         step.velocity);
                cursor += step.beats;
            }
        }
    }
    // The small margin takes up the rounding left from adding fractions such as 1/3. A track may
    // be shorter than the music, and is then silent for the rest.
    if (cursor > totalBeats + 1e-9)
        Fail("the track lasts " + std::to_string(static_cast<int>(std::ceil(cursor))) +
             " beats, the music only " + std::to_string(static_cast<int>(totalBeats)));
}

// Places a note or chord by seconds instead of beats, in effects and in music alike.
void Reader::At(const Tokens& tokens) {
    Arguments(tokens, 4, 5);
    double start = NumberIn(tokens[1], 0, recipe_.seconds);
    // The range above still lets the exact end through. In an effect no frame is left to play
    // there, while in a loop that moment is the start again.
    if (!recipe_.loop && start >= recipe_.seconds) Fail("the note starts after the effect ends");
    size_t instrument = InstrumentIndex(tokens[2]);
    std::vector<double> frequencies = Frequencies(tokens[3]);
    double length = NumberIn(tokens[4], 0.001, 60);
    double velocity = tokens.size() > 5 ? NumberIn(tokens[5], 0, 2) : 1.0;
    AddNotes(instrument, start, frequencies, length, velocity);
}

// For an open block the error points at the line that opened it, which helps more than the last
// line of the text.
void Reader::Finish(int lastLine) {
    line_ = block_ == Block::None ? lastLine : blockLine_;
    if (block_ == Block::Instrument)
        Fail("instrument " + Quote(instrument_.name) + " has no 'end'");
    if (block_ == Block::Pattern) Fail("pattern " + Quote(patternName_) + " has no 'end'");
    if (!headerSeen_) Fail("a recipe starts with an 'effect' or 'music' line");
    if (recipe_.notes.empty()) Fail("the recipe plays no notes");
}

}  // namespace

Recipe RecipeParser::Parse(std::string_view text) {
    Recipe recipe;
    Reader reader(recipe);
    int number = 0;
    int lastWords = 0;  // an error at the end names the last line with something on it
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts; start then lands past the end of the text
        // and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Blank and comment lines are counted too, so that errors give the line number an editor
        // shows.
        ++number;
        line = line.substr(0, CommentStart(line));
        Tokens tokens = Split(line);
        if (!tokens.empty()) {
            reader.Line(number, tokens);
            lastWords = number;
        }
        start = end + 1;
    }
    reader.Finish(lastWords);
    return recipe;
}

}  // namespace Synth
