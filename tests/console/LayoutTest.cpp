/*
 * Compares the console window, as it is built, with the strip and feature tables and with values
 * written out here. Roles describes the controls a strip may have, each with a getter and with
 * pointers to its fields in the table, so one loop over strips and roles can check names, hints
 * and places and pass over what a strip lacks. PlacedControls collects the same controls and the
 * feature controls for the overlap check. The fixed-size test shows the window, because its icon
 * and frame need that; the others read it without showing it.
 */
#include "console/LifecycleFixture.h"
#include "console/SnapshotsMenu.h"
#include "console/StripLook.h"
#include "shell/DeskTray.h"
#include "shell/FormPlacement.h"
#include "support/gui/DeskControls.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/KnobArt.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/Panel.h"
#include "widgets/PanelArt.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using LayoutTest = LifecycleFixture;

// A strip's control as the strip table describes it: its member name and hint there, and the part of the
// panel picture it lies over, where the picture has one (the record switch and the knob stand on the bare
// module).
struct Role {
    const char* what;
    // Gives null for a strip that lacks the control, so callers must test the result before using
    // it.
    QWidget* (*control)(const console::StripControls&);
    // A pointer to member picks the same field out of any strip's names. A null name in the table
    // means that the strip has no such control.
    const char* console::StripControlNames::*name;
    const char* console::StripHints::*hint; // null for the label, whose hint is its caption
    // Measured from the panel's corner, so it has to be moved by the panel's position before it is
    // compared with a control's geometry.
    std::optional<QRectF> art;
};

// The lambdas capture nothing and so convert to plain function pointers. Their return type is
// spelled out because the members have different widget types, while Role needs one common
// signature.
const Role Roles[] = {
    {"record", [](const console::StripControls& c) -> QWidget* { return c.record; },
     &console::StripControlNames::record, &console::StripHints::record, std::nullopt},
    {"knob", [](const console::StripControls& c) -> QWidget* { return c.knob; },
     &console::StripControlNames::knob, &console::StripHints::knob, std::nullopt},
    {"fader", [](const console::StripControls& c) -> QWidget* { return c.fader; },
     &console::StripControlNames::fader, &console::StripHints::fader, widgets::panelPlaces::Fader},
    {"label", [](const console::StripControls& c) -> QWidget* { return c.label; },
     &console::StripControlNames::label, nullptr, widgets::panelPlaces::Label},
    {"mute", [](const console::StripControls& c) -> QWidget* { return c.mute; },
     &console::StripControlNames::mute, &console::StripHints::mute, widgets::panelPlaces::Mute},
    {"solo", [](const console::StripControls& c) -> QWidget* { return c.solo; },
     &console::StripControlNames::solo, &console::StripHints::solo, widgets::panelPlaces::Solo},
};

// Whether the table gives the strip the control.
bool Has(const desk::StripRow& row, const Role& role) {
    // The name also serves as the mark of presence; the table has no separate flag for it.
    return console::LookOf(row.strip).names.*role.name != nullptr;
}

QWidget* FeatureControl(const TfrmMain& window, desk::Feature feature) {
    // Boost has a getter of its own because its control is a switch and not a text button. The
    // cast gives both branches of the conditional a common type.
    return feature == desk::Feature::Boost ? static_cast<QWidget*>(MicBoost(window))
                                           : FeatureButton(window, feature);
}

// Every strip control and feature control with the strip whose panel carries it.
std::vector<std::pair<const QWidget*, desk::Strip>> PlacedControls(const TfrmMain& window) {
    std::vector<std::pair<const QWidget*, desk::Strip>> placed;
    for (const desk::StripRow& row : desk::Strips) {
        for (const Role& role : Roles) {
            if (const QWidget* control = role.control(window.view(row.strip).Controls())) {
                placed.emplace_back(control, row.strip);
            }
        }
    }
    // Feature controls stand on a strip's panel too, so they join the list with that strip and are
    // checked against its other controls.
    for (const desk::FeatureRow& feature : desk::Features) {
        placed.emplace_back(FeatureControl(window, feature.feature), feature.strip);
    }
    return placed;
}

