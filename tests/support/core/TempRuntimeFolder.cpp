#include "tests/support/core/TempRuntimeFolder.h"

#include "driver/emulated/CardFile.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <system_error>

TempRuntimeFolder::TempRuntimeFolder() {
    if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) {
        previous_ = previous;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "orvalo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary runtime folder";
        return;
    }
    path_ = pattern;
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

TempRuntimeFolder::~TempRuntimeFolder() {
    if (previous_) {
        setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

driver::CardState TempRuntimeFolder::Card() const {
    driver::CardState seen{};
    std::string error;
    const auto file = driver::CardFile::Open(error);
    EXPECT_TRUE(file) << error;
    if (file) {
        file->Access([&](const driver::CardState& state) { seen = state; });
    }
    return seen;
}
