// mewvale_synth: renders one sound recipe into a WAV file.
//
//   mewvale_synth <recipe.txt> <out.wav>
//
// The recipe language is described in docs/sound-recipes.md. Errors name the recipe's line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "RecipeError.h"
#include "RecipeParser.h"
#include "Synthesizer.h"
#include "WavWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mewvale_synth <recipe.txt> <out.wav>\n";
        return 2;
    }
    fs::path recipePath = argv[1];
    fs::path outPath = argv[2];
    std::ifstream in(recipePath, std::ios::binary);
    if (!in) {
        std::cerr << recipePath.string() << ": cannot read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        Synth::Recipe recipe = Synth::RecipeParser::Parse(text.str());
        std::string bytes = Synth::WavWriter::Encode(Synth::Synthesizer::Render(recipe));
        std::error_code ec;
        if (outPath.has_parent_path()) fs::create_directories(outPath.parent_path(), ec);
        // Written beside the target and renamed over it, so a failed run leaves no half file.
        fs::path temp = outPath;
        temp += ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::cerr << temp.string() << ": cannot write\n";
                return 1;
            }
        }
        fs::rename(temp, outPath);
    } catch (const Synth::RecipeError& e) {
        std::cerr << recipePath.string() << ":" << e.line() << ": " << e.message() << "\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
