#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Sdk {

// Statistics parameters as the SDK receives them: key and text value, in insertion order.
using StaticsParams = std::vector<std::pair<std::string, std::string>>;

// The statistics record that goes with an advert call (an ad placement's tag), and the text
// forms in which statistics cross over to the native SDK.
class SdkStaticsBean {
  public:
    static constexpr const char* NATIVE_PREX = "A";
    static constexpr const char* NATICE_DOUBLE_PREX = "B";
    static constexpr const char* FULL_PREX = "f";
    static constexpr const char* EXT_KEY1 = "ext_key1";
    static constexpr const char* EXT_KEY2 = "ext_key2";
    static constexpr const char* SPLIT_KEY = ",";
    static constexpr const char* SPLIT_ARRAY = "#";
    static constexpr const char* EB_KEY1 = "eb_key1";
    static constexpr const char* EB_KEY2 = "eb_key2";

    class Builder {
      public:
        Builder();
        explicit Builder(std::string prex);
        Builder& SetEbk1(std::string v);
        Builder& SetEbk2(std::string v);
        Builder& putParam(std::string key, std::string value);
        // The bean shares this builder's parameter map.
        SdkStaticsBean Build() const;

      private:
        std::string _ebk1;
        std::string _ebk2;
        std::string _prex;
        std::shared_ptr<StaticsParams> _dictionary;
    };

    const std::string& ebk1() const { return _ebk1; }
    const std::string& ebk2() const { return _ebk2; }
    const std::string& prex() const { return _prex; }

    // The form passed with ad calls: "ext_key1,<prefix><key 1>#ext_key2,<key 2>#k,v#...".
    std::string Convert2String() const;
    // The parameters of a statistics event: "eb_key1,<key 1>#eb_key2,<key 2>#k,v#...".
    static std::string Convert2StaticsString(const std::string& ebk1, const std::string& ebk2,
                                             const StaticsParams* dictionary);

  private:
    SdkStaticsBean(std::string prex, std::string ebk1, std::string ebk2,
                   std::shared_ptr<StaticsParams> dictionary);

    std::string _prex;
    std::string _ebk1;
    std::string _ebk2;
    std::shared_ptr<StaticsParams> _dictionary;
};

}  // namespace Sdk
