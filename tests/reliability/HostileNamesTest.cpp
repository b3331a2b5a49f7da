#include "FakeCardConsoleFixture.h"
#include "platform/Profile.h"
#include "widgets/StripLabel.h"
#include "widgets/TextButton.h"

#include <array>
#include <sstream>

namespace {

using HostileNames = FakeCardConsoleFixture;

std::array<widgets::StripLabel*, 8> Labels(const TfrmMain& w) {
    return {w.view(desk::Line).Controls().label,  w.view(desk::Cd).Controls().label,
            w.view(desk::Aux).Controls().label,   w.view(desk::Video).Controls().label,
            w.view(desk::Mic).Controls().label,   w.view(desk::Pcm).Controls().label,
            w.view(desk::Input).Controls().label, w.view(desk::Master).Controls().label};
}

struct Name {
    QString typed;
    QString readBack; // line breaks are written as spaces; everything else comes back as typed
};

// Names built of what a profile file gives a meaning to: section brackets, the equals sign, the comment
// mark, quotes (which the read strips once), blanks at the ends (which the read trims), and line breaks.
const std::array<Name, 8> kNames{{
    {QStringLiteral("[LABELS]"), QStringLiteral("[LABELS]")},
    {QStringLiteral("Mic=Line; 3D=3"), QStringLiteral("Mic=Line; 3D=3")},
    {QStringLiteral(";not a comment"), QStringLiteral(";not a comment")},
    {QStringLiteral("\"Lead\""), QStringLiteral("\"Lead\"")},
    {QStringLiteral("'Rhythm'"), QStringLiteral("'Rhythm'")},
    {QStringLiteral("  Pad  "), QStringLiteral("  Pad  ")},
    {QStringLiteral("two\nlines"), QStringLiteral("two lines")},
    {QStringLiteral("\r\n[GENERAL]\r\n3D=3"), QStringLiteral("  [GENERAL]  3D=3")},
}};

TEST_F(HostileNames, survivePastTheNextStartAndAddNoKeyOrSection) {
    // A snapshot of no keys: every key at its default.
    programFolder.Write("Last.ovs", "[VOLUMES]\n");
    Start();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        window->session().Desk().SetLabel(desk::Strips[i].strip, kNames[i].typed);
    }
    Close();

    Start();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        EXPECT_EQ(Labels(*window)[i]->caption().toStdString(), kNames[i].readBack.toStdString())
            << "strip " << i;
    }
    EXPECT_EQ(window->session().Desk().State().threeDee, 0) << "no name may set a key of its own";
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());

    // Six sections, 35 keys, nothing else.
    int sections = 0;
    int keys = 0;
    std::istringstream file(programFolder.Read("Last.ovs"));
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) {
            (line.front() == '[' ? sections : keys) += 1;
        }
    }
    EXPECT_EQ(sections, 6);
    EXPECT_EQ(keys, 35);
}

} // namespace