TEST_F(LayoutTest, everyStripControlIsTheTablesWithItsNameAndHint) {
    for (const desk::StripRow& row : desk::Strips) {
        for (const Role& role : Roles) {
            SCOPED_TRACE(std::string(row.key) + " " + role.what);
            const QWidget* control = role.control(window.view(row.strip).Controls());
            // Works both ways: a control without a name in the table fails, and so does a name
            // without a control. Being fatal, it also ends the test at the first mismatch.
            ASSERT_EQ(control != nullptr, Has(row, role));
            if (control == nullptr) {
                continue;
            }
            const console::StripLook& look = console::LookOf(row.strip);
            EXPECT_EQ(control->objectName(), QLatin1String(look.names.*role.name));
            EXPECT_EQ(control->parentWidget(), window.centralWidget());
            // The label has no hint in the table and shows its caption instead, which is read as
            // UTF-8, unlike the Latin-1 names and hints.
            const QString hint =
                role.hint != nullptr ? QLatin1String(look.hints.*role.hint) : QString::fromUtf8(row.caption);
            EXPECT_EQ(control->toolTip(), hint);
            EXPECT_EQ(control->accessibleDescription(), hint);
        }
    }
    for (const desk::FeatureRow& feature : desk::Features) {
        const console::FeatureLook& look = console::LookOf(feature.feature);
        SCOPED_TRACE(look.name);
        const QWidget* control = FeatureControl(window, feature.feature);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), QLatin1String(look.name));
        // The feature table holds whole positions in the window's central area, so no panel offset
        // is added here.
        EXPECT_EQ(control->geometry(), QRect(feature.x, feature.y, feature.width, feature.height));
        EXPECT_EQ(control->toolTip(), QLatin1String(look.hint));
    }
    // The rename box waits below the strips until a label is double-clicked.
    EXPECT_GE(RenameField(window)->y(), window.view(desk::Line).Controls().panel->geometry().bottom());
    EXPECT_TRUE(RenameField(window)->toolTip().isEmpty());
}

TEST_F(LayoutTest, everyStripControlLiesOverItsPartOfThePanelAtOneOffsetOnEveryStrip) {
    for (const Role& role : Roles) {
        std::optional<QPoint> offset; // from the panel's corner, as the first strip with the control has it
        for (const desk::StripRow& row : desk::Strips) {
            SCOPED_TRACE(std::string(row.key) + " " + role.what);
            const console::StripControls& controls = window.view(row.strip).Controls();
            const QWidget* control = role.control(controls);
            if (control == nullptr) {
                continue;
            }
            const QPoint corner = controls.panel->pos();
            if (role.art) {
                // On a panel whose corner is at y 1, a part that starts at, say, y 200 of the
                // picture must have its control at y 201. toRect rounds the picture's fractional
                // places to whole pixels.
                EXPECT_EQ(control->geometry(), role.art->translated(corner).toRect());
            }
            const QPoint fromPanel = control->pos() - corner;
            // The first strip with the control is compared with itself and so passes; it sets the
            // offset that each later strip has to repeat.
            EXPECT_EQ(fromPanel, offset.value_or(fromPanel));
            offset = fromPanel;
        }
    }
    // The knob turns about the axis of the scale round it, above the fader; the record switch stands over
    // the knob.
    for (const desk::StripRow& row : desk::Strips) {
        SCOPED_TRACE(row.key);
        const console::StripControls& controls = window.view(row.strip).Controls();
        if (controls.knob == nullptr) {
            continue;
        }
        const QPointF axis = widgets::panelPlaces::KnobAxis + controls.panel->pos();
        EXPECT_EQ(controls.knob->size(), widgets::KnobShownSize);
        // QRectF is needed for the exact centre. A QRect from x 0 with width 41 reports 20 as its
        // centre, the QRectF made from it 20.5, and the axis may lie on such a half pixel.
        EXPECT_EQ(QRectF(controls.knob->geometry()).center().x(), axis.x());
        // Only the horizontal centre has to match the axis; vertically it is enough that the axis
        // lies within the knob.
        EXPECT_TRUE(controls.knob->geometry().contains(axis.toPoint()));
        EXPECT_LT(controls.knob->geometry().bottom(), controls.fader->y());
        if (controls.record != nullptr) {
            EXPECT_LT(controls.record->geometry().bottom(), controls.knob->y());
            // One pixel of play is allowed here, unlike for the knob.
            EXPECT_LE(std::abs(QRectF(controls.record->geometry()).center().x() - axis.x()), 1.0);
        }
    }
}

