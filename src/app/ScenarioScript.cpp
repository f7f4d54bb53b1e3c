/*
 * Turns script text into a list of commands, checking the whole text before any command is handed
 * out. Parse cuts each line's comment, splits the rest into words, and lets the first word decide
 * how many arguments are needed and how they are checked. The first bad line throws an Error with
 * its number, so a caller gets the complete script or none. The runner relies on these checks when
 * it indexes the arguments and splits the targets.
 */
#include "app/ScenarioScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "sdk/imp/RemoteValues.h"

namespace App {
namespace {

// A comment starts with a '#' that begins a word; inside a target, "#2" is a child number.
size_t CommentStart(std::string_view line) {
    // In "tap Main/list.#2 # buy" the first '#' follows a dot and stays; the second follows a
    // space and starts the comment. The cast matters because isspace is undefined for negative
    // values, which bytes of non-ASCII text can be.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return i;
    }
    return line.size();
}

// Splits on runs of whitespace, so tabs and the '\r' of a Windows line ending disappear, and an
// argument cannot contain a space.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

double Seconds(const std::string& text, int line, double most) {
    double v = 0.0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole word: "1.5s" stops at the 's' and is refused. from_chars
    // also accepts "inf" and "nan", which the finite test turns away.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v) ||
        v < 0.0)
        throw ScenarioScript::Error(line, "'" + text + "' is not a number of seconds");
    // The limit itself is allowed: a wait of 86400 passes, 86401 does not.
    if (v > most)
        throw ScenarioScript::Error(line, "'" + text + "' is more than " +
                                              std::to_string(static_cast<long long>(most)) +
                                              " seconds");
    return v;
}

// Scope/child.path with a non-empty scope and path.
void CheckTarget(const std::string& target, int line) {
    // "Main" has no slash, "/shop" no scope and "Main/" no path, so all three are refused. Whether
    // the element exists can only be known when the script runs.
    size_t slash = target.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == target.size())
        throw ScenarioScript::Error(line, "'" + target + "' is not a target (Scope/child.path)");
}

// Screenshot names become file names in the shots folder: no folders, no way out of it.
void CheckShotName(const std::string& name, int line) {
    // "." and ".." are made of allowed characters, so the loop below would let them through.
    bool ok = !name.empty() && name != "." && name != "..";
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
            ok = false;
    }
    if (!ok)
        throw ScenarioScript::Error(
            line, "'" + name + "' is not a screenshot name (letters, digits, - _ .)");
}

}  // namespace

ScenarioScript ScenarioScript::Parse(std::string_view text) {
    ScenarioScript script;
    int lineNo = 0;
    size_t pos = 0;
    // Editors may start a UTF-8 file with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    // A line without words skips the break at the bottom, so this condition has to end the loop:
    // after the last line pos is one past the size.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in errors match those
        // in an editor.
        ++lineNo;
        line = line.substr(0, CommentStart(line));
        auto words = Words(line);
        if (words.empty()) continue;

        const std::string& verb = words[0];
        Command c;
        c.line = lineNo;
        // n leaves out the command word: "drag A B" has three words and matches n = 2. Call it
        // before reading words[1] or words[2], which may not exist.
        auto expect = [&](size_t n, const char* usage) {
            if (words.size() != n + 1) throw Error(lineNo, std::string("usage: ") + usage);
        };
        if (verb == "wait") {
            expect(1, "wait SECONDS");
            c.kind = Kind::Wait;
            c.seconds = Seconds(words[1], lineNo, kMostWaitSeconds);
        } else if (verb == "tap") {
            expect(1, "tap TARGET");
            c.kind = Kind::Tap;
            CheckTarget(words[1], lineNo);
            c.args = {words[1]};
        } else if (verb == "drag") {
            expect(2, "drag FROM TO");
            c.kind = Kind::Drag;
            CheckTarget(words[1], lineNo);
            CheckTarget(words[2], lineNo);
            c.args = {words[1], words[2]};
        } else if (verb == "key") {
            expect(1, "key KEY");
            c.kind = Kind::Key;
            c.args = {words[1]};
        } else if (verb == "background") {
            expect(1, "background SECONDS");
            c.kind = Kind::Background;
            c.seconds = Seconds(words[1], lineNo, kMostBackgroundSeconds);
        } else if (verb == "screenshot") {
            expect(1, "screenshot NAME");
            c.kind = Kind::Screenshot;
            CheckShotName(words[1], lineNo);
            c.args = {words[1]};
        } else if (verb == "dump") {
            expect(0, "dump");
            c.kind = Kind::Dump;
        } else if (verb == "remote") {
            expect(2, "remote KEY VALUE");
            c.kind = Kind::Remote;
            // Checked here, so a bad value stops the script before the game starts.
            try {
                Sdk::imp::RemoteValues::Check(words[1], words[2]);
            } catch (const Sdk::imp::RemoteValues::Error& e) {
                // Thrown again as this class's Error, so the message gains the line number.
                throw Error(lineNo, std::string("remote ") + e.what());
            }
            c.args = {words[1], words[2]};
        } else if (verb == "quit") {
            expect(0, "quit");
            c.kind = Kind::Quit;
        } else {
            throw Error(lineNo, "unknown command '" + verb + "'");
        }
        script.commands_.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace App
