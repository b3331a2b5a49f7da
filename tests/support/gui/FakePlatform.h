#pragma once

#include "platform/gui/Platform.h"
#include "support/gui/FakeFileDialogs.h"
#include "support/gui/FakeMessageBox.h"
#include "support/gui/FakePointer.h"
#include "support/gui/FakeTextMeasure.h"

// The four desktop seams as fakes, handed to the console as one platform::Platform.
class FakePlatform {
public:
    FakePlatform() : platform_{messageBox, pointer, fileDialogs, textMeasure} {}
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    platform::Platform& Platform() { return platform_; }

    FakeMessageBox messageBox;
    FakePointer pointer;
    FakeFileDialogs fileDialogs;
    FakeTextMeasure textMeasure;

private:
    platform::Platform platform_;
};
