/*
 * Defines the JSON functions of LanguageConfig, with "dict" as the single member.
 */
#include "framework/LanguageConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(LanguageConfig, R("dict", &LanguageConfig::dict))

}  // namespace JsonData