TEST_F(LayoutTest, panelsStandWhereTheTableSaysAndCoverTheDeskWithoutAGap) {
    // The first x not yet covered by a panel. Starting from 0 makes the first panel begin at the
    // desk's left edge or before it, and the loop relies on the strips being listed from left to
    // right.
    int reached = 0;
    for (const desk::StripRow& row : desk::Strips) {
        SCOPED_TRACE(row.key);
        const widgets::Panel* panel = window.view(row.strip).Controls().panel;
        EXPECT_EQ(panel->objectName(), QLatin1String(console::LookOf(row.strip).names.panel));
        EXPECT_EQ(panel->geometry(), QRect(row.x, 1, row.width, 309));
        EXPECT_LE(panel->x(), reached) << "neighbouring panels meet or overlap";
        // QRect::right() is the last column inside the panel, hence the 1. A panel at x 0 with
        // width 60 ends in column 59 and gives 60: the next one may start at 60 or less, while 61
        // would leave a gap.
        reached = panel->geometry().right() + 1;
    }
    EXPECT_GE(reached, window.centralWidget()->width());
}

TEST_F(LayoutTest, eachControlLiesInsideItsStripsPanelAndOverlapsNoOtherControl) {
    const auto placed = PlacedControls(window);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& [control, strip] = placed[i];
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(window.view(strip).Controls().panel->geometry().contains(control->geometry()));
        // Starting after i compares each pair once and no control with itself. Pairs from
        // different strips count too, as neighbouring panels may overlap.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(control->geometry().intersects(placed[j].first->geometry()))
                << placed[j].first->objectName().toStdString();
        }
    }
}

TEST_F(LayoutTest, panelsLieInDrawingOrderUnderEveryControlWithTheirLooksPicture) {
    // Qt paints sibling widgets in the order of this list, later ones on top. Panels that hold the
    // first indexes therefore lie under everything else.
    const QObjectList stacking = window.centralWidget()->children(); // bottom first
    for (std::size_t i = 0; i < desk::DrawOrder.size(); ++i) {
        const desk::StripRow& row = desk::RowOf(desk::DrawOrder[i]);
        EXPECT_EQ(stacking.indexOf(window.view(row.strip).Controls().panel), qsizetype(i)) << row.key;
    }
    // Rules out a further panel, which could lie above the controls without the loop noticing.
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Panel*>().size(), desk::StripCount);

    // The kind chooses the picture the panel is drawn with, and each strip's look names the one it
    // must have.
    for (const desk::StripRow& row : desk::Strips) {
        EXPECT_EQ(window.view(row.strip).Controls().panel->kind(), console::LookOf(row.strip).panel)
            << row.key;
    }
}

TEST_F(LayoutTest, tabVisitsEachStripsFaderAndSwitchesInDrawingOrderThenTheRenameBox) {
    std::vector<QWidget*> expected;
    for (const desk::Strip strip : desk::DrawOrder) {
        const console::StripControls& controls = window.view(strip).Controls();
        // The order in this list is the tab order within a strip. Knobs are left out because they
        // do not take the focus.
        for (QWidget* control :
             {static_cast<QWidget*>(controls.fader), static_cast<QWidget*>(controls.mute),
              static_cast<QWidget*>(controls.solo), static_cast<QWidget*>(controls.record)}) {
            if (control != nullptr) {
                expected.push_back(control);
            }
        }
        // The boost switch belongs to one strip only and comes after that strip's own switches,
        // before the next strip's fader.
        if (strip == desk::RowOf(desk::Feature::Boost).strip) {
            expected.push_back(MicBoost(window));
        }
    }
    expected.push_back(RenameField(window));

    // Walk the focus chain once round; only controls that Tab can reach count.
    std::vector<QWidget*> visited;
    // The chain is a ring, so the walk may start anywhere, but the comparison below needs it to
    // start where the expected list does: at the fader of the first strip in drawing order.
    QWidget* widget = window.view(desk::Line).Controls().fader;
    do {
        // The chain also holds widgets that Tab passes over, such as panels and labels. Visibility
        // is not tested, so the hidden rename box still counts as the last stop.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && window.isAncestorOf(widget)) {
            visited.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != window.view(desk::Line).Controls().fader);
    EXPECT_EQ(visited, expected);

    // Panels, knobs, labels and text buttons never take the focus, not even by a click.
    for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        // Whatever Tab does not visit must refuse the focus altogether; a control that took it on
        // a click alone would fail here.
        if (std::find(expected.begin(), expected.end(), control) == expected.end()) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
        }
    }
}

