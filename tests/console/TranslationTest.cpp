/*
 * Checks the texts a user meets in four languages against one table. For each row the test
 * installs the translations its locale variables select, builds a new window on a fake platform,
 * and compares menus, hints, accessible names, boxes, command-line output and the About box with
 * the row. The translations have to be in place before the window is built and stay until it is
 * gone. Beyond the wording, it checks that accelerators do not collide and that the texts fit
 * their fixed space. The fixture supplies a fake card and a program folder, and switches the
 * notification area off.
 */
#include "app/OwnMixerOption.h"
#include "app/Translations.h"
#include "console/MixerOwnerWords.h"
#include "console/ScriptedDesk.h"
#include "console/TfrmMain.h"
#include "shell/NotificationArea.h"
#include "shell/about.h"
#include "support/core/FakeCard.h"
#include "support/gui/DeskControls.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/MenuAction.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>

namespace {

// What a person reads first in each language: the menus, a box, a hint and the About box.
struct Expected {
    const char* what;
    // The rows set different variables, so each way of choosing a language is tried: German comes
    // from the first, French from the third, Spanish from the fourth. In the C row the second one,
    // "C", overrules the "de" in the first.
    platform::LocaleVariables locale;
    const char* language;
    QStringList menus;
    QStringList fileItems;
    const char* openTitle;
    const char* loadFailed;
    const char* lineVolumeHint;
    const char* lineLevelName; // what a screen reader calls the Line fader
    const char* centrePan;     // and says of a knob at the centre
    const char* threeDeeOff;   // and calls the 3D button
    // The value 3 lies within the range and is refused only for being odd.
    const char* panRefused;    // a script's refusal of an odd pan
    const char* ownsMixer;     // an item of the Card menu
    const char* ownedBox;      // and its box once the rule is written
    // Compared whole, so the line end it is printed with belongs to it.
    const char* emulatedLine;  // what `orvalo --own-mixer=on` says for the emulated card
    const char* aboutAuthors;
    const char* qtYes; // a button of Qt's own boxes, from Qt's translations
};

// The initialisers go by position, and most fields are plain strings: two swapped texts still
// compile, so keep each row in the order of Expected and extend every row when a field is added.
const Expected kLanguages[] = {
    {"C",
     {"de", "C", "", ""},
     "",
     {"&File", "&Edit", "&Card", "&Snapshots", "&Help"},
     {"Load &Default Snapshot", "&Open Snapshot...", "&Save Snapshot", "Save Snapshot &As...", "E&xit"},
     "Open Snapshot",
     "ERROR: Could not load the snapshot?",
     "Line Volume",
     "Line level",
     "centre",
     "3D mode: Off",
     "'3' is not a value for Pan.Line (an even pan from -30 to 30)",
     "Orvalo &Owns the Mixer",
     "Orvalo owns the mixer of pci-0000:00:05.0; the next login applies it.",
     "orvalo: the card is not a kernel sound card, so no sound server shares its mixer; nothing was "
     "changed\n",
     "By the Orvalo authors.",
     "&Yes"},
    {"German",
     {"de", "", "", ""},
     "de",
     {"&Datei", "&Bearbeiten", "&Karte", "&Snapshots", "&Hilfe"},
     {"Standard-Snapshot &laden", "Snapshot &öffnen...", "Snapshot &speichern",
      "Snapshot speichern &unter...", "&Beenden"},
     "Snapshot öffnen",
     "FEHLER: Der Snapshot konnte nicht geladen werden?",
     "Pegel (Line)",
     "Pegel Line",
     "Mitte",
     "3D-Modus: Aus",
     "'3' ist kein Wert für Pan.Line (ein gerades Panorama von -30 bis 30)",
     "Orvalo &steuert den Mixer allein",
     "Orvalo steuert den Mixer von pci-0000:00:05.0 jetzt allein; das gilt ab der nächsten Anmeldung.",
     "orvalo: die Karte ist keine Soundkarte des Kernels, also nutzt kein Soundserver ihren Mixer mit; es "
     "wurde nichts geändert\n",
     "Von den Orvalo-Autoren.",
     "&Ja"},
    {"French",
     {"", "", "fr_FR.UTF-8", ""},
     "fr",
     {"&Fichier", "É&dition", "&Carte", "&Instantanés", "&Aide"},
     {"Charger l'instantané par &défaut", "&Ouvrir un instantané...", "&Enregistrer l'instantané",
      "Enregistrer l'instantané &sous...", "&Quitter"},
     "Ouvrir un instantané",
     "ERREUR\u00a0: impossible de charger l'instantané\u00a0?",
     "Niveau (Line)",
     "Niveau Line",
     "centre",
     "Mode 3D\u00a0: désactivé",
     "'3' n'est pas une valeur pour Pan.Line (un panoramique pair de -30 à 30)",
     "Orvalo &gère seul le mixeur",
     "Orvalo gère seul le mixeur de pci-0000:00:05.0\u00a0; cela s'appliquera à la prochaine ouverture de "
     "session.",
     "orvalo: la carte n'est pas une carte son du noyau, aucun serveur de son ne partage donc son "
     "mixeur\u00a0; rien n'a été modifié\n",
     "Par les auteurs d'Orvalo.",
     "&Oui"},
    {"Spanish",
     {"", "", "", "es_ES.UTF-8"},
     "es",
     {"&Archivo", "&Editar", "&Tarjeta", "&Instantáneas", "Ay&uda"},
     {"Cargar instantánea &predeterminada", "&Abrir instantánea...", "&Guardar instantánea",
      "Guardar instantánea &como...", "&Salir"},
     "Abrir instantánea",
     "ERROR: ¿No se pudo cargar la instantánea?",
     "Nivel (Line)",
     "Nivel Line",
     "centro",
     "Modo 3D: apagado",
     "'3' no es un valor para Pan.Line (un panorama par de -30 a 30)",
     "Orvalo &controla el mezclador",
     "Orvalo controla el mezclador de pci-0000:00:05.0; se aplicará en el próximo inicio de sesión.",
     "orvalo: la tarjeta no es una tarjeta de sonido del núcleo, así que ningún servidor de sonido comparte "
     "su mezclador; no se ha cambiado nada\n",
     "Por los autores de Orvalo.",
     "&Sí"},
};

QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        // A separator is an action too and would put a stray entry into the list compared with the
        // table.
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// The letters of the accelerators in the texts, each of which opens one item only.
std::optional<QString> RepeatedAccelerator(const QStringList& texts) {
    std::set<QString> letters;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // The letter after the first '&' counts, in lower case, so "&S" and "&s" collide; a
        // trailing '&' has no letter and is passed over. insert().second is false when the letter
        // is already taken. The English File menu gives d, o, s, a and x, with no repeat.
        if (at >= 0 && at + 1 < text.size() && !letters.insert(text.mid(at + 1, 1).toLower()).second) {
            return text;
        }
    }
    return std::nullopt;
}

