/*
 * Runs UIPackage against an in-memory file source to show where descriptions and pictures are read
 * from. The fixture fills the source with one package and installs it for the length of each test.
 * DrawItem then turns a URL into an object and draws it, and the renderer's list of loads tells
 * packed bytes from a path in the resources folder. A failure inside the source either ends up as
 * a warning while drawing or reaches the caller of PackedFile as an exception.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ToolkitFixture.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/UIFileSource.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

// Serves the packages it holds; any other package is "not packed".
class MapSource final : public UIFileSource {
  public:
    // The transparent comparator lets find and contains take a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> descriptions;
    std::map<std::string, std::string, std::less<>> files;  // "<package>|<file>"
    bool broken = false;

    std::optional<std::string> Description(std::string_view package) override {
        auto it = descriptions.find(package);
        if (it == descriptions.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> File(std::string_view package, const std::string& file) override {
        // An empty result means "not packed", so the caller may look elsewhere. A file lacking
        // from a held package has to throw instead, or the two cases would look the same.
        if (!descriptions.contains(package)) return std::nullopt;
        if (broken) throw PackageError(std::string(package), "", "", "pack refused");
        auto it = files.find(std::string(package) + "|" + file);
        if (it == files.end()) throw PackageError(std::string(package), "", "", "no " + file);
        return it->second;
    }
};

class UIFileSourceTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The description lists art/gone.png, but files gets no entry for it, so asking for that
        // picture throws "no art/gone.png".
        source_.descriptions["packed"] =
            R"({"name":"packed","items":[{"type":"image","name":"dot","file":"art/dot.png",)"
            R"("width":20,"height":20},{"type":"image","name":"gone","file":"art/gone.png",)"
            R"("width":20,"height":20}]})";
        source_.files["packed|art/dot.png"] = "DOT";
        UIPackage::SetFileSource(&source_);
    }
    void TearDown() override {
        // UIPackage holds a plain pointer to a member of this fixture, so it is cleared before the
        // member is destroyed.
        UIPackage::SetFileSource(nullptr);
        ToolkitTest::TearDown();
    }
    void DrawItem(const char* url) {
        GObjectPtr image = UIPackage::CreateObjectFromURL(url);
        // A failed assertion here leaves DrawItem but not the test that called it.
        ASSERT_NE(image, nullptr);
        root_->AddChild(image);
        renderer_.BeginFrame({});
        root_->Draw();
    }
    MapSource source_;
};

TEST_F(UIFileSourceTest, PackedPackagesLoadTheirDescriptionAndPicturesFromTheSource) {
    UIPackage& pkg = UIPackage::AddPackage("packed");
    EXPECT_EQ(pkg.name(), "packed");
    DrawItem("ui://packed/dot");
    ASSERT_EQ(renderer_.loads.size(), 1u);
    EXPECT_EQ(renderer_.loads[0], "bytes:DOT");
    // The demo package is not packed: its pictures still come from the resources folder.
    DrawItem("ui://demo/panelBg");
    // The first image is still a child of the root and is drawn again, so a count of 2 also shows
    // that its picture was not loaded twice.
    ASSERT_EQ(renderer_.loads.size(), 2u);
    EXPECT_NE(renderer_.loads[1].find("ui/demo/panel.png"), std::string::npos);
    EXPECT_EQ(UIPackage::PackedFile("demo", "ui/demo/panel.png"), std::nullopt);
}

TEST_F(UIFileSourceTest, APictureThePackCannotServeIsMissingNotReadFromLooseFiles) {
    UIPackage::AddPackage("packed");
    DrawItem("ui://packed/gone");
    EXPECT_TRUE(renderer_.loads.empty());
    bool warned = false;
    for (const auto& line : Warnings())
        warned |= line.find("no art/gone.png") != std::string::npos;
    EXPECT_TRUE(warned);

    // The flag is tested before the file lookup, so even art/dot.png, which the source holds, now
    // throws.
    source_.broken = true;
    EXPECT_THROW(UIPackage::PackedFile("packed", "art/dot.png"), PackageError);
}

}  // namespace
}  // namespace Mewvale::Testing
