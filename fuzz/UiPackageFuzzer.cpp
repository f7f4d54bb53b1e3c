// A UI package file as the toolkit reads it (docs/ui-packages.md). Whatever the text, the
// reader returns a package or throws PackageError naming package, item and field; nothing
// else escapes it.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/UIPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto package = Toolkit::PackageReader::Read(text, "fuzz.json");
        if (!package) Fuzz::FuzzWorld::Fail("the reader returned no package and no error");
    } catch (const Toolkit::PackageError&) {
        // Refused with a message naming the place: what the reader must do.
    } catch (const std::exception& e) {
        Fuzz::FuzzWorld::Fail(std::string("the reader let through: ") + e.what());
    }
    return 0;
}
