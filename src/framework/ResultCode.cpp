#include "framework/ResultCode.h"

namespace Master {

namespace {

// The values run from 0 without gaps, so 0 .. kCount - 1 are all the codes.
constexpr bool ValuesAreConsecutive() {
    int next = 0;
    bool ok = true;
#define MEWVALE_RESULT_CODE_CHECK(name, value) ok = ok && (value) == next++;
    MEWVALE_RESULT_CODES(MEWVALE_RESULT_CODE_CHECK)
#undef MEWVALE_RESULT_CODE_CHECK
    return ok;
}
static_assert(ValuesAreConsecutive(), "result code values must run 0, 1, 2, ... in list order");

}  // namespace

std::string_view ResultCodes::Name(ResultCode code) {
    switch (code) {
#define MEWVALE_RESULT_CODE_NAME(name, value) \
    case ResultCode::name:                    \
        return #name;
        MEWVALE_RESULT_CODES(MEWVALE_RESULT_CODE_NAME)
#undef MEWVALE_RESULT_CODE_NAME
    }
    return "Error";
}

}  // namespace Master
