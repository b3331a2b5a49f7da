/*
 * Reads and drives the console window's controls through QAccessible interfaces, without a mouse
 * or keyboard event. Two tests compare what each interface reports with a table of names, the
 * desk's strip rows and the strips' hints. The other two set values or trigger actions through the
 * interfaces, then look at the desk's state, the recording card's registers and the text the
 * interface gives afterwards. A value takes effect before the call returns, while a press takes
 * effect later, so the checks after a press wait in the event loop first.
 */
#include "console/StripLook.h"
#include "support/gui/DeskControls.h"
#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAccessible>
#include <QTest>

// The desk as an assistive tool finds it through Qt's accessibility interfaces, and what the tool's
// values and presses do to the card.
namespace {

class AccessibleDeskTest : public DeskActionsTest {
protected:
    // Qt owns the interface in its own cache, so callers must not delete it. The result can be
    // null, which is why tests assert on it before going further.
    static QAccessibleInterface* Of(QWidget* control) {
        return QAccessible::queryAccessibleInterface(control);
    }

    // Presses reach the desk once the bus's call has returned, as a click does.
    static bool Press(QWidget* control, const QString& action = QAccessibleActionInterface::pressAction()) {
        // Asks for the action only if the control offers it by name. True means the action was
        // requested and not that the desk has changed, so callers wait for the effect with
        // qWaitFor.
        QAccessibleInterface* iface = Of(control);
        if (iface == nullptr || iface->actionInterface() == nullptr ||
            !iface->actionInterface()->actionNames().contains(action)) {
            return false;
        }
        iface->actionInterface()->doAction(action);
        return true;
    }
};

// The accessible names expected of one strip. A null name also states that the strip's control
// pointer must be null, so the table fixes which controls exist.
struct StripNames {
    desk::Strip strip;
    const char* level;
    const char* pan; // null where the strip has no knob
    const char* mute;
    const char* solo;   // null where the strip has no solo switch
    const char* record; // null where the strip has no record switch
    const char* label;
};
// The spoken names differ from the enumerators for the last three strips: Pcm is "Emu Out", Input
// is "Emu In" and Master is "Line Out". A strip added to the desk is checked only once it has a
// row here.
const StripNames Names[] = {
    {desk::Line, "Line level", "Line pan", "Line mute", "Line solo", "Line record", "Line"},
    {desk::Cd, "CD level", "CD pan", "CD mute", "CD solo", "CD record", "CD"},
    {desk::Aux, "Aux level", "Aux pan", "Aux mute", "Aux solo", "Aux record", "Aux"},
    {desk::Video, "Video level", "Video pan", "Video mute", "Video solo", "Video record", "Video"},
    {desk::Mic, "Mic level", nullptr, "Mic mute", "Mic solo", "Mic record", "Mic"},
    {desk::Pcm, "Emu Out level", "Emu Out pan", "Emu Out mute", "Emu Out solo", nullptr, "Emu Out"},
    {desk::Input, "Emu In level", "Emu In pan", "Emu In mute", nullptr, nullptr, "Emu In"},
    {desk::Master, "Line Out level", "Line Out pan", "Line Out mute", nullptr, nullptr, "Line Out"},
};

// The window is never shown here, so no snapshot is loaded and the controls are checked in the
// state the window is built with.
TEST_F(AccessibleDeskTest, everyStripControlHasItsRoleNameDescriptionAndValue) {
    for (const StripNames& names : Names) {
        const console::StripControls& controls = window.view(names.strip).Controls();
        const desk::StripRow& row = desk::RowOf(names.strip);
        const console::StripHints& hints = console::LookOf(names.strip).hints;
        SCOPED_TRACE(row.caption);

        QAccessibleInterface* fader = Of(controls.fader);
        ASSERT_NE(fader, nullptr);
        EXPECT_EQ(fader->role(), QAccessible::Slider);
        EXPECT_EQ(fader->text(QAccessible::Name), QLatin1String(names.level));
        EXPECT_EQ(fader->text(QAccessible::Description), QLatin1String(hints.fader));
        ASSERT_NE(fader->valueInterface(), nullptr);
        // Each strip starts at the top of its own range, so the expected value comes from the row
        // and not from one common maximum.
        EXPECT_EQ(fader->valueInterface()->currentValue().toInt(), row.maxLevel);
        EXPECT_EQ(fader->valueInterface()->minimumValue().toInt(), 0);
        EXPECT_EQ(fader->valueInterface()->maximumValue().toInt(), row.maxLevel);
        // The text value is the wording the strip itself shows for its level, separate from the
        // bare number in the value interface.
        EXPECT_EQ(fader->text(QAccessible::Value), window.view(names.strip).LevelText());
        EXPECT_TRUE(fader->state().focusable);

        if (names.pan != nullptr) {
            QAccessibleInterface* knob = Of(controls.knob);
            ASSERT_NE(knob, nullptr);
            EXPECT_EQ(knob->role(), QAccessible::Dial);
            EXPECT_EQ(knob->text(QAccessible::Name), QLatin1String(names.pan));
            EXPECT_EQ(knob->text(QAccessible::Description), QLatin1String(hints.knob));
            ASSERT_NE(knob->valueInterface(), nullptr);
            // The pan is centred at 0 with 30 units to either side, and its text says so in words.
            EXPECT_EQ(knob->valueInterface()->currentValue().toInt(), 0);
            EXPECT_EQ(knob->valueInterface()->minimumValue().toInt(), -30);
            EXPECT_EQ(knob->valueInterface()->maximumValue().toInt(), 30);
            EXPECT_EQ(knob->text(QAccessible::Value), QStringLiteral("centre"));
        } else {
            EXPECT_EQ(controls.knob, nullptr);
        }

        // Pairs each switch with its expected name, so one loop covers both present and absent
        // switches.
        const std::pair<widgets::Switch*, const char*> switches[] = {
            {controls.mute, names.mute}, {controls.solo, names.solo}, {controls.record, names.record}};
        for (const auto& [control, name] : switches) {
            if (name == nullptr) {
                // An absent switch has no widget to query, so the loop goes on before Of is
                // reached.
                EXPECT_EQ(control, nullptr);
                continue;
            }
            SCOPED_TRACE(name);
            QAccessibleInterface* sw = Of(control);
            ASSERT_NE(sw, nullptr);
            EXPECT_EQ(sw->role(), QAccessible::CheckBox);
            EXPECT_EQ(sw->text(QAccessible::Name), QLatin1String(name));
            EXPECT_EQ(sw->text(QAccessible::Description), control->toolTip());
            EXPECT_TRUE(sw->state().checkable);
            EXPECT_FALSE(sw->state().checked);
            ASSERT_NE(sw->actionInterface(), nullptr);
            // Both actions must be offered, because Press refuses a name that is not in the list
            // and the click test uses each of them.
            EXPECT_TRUE(
                sw->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            EXPECT_TRUE(
                sw->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        }

        QAccessibleInterface* label = Of(controls.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_EQ(label->text(QAccessible::Name), QLatin1String(names.label));
    }
}

TEST_F(AccessibleDeskTest, featureButtonsAndTheRenameBoxSayWhatTheyAre) {
    struct Case {
        QWidget* control;
        const char* name;
        const char* description;
    };
    // The microphone input and 3D names carry the current setting after the colon, so these two
    // texts hold only for the untouched desk. The remaining names are fixed, and their state shows
    // in the checked flag alone.
    const Case cases[] = {
        {MicBoost(window), "Mic boost", "Set Mic +20db Boost"},
        {FeatureButton(window, desk::Feature::MicSelect), "Mic input: MIC 1", "Set MIC Input"},
        {FeatureButton(window, desk::Feature::Loopback), "Emu In to Emu Out loopback",
         "Set Emu In to Emu Out loopback mode"},
        {FeatureButton(window, desk::Feature::StereoMix), "Stereo mix record", "Set Stereo Mix Record"},
        {FeatureButton(window, desk::Feature::MonoMix), "Mono mix record", "Set Mono Mix Record"},
        {FeatureButton(window, desk::Feature::ThreeDee), "3D mode: Off", "Set 3D Mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* iface = Of(c.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::CheckBox);
        EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(c.name));
        EXPECT_EQ(iface->text(QAccessible::Description), QLatin1String(c.description));
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_FALSE(iface->state().checked);
    }

    QAccessibleInterface* rename = Of(RenameField(window));
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->role(), QAccessible::EditableText);
    EXPECT_EQ(rename->text(QAccessible::Name), QStringLiteral("Strip name"));
    // Without this interface a tool could read the strip's name but not edit it.
    EXPECT_NE(rename->editableTextInterface(), nullptr);
}

TEST_F(AccessibleDeskTest, aValueSetThroughTheBusIsTheUsersChange) {
    QAccessibleInterface* fader = Of(window.view(desk::Line).Controls().fader);
    ASSERT_NE(fader, nullptr);
    // Level 31 is the fader's top, so 28 lies three steps below it. At 1.5 dB a step that is 4.5
    // dB under the +12 dB top, hence the +7.5 dB expected below.
    fader->valueInterface()->setCurrentValue(28);
    EXPECT_EQ(window.session().Desk().State().strips[desk::Line].level, 28);
    // The mask keeps the five attenuation bits of each side and leaves the mute bit out. The
    // register counts downwards from the top: 31 - 28 = 3 in both bytes gives 0x0303.
    EXPECT_EQ(card.reg(reg::Line) & 0x1F1F, 0x0303) << "three steps down on both sides";
    EXPECT_EQ(fader->text(QAccessible::Value), QStringLiteral("+7.5 dB"));
    EXPECT_TRUE(Readout(window)->isVisibleTo(&window)) << "shown as for a key on the fader";

    fader->valueInterface()->setCurrentValue(99);
    EXPECT_EQ(fader->valueInterface()->currentValue().toInt(), 31) << "kept in the fader's range";

    QAccessibleInterface* master = Of(window.view(desk::Master).Controls().fader);
    // Line Out starts at its top, which is 0 dB, so a single step down reads -1.5 dB.
    master->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(master->text(QAccessible::Value), QStringLiteral("-1.5 dB"));

    // The pan: a dial from -30 to +30, two to a step of the knob.
    QAccessibleInterface* knob = Of(window.view(desk::Line).Controls().knob);
    card.clearRecords();
    // The knob's frame is (pan + 30) / 2, so -12 gives 18 / 2 = 9. The text is the share of the
    // full way to the left: 12 / 30 is 40 %.
    knob->valueInterface()->setCurrentValue(-12);
    EXPECT_EQ(window.session().Desk().State().strips[desk::Line].frame, 9);
    EXPECT_EQ(knob->text(QAccessible::Value), QStringLiteral("left 40 %"));
    // Relies on the level still being 31 from the clamped 99 above, which leaves the left
    // attenuation at 0. By the pan law the right side falls to 31 * 18 / 30, cut to 18.
    EXPECT_EQ(card.reg(reg::Line) & 0x1F00, 0x0000) << "the left side keeps the level";
    EXPECT_NE(card.reg(reg::Line) & 0x001F, 0x0000) << "the right side is lowered";
    // One action moves the knob by a whole step of two units, from -12 to -10.
    knob->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(knob->valueInterface()->currentValue().toInt(), -10);
}

// The presses share one window and their effects add up, so the order of the blocks matters to the
// later checks.
TEST_F(AccessibleDeskTest, aPressThroughTheBusIsAClick) {
    // Each press in turn, with the rules a click follows.
    ASSERT_TRUE(Press(window.view(desk::Cd).Controls().mute));
    ASSERT_TRUE(QTest::qWaitFor([&] { return MuteBit(card.reg(reg::Cd)); }, 20000));
    EXPECT_TRUE(Of(window.view(desk::Cd).Controls().mute)->state().checked);

    ASSERT_TRUE(Press(window.view(desk::Aux).Controls().solo, QAccessibleActionInterface::toggleAction()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.session().Desk().State().strips[desk::Aux].solo; }, 20000));
    // Line was not pressed in this test, so its mute bit comes from the solo. CD would prove
    // nothing, being muted already.
    EXPECT_TRUE(MuteBit(card.reg(reg::Line))) << "a solo mutes the other solo strips";
    EXPECT_FALSE(MuteBit(card.reg(reg::Aux)));

    ASSERT_TRUE(Press(window.view(desk::Video).Controls().record));
    // The source number stands in both bytes, one for each side: Video is 2, so the register reads
    // 0x0202.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.reg(reg::RecordSelect) == 0x0202; }, 20000));
    EXPECT_TRUE(Of(window.view(desk::Video).Controls().record)->state().checked);
    EXPECT_FALSE(Of(window.view(desk::Line).Controls().record)->state().checked);

    ASSERT_TRUE(Press(MicBoost(window)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (card.reg(reg::Mic) & 0x0040) != 0; }, 20000));

    QWidget* threeDee = FeatureButton(window, desk::Feature::ThreeDee);
    ASSERT_TRUE(Press(threeDee));
    // The press moves the mode from Off to Low. That switches on the 3D bit of the general purpose
    // register and changes the accessible name with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (card.reg(reg::General) & 0x2000) != 0; }, 20000));
    EXPECT_EQ(Of(threeDee)->text(QAccessible::Name), QStringLiteral("3D mode: Low"));
    EXPECT_TRUE(Of(threeDee)->state().checked);

    // The stereo mix asks first, as for a click; the answer Yes selects it.
    desktop.messageBox.AnswerNext(platform::MessageBox::Answer::Yes);
    QWidget* stereo = FeatureButton(window, desk::Feature::StereoMix);
    ASSERT_TRUE(Press(stereo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.reg(reg::RecordSelect) == 0x0505; }, 20000));
    // The count covers the whole test, so it also shows that none of the earlier presses opened a
    // box.
    EXPECT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_TRUE(Of(stereo)->state().checked);
    // The record switches and the mixes share one source, so choosing the stereo mix releases
    // Video.
    EXPECT_FALSE(Of(window.view(desk::Video).Controls().record)->state().checked);
}

} // namespace
