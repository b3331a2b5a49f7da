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
    for (const widgets::Fader* fader : {w.LineSlider, w.cdSlider, w.auxSlider, w.videoSlider, w.micSlider,
                                        w.pcmSlider, w.inputSlider, w.masterSlider}) {
        EXPECT_GE(fader->value(), 0);
        EXPECT_LE(fader->value(), fader->maxValue());
    }
    for (const widgets::Knob* knob :
         {w.linePan, w.cdPan, w.auxPan, w.videoPan, w.pcmPan, w.inputPan, w.masterPan}) {
        EXPECT_GE(knob->inactiveGlyph(), -1);
        EXPECT_LT(knob->inactiveGlyph(), knob->numGlyphs());
    }
    for (const widgets::Switch* mute :
         {w.lineMute, w.cdMute, w.auxMute, w.videoMute, w.micMute, w.pcmMute, w.masterMute}) {
        EXPECT_EQ(mute->tag(), mute->stateOn() ? 1 : 0);
    }
    for (const widgets::Switch* solo : {w.lineSolo, w.cdSolo, w.auxSolo, w.videoSolo, w.micSolo, w.pcmSolo}) {
        EXPECT_FALSE(solo->stateOn());
    }
    int selected = w.stereoRecord->tag() + w.monoRecord->tag();
    for (const widgets::Switch* record :
         {w.lineRecord, w.cdRecord, w.auxRecord, w.videoRecord, w.micRecord}) {
        selected += record->stateOn() ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
}
