/*
 * Checks ZipWriter's CRC-32 against known values and that Add throws on an unusable entry name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/assets/ZipWriter.h"

namespace {
using Platform::ZipWriter;

TEST(ZipWriterTest, Crc32MatchesTheStandardCheckValues) {
    EXPECT_EQ(ZipWriter::Crc32(""), 0u);
    EXPECT_EQ(ZipWriter::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(ZipWriter::Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(ZipWriterTest, BadEntryNamesAreRefused) {
    ZipWriter zip;
    zip.Add("a.json", "1");
    // The last name is well formed and is refused only because it was added just before.
    for (const char* name : {"", "/abs.json", "a.json"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(zip.Add(name, "x"), std::invalid_argument);
    }
}

}  // namespace
