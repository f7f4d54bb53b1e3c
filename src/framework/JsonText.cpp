/*
 * Turns JSON text into a value and back, with errors that tell the place. Parse first refuses text
 * that is nested too deeply or holds a NUL byte, then lets the library parse it. A second pass
 * with PathTracker over the same text runs only after a failure, so good input pays nothing for
 * the member path.
 */
#include "framework/JsonText.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/JsonReadError.h"
#include "platform/engine/JsonNesting.h"

namespace Master {
namespace {

// Follows the member path while the parser reads, so a syntax error can say where it is.
class PathTracker : public nlohmann::json_sax<nlohmann::ordered_json> {
  public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        Enter();
        frames_.push_back(Frame{false, -1, {}});
        return true;
    }
    bool key(string_t& k) override {
        frames_.back().key = k;
        return true;
    }
    bool end_object() override {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Enter();
        frames_.push_back(Frame{true, -1, {}});
        return true;
    }
    bool end_array() override {
        frames_.pop_back();
        return true;
    }
    // Returning false stops the parser with the frames as they stood at the failure, which Path
    // then reads. Numbers out of range are reported here too, not only syntax errors.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    // For {"items":[{"a":1},{"b": the frames hold key "items", index 1 and key "b", which gives
    // "items[1].b". An array with no element yet has index -1 and adds nothing.
    std::string Path() const {
        std::string out;
        for (const Frame& f : frames_) {
            if (f.isArray) {
                if (f.index >= 0) out += "[" + std::to_string(f.index) + "]";
            } else if (!f.key.empty()) {
                if (!out.empty()) out += '.';
                out += f.key;
            }
        }
        return out;
    }

  private:
    struct Frame {
        bool isArray;
        long index;
        std::string key;
    };
    // Called for each value before its own frame is pushed, so the index that moves is the one of
    // the enclosing array; from -1 the first element becomes 0.
    void Enter() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }
    bool Value() {
        Enter();
        return true;
    }

    std::vector<Frame> frames_;
};

void LineAndColumn(std::string_view text, size_t byte, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

}  // namespace

std::string JsonText::CleanMessage(const std::exception& e) {
    std::string msg = e.what();
    if (!msg.empty() && msg.front() == '[') {
        size_t close = msg.find("] ");
        if (close != std::string::npos) msg.erase(0, close + 2);
    }
    return msg;
}

nlohmann::ordered_json JsonText::Parse(std::string_view text) {
    if (const size_t depth = Platform::JsonNesting::Depth(text);
        depth > Platform::JsonNesting::kMaxDepth)
        throw JsonReadError("", "JSON nested " + std::to_string(depth) +
                                    " levels deep, more than " +
                                    std::to_string(Platform::JsonNesting::kMaxDepth));
    // The parser takes a NUL byte for the end of the text, so "{...}\0garbage" would read as
    // the part before it; JSON never holds one unescaped.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw JsonReadError("", "a NUL byte at offset " + std::to_string(nul));
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        PathTracker tracker;
        nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &tracker);
        size_t line = 0;
        size_t column = 0;
        LineAndColumn(text, e.byte, line, column);
        std::string detail = "malformed JSON at line " + std::to_string(line) + ", column " +
                             std::to_string(column) + ": " + CleanMessage(e);
        throw JsonReadError(tracker.Path(), detail);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number that does not fit a double ("1e400", 400 digits).
        PathTracker tracker;
        nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &tracker);
        throw JsonReadError(tracker.Path(), CleanMessage(e));
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadError("", CleanMessage(e));
    }
}

std::string JsonText::Dump(const nlohmann::ordered_json& j) {
    // The default handler would throw on invalid UTF-8; replace writes U+FFFD instead. The -1 puts
    // no line breaks in, and false leaves non-ASCII characters unescaped.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Master
