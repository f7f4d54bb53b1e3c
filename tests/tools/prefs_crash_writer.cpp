// Writes generations of values into a preference store and flushes after each one, printing
// the number of every completed flush. The crash-safety test kills it at random moments.
#include <cstdio>
#include <string>

#include "platform/prefs/PrefsStore.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_crash_writer DATA_DIR\n");
        return 2;
    }
    Platform::PrefsStore store(argv[1]);
    int generation = store.GetInt("generation", 0);
    // Large enough that a transaction spans several pages.
    std::string padding(3000, 'x');
    for (;;) {
        ++generation;
        store.SetInt("generation", generation);
        for (int k = 0; k < 8; ++k) {
            store.SetInt("int" + std::to_string(k), generation * 10 + k);
            store.SetFloat("float" + std::to_string(k), static_cast<float>(generation) + 0.5f);
            store.SetString("text" + std::to_string(k), std::to_string(generation) + padding);
        }
        store.Flush();
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
}
