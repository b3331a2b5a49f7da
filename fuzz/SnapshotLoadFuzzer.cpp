// A snapshot load through the console, headless, with arbitrary file bytes. After every load the faders,
// knobs and switches are in their valid ranges, exactly one record source is selected and no solo is on;
// the codec registers written are the desk's own and nothing else; no box is shown; and the desk the load
// gave survives a save and a load of what was saved.
//
// Input: the snapshot file's bytes.

#include "codec/Ac97.h"
#include "console/StripLook.h"
#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "platform/AppFolder.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Every register the desk's controls own: the destinations' levels and mutes (with the mic boost), the
// record select, the record gain and mute, the general-purpose flags and the 3D depth.
const std::set<std::uint8_t> kDeskRegisters = {0x02, 0x0E, 0x10, 0x12, 0x14, 0x16,
                                               0x18, 0x1A, 0x1C, 0x20, 0x22};

// The console as the program's last load left it; each input starts from the same desk and card, so a
// crash found here replays on its own.
const char kBaseline[] = "[MUTES]\nMaster=0\n[VOLUMES]\nLine=20\n[PANS]\nLine=0\n";

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "snapshot load fuzzer: %s\n", what.c_str());
    std::abort();
}

void Check(bool condition, const std::string& what) {
    if (!condition) {
        Fail(what);
    }
}

struct Harness {
    Harness() {
        // On a memory file system where there is one: every save flushes its file.
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                : QDir::tempPath();
        folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/orvalo-fuzz-XXXXXX"));
        Check(folder->isValid(), "cannot create a program folder");
        // The harness lives until the process ends, so the folder goes with the process.
        folder->setAutoRemove(false);
        static const std::string path = folder->path().toStdString();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        });
        platform::SetAppFolderForTesting(folder->path().toStdString() + "/");
        install = std::make_unique<FakeCard::Install>(card);
        Check(Ac97::Open(), "the fake card does not open");
        window = std::make_unique<TfrmMain>(fake.Platform());
    }

    QString File(const char* name) const { return folder->path() + "/" + QLatin1String(name); }

    std::unique_ptr<QTemporaryDir> folder;
    FakeCard card;
    std::unique_ptr<FakeCard::Install> install;
    FakePlatform fake;
    std::unique_ptr<TfrmMain> window;
};

Harness* harness = nullptr;

void WriteFile(const QString& path, const char* bytes, qint64 size) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    Check(file.write(bytes, size) == size, "cannot write the input file");
}

std::string SwitchText(const widgets::Switch* sw) {
    return sw->stateOn() ? "on" : "off";
}

// What a snapshot stores, as the desk holds it and the controls show it.
std::map<std::string, std::string> Desk(const TfrmMain& w) {
    std::map<std::string, std::string> shown;
    const desk::DeskState& state = w.Desk().State();
    for (const desk::StripRow& row : desk::Strips) {
        const console::StripControls& controls = w.View(row.strip).Controls();
        const console::StripControlNames& names = console::LookOf(row.strip).names;
        shown[names.fader] = std::to_string(controls.fader->value());
        if (controls.knob != nullptr) {
            shown[names.knob] = std::to_string(controls.knob->inactiveGlyph());
        }
        shown[names.mute] = SwitchText(controls.mute) + (state.strips[row.strip].muteMemory ? "/memory" : "");
        if (controls.record != nullptr) {
            shown[names.record] = SwitchText(controls.record);
        }
        shown[names.label] = controls.label->caption().toStdString();
    }
    shown["micBoost"] = SwitchText(w.View(desk::Mic).MicBoost());
    shown["recordSource"] = std::to_string(state.recordSource);
    shown["loopback"] = std::to_string(state.loopback);
    shown["micSelect"] = std::to_string(state.mic2);
    return shown;
}

void CheckRanges(const TfrmMain& w) {
    const desk::DeskState& state = w.Desk().State();
    int selected = 0;
    for (const desk::StripRow& row : desk::Strips) {
        const console::StripControls& controls = w.View(row.strip).Controls();
        Check(controls.fader->value() >= 0 && controls.fader->value() <= controls.fader->maxValue(),
              "a fader outside its travel");
        Check(controls.fader->value() == state.strips[row.strip].level, "a fader that differs from the desk");
        if (controls.knob != nullptr) {
            Check(controls.knob->inactiveGlyph() >= -1 &&
                      controls.knob->inactiveGlyph() < controls.knob->numGlyphs(),
                  "a knob outside its frames");
        }
        // The Emu In mute is the record mute, which keeps no memory.
        if (row.target != desk::RecordGainTarget) {
            Check(state.strips[row.strip].muteMemory == controls.mute->stateOn(),
                  "a mute memory that differs from its switch");
        }
        if (controls.solo != nullptr) {
            Check(!controls.solo->stateOn(), "a solo left on by a load");
        }
        if (controls.record != nullptr) {
            selected += controls.record->stateOn() ? 1 : 0;
        }
    }
    Check(w.View(desk::Input).Controls().fader->maxValue() == 15, "the Emu In fader's travel changed");
    for (const int mix : {desk::StereoMixSource, desk::MonoMixSource}) {
        selected += state.recordSource == mix ? 1 : 0;
    }
    Check(selected == 1, "not exactly one record source selected");
    Check(state.threeDee >= 0 && state.threeDee <= 3, "a 3D mode outside Off..Max");
}

void CheckWrites(const FakeCard& card) {
    for (const FakeCard::Request& request : card.requests) {
        Check(!(request.write && request.port == Ac97::PORT_SETUP), "a load wrote the setup port");
    }
    for (const auto& [reg, value] : card.registerWrites()) {
        Check(kDeskRegisters.count(reg) == 1, "a load wrote register " + std::to_string(reg));
    }
}

std::string Differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b) {
    std::string text;
    for (const auto& [name, value] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != value) {
            text += " " + name + ": '" + value + "' then '" + (other == b.end() ? "" : other->second) + "'";
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Headless: the console is never shown, and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept until the process ends, never destroyed: Qt's own globals are gone by the time a static
    // application would be.
    new QApplication(*argc, *argv);
    harness = new Harness;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = *harness;
    TfrmMain& w = *h.window;

    for (std::uint8_t reg = 0; reg < 0x80; reg += 2) {
        h.card.setReg(reg, 0);
    }
    const QString baseline = h.File("baseline.ovs");
    WriteFile(baseline, kBaseline, sizeof kBaseline - 1);
    Check(w.LoadSnapshot(baseline), "the baseline does not load");
    h.card.clearRecords();

    const QString input = h.File("input.ovs");
    WriteFile(input, reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    Check(w.LoadSnapshot(input), "an existing file did not load");
    CheckRanges(w);
    CheckWrites(h.card);
    Check(h.fake.messageBox.Boxes().empty(), "a load showed a box");
    h.card.clearRecords();

    const auto loaded = Desk(w);
    const QString saved = h.File("saved.ovs");
    QFile::remove(saved);
    Check(w.SaveSnapshot(saved), "a save into the program folder failed");
    Check(w.LoadSnapshot(saved), "a saved snapshot did not load");
    CheckRanges(w);
    CheckWrites(h.card);
    const auto reloaded = Desk(w);
    Check(loaded == reloaded, "the desk changed through a save and a load:" + Differences(loaded, reloaded));
    h.card.clearRecords();
    return 0;
}
