/*
 * Defines the JSON functions of LanguageItem: the key and one text per language, written in the
 * order listed.
 */
#include "framework/LanguageItem.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(LanguageItem, F("textKey", &LanguageItem::textKey), F("en", &LanguageItem::en),
               F("fr", &LanguageItem::fr), F("de", &LanguageItem::de), F("es", &LanguageItem::es),
               F("pt", &LanguageItem::pt), F("ja", &LanguageItem::ja), F("ms", &LanguageItem::ms),
               F("in", &LanguageItem::in))

}  // namespace JsonData
