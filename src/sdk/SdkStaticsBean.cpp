/*
 * Collects a prefix, two keys and extra parameters through a chained builder and flattens them
 * into one line of text. Both text forms skip an empty key and add the parameters in insertion
 * order. They differ in the key names, and the bean's own form also puts the prefix before the
 * first key.
 */
#include "sdk/SdkStaticsBean.h"

namespace Sdk {

namespace {
// The item separator follows the last item too: "k" and "v" add "k,v#". Nothing is escaped, so
// keys and values must not contain either separator.
void AppendItem(std::string& out, const std::string& key, const std::string& value) {
    out += key;
    out += SdkStaticsBean::SPLIT_KEY;
    out += value;
    out += SdkStaticsBean::SPLIT_ARRAY;
}

void AppendParams(std::string& out, const StaticsParams* params) {
    if (!params) return;
    for (const auto& [key, value] : *params)
        AppendItem(out, key, value);
}
}  // namespace

SdkStaticsBean::Builder::Builder() : _dictionary(std::make_shared<StaticsParams>()) {}

SdkStaticsBean::Builder::Builder(std::string prex) : Builder() {
    _prex = std::move(prex);
}

SdkStaticsBean::Builder& SdkStaticsBean::Builder::SetEbk1(std::string v) {
    _ebk1 = std::move(v);
    return *this;
}

SdkStaticsBean::Builder& SdkStaticsBean::Builder::SetEbk2(std::string v) {
    _ebk2 = std::move(v);
    return *this;
}

SdkStaticsBean::Builder& SdkStaticsBean::Builder::putParam(std::string key, std::string value) {
    _dictionary->emplace_back(std::move(key), std::move(value));
    return *this;
}

// The strings are copied but the parameter list is shared, so a putParam after Build also shows in
// beans already built.
SdkStaticsBean SdkStaticsBean::Builder::Build() const {
    return SdkStaticsBean(_prex, _ebk1, _ebk2, _dictionary);
}

SdkStaticsBean::SdkStaticsBean(std::string prex, std::string ebk1, std::string ebk2,
                               std::shared_ptr<StaticsParams> dictionary)
    : _prex(std::move(prex)),
      _ebk1(std::move(ebk1)),
      _ebk2(std::move(ebk2)),
      _dictionary(std::move(dictionary)) {}

std::string SdkStaticsBean::Convert2String() const {
    std::string out;
    // Prefix "A" with key "x" adds "ext_key1,Ax#"; when the key is empty the prefix is left out as
    // well.
    if (!_ebk1.empty()) AppendItem(out, EXT_KEY1, _prex + _ebk1);
    if (!_ebk2.empty()) AppendItem(out, EXT_KEY2, _ebk2);
    AppendParams(out, _dictionary.get());
    return out;
}

std::string SdkStaticsBean::Convert2StaticsString(const std::string& ebk1, const std::string& ebk2,
                                                  const StaticsParams* dictionary) {
    std::string out;
    if (!ebk1.empty()) AppendItem(out, EB_KEY1, ebk1);
    if (!ebk2.empty()) AppendItem(out, EB_KEY2, ebk2);
    AppendParams(out, dictionary);
    return out;
}

}  // namespace Sdk