TEST_F(LayoutTest, controlsStartAsDesigned) {
    struct FaderDefault {
        widgets::Fader* fader;
        int maxValue;
    };
    for (const auto& [fader, maxValue] :
         std::vector<FaderDefault>{{window.view(desk::Line).Controls().fader, 31},
                                   {window.view(desk::Cd).Controls().fader, 31},
                                   {window.view(desk::Aux).Controls().fader, 31},
                                   {window.view(desk::Video).Controls().fader, 31},
                                   {window.view(desk::Mic).Controls().fader, 31},
                                   {window.view(desk::Pcm).Controls().fader, 31},
                                   {window.view(desk::Input).Controls().fader, 15},
                                   {window.view(desk::Master).Controls().fader, 31}}) {
        SCOPED_TRACE(fader->objectName().toStdString());
        EXPECT_EQ(fader->maxValue(), maxValue);
        // Each fader starts at its upper end: 15 for Input, 31 for the others.
        EXPECT_EQ(fader->value(), maxValue);
    }
    for (widgets::Knob* knob :
         {window.view(desk::Line).Controls().knob, window.view(desk::Cd).Controls().knob,
          window.view(desk::Aux).Controls().knob, window.view(desk::Video).Controls().knob,
          window.view(desk::Pcm).Controls().knob, window.view(desk::Input).Controls().knob,
          window.view(desk::Master).Controls().knob}) {
        SCOPED_TRACE(knob->objectName().toStdString());
        EXPECT_EQ(knob->inactiveGlyph(), 15);
    }
    for (widgets::Switch* sw : window.centralWidget()->findChildren<widgets::Switch*>()) {
        SCOPED_TRACE(sw->objectName().toStdString());
        EXPECT_FALSE(sw->stateOn());
    }
    // The loop above would also pass if it found no switch at all, so the number is checked as
    // well. It takes in the mute, solo and record switches and the boost switch.
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Switch*>().size(), 20);

    struct TextDefault {
        widgets::TextButton* button;
        const char* caption;
        unsigned int bgr;
    };
    for (const auto& [button, caption, bgr] :
         std::vector<TextDefault>{{FeatureButton(window, desk::Feature::MicSelect), "MIC 1", 0xE8E800},
                                  {FeatureButton(window, desk::Feature::Loopback), "In-2-Out", 0xE8E8E8},
                                  {FeatureButton(window, desk::Feature::StereoMix), "ST", 0xE8E8E8},
                                  {FeatureButton(window, desk::Feature::MonoMix), "MO", 0xE8E8E8},
                                  {FeatureButton(window, desk::Feature::ThreeDee), "3D Off", 0xE8E8E8}}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(button->caption(), QLatin1String(caption));
        EXPECT_EQ(button->fontColor(), widgets::colorFromBgr(bgr));
    }
    EXPECT_EQ(window.view(desk::Mic).Controls().label->caption(), QLatin1String("Mic"));
    EXPECT_EQ(window.view(desk::Mic).Controls().label->hint(), QLatin1String("Mic"));

    EXPECT_TRUE(RenameField(window)->isHidden());
    // The box holds this text until a label is first opened for renaming. It is also what a stray
    // commit would write into a label, and the loop at the end would find it there.
    EXPECT_EQ(RenameField(window)->text(), QLatin1String("nameEdit"));
    EXPECT_TRUE(Readout(window)->isHidden());
    EXPECT_FALSE(window.session().Desk().SoloUpdating());
    EXPECT_TRUE(window.session().Snapshots().SnapshotFileName().isEmpty());
    // No label is being renamed: a commit of the box names no strip.
    emit RenameField(window)->returnPressed();
    for (const desk::StripRow& row : desk::Strips) {
        EXPECT_EQ(window.view(row.strip).Controls().label->caption(), QString::fromUtf8(row.caption));
    }
}

TEST_F(LayoutTest, creatingTheWindowWritesNoCodecRegister) {
    // Opening the channel is left to the activation, so a window that is only built must not have
    // touched the card.
    EXPECT_TRUE(card.requests.empty());
    EXPECT_EQ(card.opens, 0);
}

