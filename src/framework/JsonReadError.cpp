/*
 * Builds the error text from member path and detail, and prefixes outer names as the error travels
 * up through enclosing members.
 */
#include "framework/JsonReadError.h"

namespace Master {

JsonReadError::JsonReadError(std::string member, std::string detail)
    : std::runtime_error(Compose(member, detail)),
      _member(std::move(member)),
      _detail(std::move(detail)) {}

std::string JsonReadError::Compose(const std::string& member, const std::string& detail) {
    return member.empty() ? detail : "member '" + member + "': " + detail;
}

JsonReadError JsonReadError::Within(const std::string& outer) const {
    std::string path = outer;
    if (!_member.empty()) {
        // An index joins without a dot: "items" around "[3].price" gives "items[3].price".
        if (_member.front() != '[') path += '.';
        path += _member;
    }
    return JsonReadError(path, _detail);
}

}  // namespace Master
