#pragma once

#include <stdexcept>
#include <string>

namespace Master {

// A JSON text that does not fit its record: where (line and column for syntax errors, the
// member path for values of the wrong kind) and what.
class JsonReadError : public std::runtime_error {
  public:
    JsonReadError(std::string member, std::string detail);

    // The dotted member path ("items[3].price"); empty for the top level.
    const std::string& member() const { return _member; }
    const std::string& detail() const { return _detail; }
    // The same error seen from the enclosing member.
    JsonReadError Within(const std::string& outer) const;

  private:
    static std::string Compose(const std::string& member, const std::string& detail);

    std::string _member;
    std::string _detail;
};

}  // namespace Master
