#pragma once

#include "driver/emulated/CardState.h"

#include <filesystem>
#include <optional>
#include <string>

// A runtime folder of its own for one test: XDG_RUNTIME_DIR points at a fresh private folder while this
// object lives, so the emulated card a test opens is a new power-on card and never the user's. The previous
// value comes back and the folder is removed afterwards.
class TempRuntimeFolder {
public:
    TempRuntimeFolder();
    ~TempRuntimeFolder();
    TempRuntimeFolder(const TempRuntimeFolder&) = delete;
    TempRuntimeFolder& operator=(const TempRuntimeFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Where the emulated card keeps its state inside this folder.
    std::filesystem::path CardFile() const { return path_ / "orvalo" / "card"; }
    // The card as it is now, read past the driver under the card's lock like any request.
    driver::CardState Card() const;

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};
