#include "framework/JsonReadError.h"

namespace Master {

JsonReadError::JsonReadError(std::string member, std::string detail)
    : std::runtime_error(Compose(member, detail)),
      member_(std::move(member)),
      detail_(std::move(detail)) {}

std::string JsonReadError::Compose(const std::string& member, const std::string& detail) {
    return member.empty() ? detail : "member '" + member + "': " + detail;
}

JsonReadError JsonReadError::Within(const std::string& outer) const {
    std::string path = outer;
    if (!member_.empty()) {
        if (member_.front() != '[') path += '.';
        path += member_;
    }
    return JsonReadError(path, detail_);
}

}  // namespace Master
