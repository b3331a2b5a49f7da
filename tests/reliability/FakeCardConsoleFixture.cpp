#include "FakeCardConsoleFixture.h"

#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <filesystem>
#include <fstream>
#include <iterator>

FolderContents ReadFolder(const std::string& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        contents[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return contents;
}

std::vector<std::string> BoxTexts(const FakePlatform& desktop) {
    std::vector<std::string> texts;
    for (const FakeMessageBox::Box& box : desktop.messageBox.Boxes()) {
        texts.push_back(box.text.toStdString());
    }
    return texts;
}

void ExpectDeskInRange(const TfrmMain& w) {
    const desk::DeskState& state = w.session().Desk().State();
    int selected = 0;
    for (const desk::StripRow& row : desk::Strips) {
        const console::StripControls& controls = w.view(row.strip).Controls();
        EXPECT_GE(controls.fader->value(), 0);
        EXPECT_LE(controls.fader->value(), controls.fader->maxValue());
        if (controls.knob != nullptr) {
            EXPECT_GE(controls.knob->inactiveGlyph(), -1);
            EXPECT_LT(controls.knob->inactiveGlyph(), controls.knob->numGlyphs());
        }
        // The Emu In mute is the record mute, which keeps no memory.
        if (row.target != desk::RecordGainTarget) {
            EXPECT_EQ(state.strips[row.strip].muteMemory, controls.mute->stateOn());
        }
        if (controls.solo != nullptr) {
            EXPECT_FALSE(controls.solo->stateOn());
        }
        if (controls.record != nullptr) {
            selected += controls.record->stateOn() ? 1 : 0;
        }
    }
    for (const int mix : {desk::StereoMixSource, desk::MonoMixSource}) {
        selected += state.recordSource == mix ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
}
