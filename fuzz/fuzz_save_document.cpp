// Any stored text is handed to every data class as a saved game is at start-up. Whatever it applied,
// the record then saves a document that loads without complaint and saves the very same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/Player_Data.h"
#include "platform/core/Log.h"
#include "support/FreshDataClasses.h"

namespace {

std::string SavedText() {
    Player_Data::OutputToJsonString();
    return Player_Data::allItems.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The loader logs each section it could not read; millions of runs need no such lines.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty text is a saved game never written, which saves instead of loading.
    if (size == 0) return 0;
    ResetEveryDataClass();
    Player_Data::JsonLoader(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string saved = SavedText();

    ResetEveryDataClass();
    if (!Player_Data::JsonLoader(saved)) std::abort();
    if (SavedText() != saved) std::abort();
    return 0;
}