bool Fits(const QLabel* label) {
    // Measures the text as a single line in the label's own font; a text exactly as wide as the
    // label still fits.
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width();
}

class TranslationTest : public ::testing::Test {
protected:
    TranslationTest() {
        // A snapshot of no keys: every key at its default.
        programFolder.Write("Last.ovs", "[VOLUMES]\n");
        // This setting outlives the fixture, so the destructor has to take it back for the tests
        // that follow.
        shell::SetNotificationAreaForTesting(false);
    }
    ~TranslationTest() override { shell::SetNotificationAreaForTesting(std::nullopt); }

    FakeCard card;
    // Declared after the card it is built from, so that it is destroyed first.
    FakeCard::Install install{card};
    TempProgramFolder programFolder;
};

TEST_F(TranslationTest, theWindowSpeaksTheDesktopsLanguage) {
    for (const Expected& expected : kLanguages) {
        SCOPED_TRACE(expected.what);
        // Has to precede the window, whose texts are looked up while it is built, and ends with
        // the pass, so the next language does not inherit it.
        const app::Translations translations(expected.locale);
        EXPECT_EQ(translations.language(), QString::fromUtf8(expected.language));
        // translate() returns the source text when no translation is found, which is what the C
        // row expects.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(expected.qtYes));
        // New for each language, so the dialog calls and boxes checked below come from this pass
        // alone.
        FakePlatform desktop;
        TfrmMain window(desktop.Platform(), {});

        const QList<QAction*> menus = window.menuBar()->actions();
        EXPECT_EQ(Texts(menus), expected.menus);
        EXPECT_EQ(Texts(MenuNamed(window, "File1")->actions()), expected.fileItems);
        EXPECT_EQ(RepeatedAccelerator(Texts(menus)), std::nullopt);
        // Letters need to differ only within one level: the German menu bar has "&Snapshots" while
        // its File menu has "Snapshot &speichern".
        for (const QAction* menu : menus) {
            EXPECT_EQ(RepeatedAccelerator(Texts(menu->menu()->actions())), std::nullopt)
                << menu->text().toStdString();
        }
        // The menu bar keeps to one row of the fixed-size window.
        EXPECT_LE(window.menuBar()->sizeHint().width(), window.width());
        EXPECT_EQ(window.view(desk::Line).Controls().fader->toolTip(),
                  QString::fromUtf8(expected.lineVolumeHint));
        EXPECT_EQ(window.view(desk::Line).Controls().fader->accessibleName(),
                  QString::fromUtf8(expected.lineLevelName));
        EXPECT_EQ(window.view(desk::Line).Controls().knob->panText(), QString::fromUtf8(expected.centrePan));
        EXPECT_EQ(FeatureButton(window, desk::Feature::ThreeDee)->accessibleName(),
                  QString::fromUtf8(expected.threeDeeOff));
        EXPECT_EQ(console::SetControl(window.session(), QStringLiteral("Pan.Line"), QStringLiteral("3")),
                  QString::fromUtf8(expected.panRefused));
        // Actions are found by object name, which stays the same in every language.
        EXPECT_EQ(MenuAction(window, "OwnsMixer1")->text(), QString::fromUtf8(expected.ownsMixer));
        // An answer made by hand gives the wording of the box without any rule being written.
        const driver::MixerOwnerAnswer owned{.outcome = driver::MixerOwnerOutcome::Owned,
                                             .busPath = "pci-0000:00:05.0",
                                             .applied = driver::RuleApplied::AtNextLogin};
        EXPECT_EQ(console::MixerOwnerBoxText(owned), QString::fromUtf8(expected.ownedBox));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::RunOwnMixerOption({"orvalo", "--own-mixer=on"}, "emulated", out, err), 2);
        // The message is read in the local encoding and the table as UTF-8; decoding both first
        // lets accented letters compare equal.
        EXPECT_EQ(QString::fromLocal8Bit(err.str()), QString::fromUtf8(expected.emulatedLine));

        // The answer is queued before the trigger that asks for it. No such file was written, so
        // the load fails and brings up the error box.
        desktop.fileDialogs.AnswerNext(QString::fromStdString(programFolder.FilePath("missing.ovs")));
        MenuAction(window, "OpenSnapshot1")->trigger();
        // Guards Last() against an empty list; a failure here ends the whole test, so later
        // languages are not tried.
        ASSERT_FALSE(desktop.fileDialogs.Calls().empty());
        EXPECT_EQ(desktop.fileDialogs.Last().setup.title, QString::fromUtf8(expected.openTitle));
        ASSERT_FALSE(desktop.messageBox.Boxes().empty());
        EXPECT_EQ(desktop.messageBox.Last().text, QString::fromUtf8(expected.loadFailed));
        // Names and captions are no texts to translate.
        EXPECT_EQ(desktop.messageBox.Last().caption, QStringLiteral("Orvalo"));

        TfrmAbout about;
        about.ShowCard(QStringLiteral("emulated card"), {}, QString());
        EXPECT_EQ(about.StaticText2->text(), QString::fromUtf8(expected.aboutAuthors));
        // The widths do not follow the text, so a longer translation would be cut off; the button
        // below is held to the same rule.
        for (const QLabel* line :
             {about.StaticText1, about.StaticText2, about.StaticText3, about.StaticText4}) {
            EXPECT_TRUE(Fits(line)) << line->text().toStdString();
        }
        EXPECT_LE(QFontMetrics(about.btnOK->font()).horizontalAdvance(about.btnOK->text()),
                  about.btnOK->width());
    }
}

} // namespace