TEST_F(LayoutTest, windowIsAFixedDeskWithoutMaximise) {
    EXPECT_EQ(window.windowTitle(), QLatin1String("Orvalo v1.1"));
    EXPECT_EQ(window.centralWidget()->width(), 476);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.width(), 476);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));

    // The checks above hold for a window that is not on screen yet; from here on the icon and the
    // outer frame matter, and both need it shown.
    ShowAndActivate();
    // The icon follows the first draw.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.windowIcon().isNull(); }, 20000));
    // The outer height, menu bar and any frame included, is 350 pixels at most. A frame thinner than the
    // classic one (none here, as a window manager's frame under a scaled program) leaves no band under the
    // strips: the window ends one pixel below their panels, the rename field out of view.
    EXPECT_LE(window.frameGeometry().height(), 350);
    const QRect panel = window.view(desk::Line).Controls().panel->geometry();
    // The panels start at y 1 and are 309 high, so bottom() is row 309. One more pixel is row 310,
    // and counted from row 0 that makes 311 rows below the menu bar, which is bottom() + 2.
    EXPECT_EQ(window.height(), window.centralWidget()->y() + panel.bottom() + 2);
    EXPECT_EQ(window.centralWidget()->y(), window.menuBar()->height());
}

TEST_F(LayoutTest, menusCarryTheirCaptionsInOrder) {
    // Separators are listed as "-", so a missing or misplaced one fails the comparison just as a
    // wrong caption does.
    const auto captions = [](const QMenu* menu) {
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions()) {
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        return texts;
    };
    // Fatal, because the at() calls below need all five entries to exist.
    ASSERT_EQ(window.menuBar()->actions().size(), 5);
    // A menu stands in the bar as its menuAction(), so comparing these pointers ties the position
    // to the very menu that was looked up by name.
    EXPECT_EQ(window.menuBar()->actions().at(0), MenuNamed(window, "File1")->menuAction());
    const QMenu* edit = window.menuBar()->actions().at(1)->menu();
    // menu() is null for an entry without a submenu, and the menu is dereferenced right below.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), QLatin1String("Edit1"));
    EXPECT_EQ(window.menuBar()->actions().at(2)->text(), QLatin1String("&Card"));
    EXPECT_EQ(window.menuBar()->actions().at(3), MenuNamed(window, "Snapshots1")->menuAction());
    EXPECT_EQ(window.menuBar()->actions().at(4), MenuNamed(window, "Hellp1")->menuAction());
    EXPECT_EQ(MenuNamed(window, "File1")->title(), QLatin1String("&File"));
    EXPECT_EQ(edit->title(), QLatin1String("&Edit"));
    EXPECT_EQ(MenuNamed(window, "Hellp1")->title(), QLatin1String("&Help"));
    EXPECT_EQ(captions(edit), (std::vector<std::string>{"&Undo", "&Redo"}));
    EXPECT_EQ(captions(MenuNamed(window, "File1")),
              (std::vector<std::string>{"Load &Default Snapshot", "-", "&Open Snapshot...", "&Save Snapshot",
                                        "Save Snapshot &As...", "-", "E&xit"}));
    EXPECT_EQ(captions(MenuNamed(window, "Hellp1")), (std::vector<std::string>{"&About Orvalo..."}));
    // The ampersands in the captions only mark letters for keyboard use inside the menu. A
    // shortcut or an icon is a separate property of the action, and these entries have neither.
    for (const QAction* action : {MenuAction(window, "LoadDefaults1"), MenuAction(window, "OpenSnapshot1"),
                                  MenuAction(window, "SaveSnapshot1"), MenuAction(window, "SaveSnapShotAs1"),
                                  MenuAction(window, "Exit1"), MenuAction(window, "AboutOrvalo1")}) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    }
}

TEST_F(LayoutTest, componentsWithoutAPlaceAreSetUp) {
    // The timer is set up to fire once, a second after it is started, and building the window must
    // not start it.
    EXPECT_TRUE(window.session().HideTimer()->isSingleShot());
    EXPECT_EQ(window.session().HideTimer()->interval(), 1000);
    EXPECT_FALSE(window.session().HideTimer()->isActive());

    // Qt's icon is made once the window is on screen (see LifecycleTest); its tooltip is known before.
    EXPECT_EQ(window.session().Tray()->toolTip(), QLatin1String("Orvalo"));
    EXPECT_EQ(window.session().Tray()->icon(), nullptr);

    EXPECT_TRUE(window.findChild<FormPlacement*>()->active());
    // The session and the placement keep their sections in the same settings file, so both must
    // arrive at the same path in the program folder.
    const QString settingsFile = QString::fromStdString(programFolder.FilePath("Orvalo.INI"));
    EXPECT_EQ(window.session().IniFileName(), settingsFile);
    EXPECT_EQ(window.findChild<FormPlacement*>()->iniFileName(), settingsFile);
    // No settings file yet: the dialogs start in the program folder.
    EXPECT_EQ(window.session().Snapshots().WorkingDir(), QString::fromStdString(programFolder.Path()));
}

} // namespace
