#pragma once

#include "platform/gui/Platform.h"
#include "support/gui/FakeFileDialogs.h"
#include "support/gui/FakeMessageBox.h"
#include "support/gui/FakePointer.h"
#include "support/gui/FakeSurfacePorts.h"
#include "support/gui/FakeTextMeasure.h"

// The desktop's seams and the surface ports as fakes, handed to the console as one platform::Platform.
class FakePlatform {
public:
    FakePlatform() : platform_{messageBox, pointer, fileDialogs, textMeasure, surfacePorts} {}
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    platform::Platform& Platform() { return platform_; }

    FakeMessageBox messageBox;
    FakePointer pointer;
    FakeFileDialogs fileDialogs;
    FakeTextMeasure textMeasure;
    FakeSurfacePorts surfacePorts;

private:
    platform::Platform platform_;
};
