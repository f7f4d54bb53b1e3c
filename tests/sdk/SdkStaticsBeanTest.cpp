/*
 * Pins down the text a bean or a set of statistics parameters is turned into: "key,value#" for
 * each entry, in a fixed order, with nothing written for unset parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/SdkStaticsBean.h"

namespace {

using Sdk::SdkStaticsBean;
using Sdk::StaticsParams;

TEST(SdkStaticsBeanTest, BeanTextForms) {
    struct Case {
        SdkStaticsBean bean;
        const char* expected;
    };
    // The Builder's argument goes in front of the first key's value, as in "A" and "fl_1" giving
    // "Afl_1", but not in front of the second key's.
    const Case cases[] = {
        {SdkStaticsBean::Builder().SetEbk1("fl_1").Build(), "ext_key1,fl_1#"},
        {SdkStaticsBean::Builder("A").SetEbk1("fl_1").Build(), "ext_key1,Afl_1#"},
        {SdkStaticsBean::Builder("B").SetEbk2("x").Build(), "ext_key2,x#"},
        {SdkStaticsBean::Builder()
             .SetEbk1("a")
             .SetEbk2("b")
             .putParam("k", "v")
             .putParam("n", "1")
             .Build(),
         "ext_key1,a#ext_key2,b#k,v#n,1#"},
        {SdkStaticsBean::Builder().Build(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bean.Convert2String(), c.expected);
}

TEST(SdkStaticsBeanTest, StatisticsText) {
    const StaticsParams params = {{"g_level", "3"}, {"g_seat", "9"}};
    // Empty texts and a null parameter pointer leave out their entries. The fixed keys here are
    // eb_key1 and eb_key2, unlike the bean's ext_key1 and ext_key2.
    EXPECT_EQ(SdkStaticsBean::Convert2StaticsString("", "", nullptr), "");
    EXPECT_EQ(SdkStaticsBean::Convert2StaticsString("1", "", nullptr), "eb_key1,1#");
    EXPECT_EQ(SdkStaticsBean::Convert2StaticsString("", "2", nullptr), "eb_key2,2#");
    EXPECT_EQ(SdkStaticsBean::Convert2StaticsString("1", "2", &params),
              "eb_key1,1#eb_key2,2#g_level,3#g_seat,9#");
}

}  // namespace
