#include "app/CardSetting.h"
#include "app/CommandLine.h"
#include "app/DeskBus.h"
#include "app/DesktopPlatform.h"
#include "app/DisplayConnection.h"
#include "app/ExceptionGuard.h"
#include "app/FontConfigPreload.h"
#include "app/OneLine.h"
#include "app/OscOption.h"
#include "app/OutsideEnd.h"
#include "app/OwnMixerOption.h"
#include "app/RemoteOption.h"
#include "app/RunningDesk.h"
#include "app/ScriptLine.h"
#include "app/SingleDesk.h"
#include "app/Translations.h"
#include "app/Unattended.h"
#include "codec/Ac97.h"
#include "console/RemoteWindow.h"
#include "console/TfrmMain.h"
#include "driver/SoundServer.h"
#include "driver/choice/CardChoice.h"
#include "platform/RuntimeFolder.h"
#include "platform/Settings.h"
#include "platform/gui/Platform.h"
#include "platform/gui/StandardErrorMessageBox.h"
#include "remote/RemoteControl.h"
#include "shell/DeskTray.h"
#include "shell/OnScreen.h"
#include "shell/SessionBus.h"
#include "snapshot/ProgramFiles.h"
#include "widgets/DeskStyle.h"
#include "widgets/ProgramIcon.h"

#include <QJsonObject>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QSessionManager>
#include <QStyleFactory>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// The codec layer knows no Qt; its texts are translated here, on their way to the person.
constexpr char kCodecContext[] = "Ac97";
constexpr const char* kCodecTexts[] = {QT_TRANSLATE_NOOP("Ac97", "FATAL: AC97 Codec not ready?")};

QString CodecText(std::string_view text) {
    for (const char* known : kCodecTexts) {
        if (text == known) {
            return QCoreApplication::translate(kCodecContext, known);
        }
    }
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The codec layer's own box (codec not ready): no owner window, its own caption.
void ShowCodecBox(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                    CodecText(text), QMessageBox::Ok);
    box.exec();
}

void Print(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

void Refuse(const QString& reason) {
    std::cerr << "Orvalo: " << app::OneLine(reason).toLocal8Bit().constData() << '\n';
}

// A core application with the desktop's language installed, for the answers given without any display.
struct TranslatingCore {
    TranslatingCore(int& argc, char** argv) : application(argc, argv) {}
    QCoreApplication application;
    app::Translations translations;
};

// --help and --version, answered without connecting to any display; nullopt when neither was asked.
std::optional<int> AnswerInfoRequest(const QStringList& arguments, int& argc, char** argv) {
    switch (app::RequestedInfo(arguments)) {
    case app::InfoRequest::Help: {
        // The usage in the desktop's language.
        const TranslatingCore translating(argc, argv);
        Print(app::UsageText(arguments.value(0, QStringLiteral("orvalo"))));
        return 0;
    }
    case app::InfoRequest::Version:
        Print(app::VersionText());
        return 0;
    case app::InfoRequest::None:
        break;
    }
    return std::nullopt;
}

bool IsScripted(const app::Script& script) {
    return !script.steps.empty() || !script.refused.isEmpty();
}

// Why a script cannot run, judged before any desk: what the parse refused, else the check's reason.
QString EarlyRefusal(const app::Script& script) {
    return script.refused.isEmpty() ? app::CheckScript(script) : script.refused;
}

// A script's refusal, once written to standard error, is the program's status.
std::optional<int> RefuseScript(const QString& refused) {
    if (refused.isEmpty()) {
        return std::nullopt;
    }
    Refuse(refused);
    return app::kScriptRefused;
}

// A script refused before any desk is judged again with the desktop's language installed, so that the line
// is in that language; no display is connected for it.
int RefuseScriptEarly(const QStringList& arguments, int& argc, char** argv) {
    const TranslatingCore translating(argc, argv);
    Refuse(EarlyRefusal(app::ParseScript(arguments)));
    return app::kScriptRefused;
}

// What the first argument asks for; a script restores the last desk and ends as EXIT does.
StartFlags ReadStartFlags(const QStringList& arguments, bool scripted) {
    StartFlags startFlags;
    if (scripted) {
        startFlags.exitAfterStart = true;
    } else {
        app::ParseCommandLine(arguments, startFlags);
    }
    return startFlags;
}

// Scripts and EXIT without any display run on Qt's offscreen platform.
void ChooseOffscreen(bool scripted, const StartFlags& startFlags) {
    if (scripted || app::RunsOffscreen(startFlags.exitAfterStart, QProcessEnvironment::systemEnvironment())) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Another desk holds the user's desk: EXIT says that nothing was restored, and a plain start brings that
// desk forward.
int DeferToRunningDesk(const StartFlags& startFlags) {
    if (startFlags.exitAfterStart) {
        std::cerr << QCoreApplication::translate("main",
                                                 "Orvalo: a desk is already running; nothing restored")
                         .toLocal8Bit()
                         .constData()
                  << '\n';
    } else if (!startFlags.startHidden && !app::RunningDesk::Show()) {
        // The lock is held, but nothing answers for it: a desk that hangs, or one whose socket was taken
        // away. Without a word the user would only see that no window came.
        std::cerr << QCoreApplication::translate(
                         "main", "Orvalo: a desk is already running, but it did not answer; nothing shown")
                         .toLocal8Bit()
                         .constData()
                  << '\n';
    }
    return 0;
}

void SetUpApplication() {
    // The application's name, "Orvalo", names its windows' class for the desktop. It is not set as the
    // display name, which X11 would append to every caption ("Orvalo v1.1 — Orvalo").
    QGuiApplication::setApplicationName(QStringLiteral("Orvalo"));
    // The style Qt chose, or the one the user asked for, with the menu bar's unseen overflow arrow read
    // only if it is ever drawn.
    QApplication::setStyle(new widgets::DeskStyle(QStyleFactory::create(QApplication::style()->name())));
    // The program ends when the console closes, not when its last visible window goes: the console may be
    // hidden in the notification area while a box closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// The desktop's implementations, with every box on standard error when nobody watches.
platform::Platform ChoosePlatform(bool unattended, platform::StandardErrorMessageBox& boxesOnStandardError) {
    platform::Platform& desktop = app::DesktopPlatform();
    return {unattended ? static_cast<platform::MessageBox&>(boxesOnStandardError) : desktop.messageBox,
            desktop.pointer, desktop.fileDialogs, desktop.textMeasure, desktop.surfacePorts};
}

// The codec's own box, which goes the same way as the desk's.
Ac97::MessageBox ChooseCodecBox(bool unattended, platform::StandardErrorMessageBox& boxesOnStandardError) {
    if (!unattended) {
        return ShowCodecBox;
    }
    return [&boxesOnStandardError](std::string_view text, std::string_view caption) {
        boxesOnStandardError.Show(nullptr, CodecText(text),
                                  QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                                  platform::MessageBox::Buttons::Ok);
    };
}

// The desk's window, wired to the single-desk socket and bus, the outside ends and the session manager, and
// to the script if there is one, which leaves its status in `scriptStatus`; runs until the window is gone.
void RunDesk(app::GuardedApplication& application, platform::Platform& platform,
             const Ac97::MessageBox& codecBox, const StartFlags& startFlags, app::SingleDesk& singleDesk,
             const app::Script& script, bool scripted, int& scriptStatus, const QString& language) {
    auto* frmMain = new TfrmMain(platform, startFlags);
    frmMain->setAttribute(Qt::WA_DeleteOnClose);
    frmMain->session().Codec().SetMessageBox(codecBox);
    // Not quit(): that sends the application a Quit event, which stands for the session manager's end.
    QObject::connect(frmMain, &QObject::destroyed, &application, [] { QCoreApplication::exit(0); });
    // kill, logout, Ctrl+C and the session manager's end close the desk as File > Exit does.
    const app::OutsideEnd outsideEnd(*frmMain);
    QObject::connect(&singleDesk, &app::SingleDesk::showRequested, frmMain->session().Tray(),
                     &shell::DeskTray::Activate);
    const auto show = [&singleDesk] { singleDesk.Show(); };
    new app::ApplicationAdaptor(&singleDesk, frmMain->session(), show, [frmMain] { frmMain->HideDesk(); });
    auto* deskAdaptor = new app::DeskAdaptor(&singleDesk, frmMain->session(), show);
    if (scripted) {
        // Once the last desk is back; the close then saves it as EXIT does, without waiting a second.
        QObject::connect(
            &frmMain->session(), &console::DeskSession::activationDone, frmMain,
            [frmMain, &script, &scriptStatus] {
                scriptStatus = app::RunOnDesk(frmMain->session(), script, std::cout, std::cerr);
                frmMain->close();
            },
            Qt::QueuedConnection);
    }
    // The web remote, off unless turned on; a run that only sets the card never starts it.
    auto* remoteControl =
        new remote::RemoteControl(frmMain->session().Desk(), frmMain->session().ControlChanges(),
                                  frmMain->session().Settings(), language, frmMain);
    // A later start's --remote and --osc, for the running desk's web remote and OSC.
    singleDesk.AnswerMore([remoteControl, frmMain](const QString& request) {
        if (std::optional<QString> answer = app::AnswerRemoteRequest(*remoteControl, request)) {
            return answer;
        }
        return app::AnswerOscRequest(frmMain->session(), request);
    });
    QObject::connect(frmMain, &QObject::destroyed, &singleDesk, [&singleDesk] { singleDesk.AnswerMore({}); });
    console::AddRemoteMenu(*frmMain, *remoteControl);
    // The same change stream on the session bus, each value a D-Bus int32 as Get answers it.
    QObject::connect(&remoteControl->Changes(), &remote::ChangeStream::changed, deskAdaptor,
                     [deskAdaptor](const QJsonObject& values) {
                         QVariantMap changed;
                         for (auto value = values.begin(); value != values.end(); ++value) {
                             changed.insert(value.key(), value->toInt());
                         }
                         emit deskAdaptor->Changed(changed);
                     });
    const bool withRemote = !scripted && !startFlags.exitAfterStart;
    QObject::connect(&application, &QGuiApplication::commitDataRequest, frmMain,
                     [frmMain](QSessionManager&) { frmMain->session().SessionEndSave(); });
    // The bus name once the desk is drawn, so that nothing on the bus holds up its first show, and once the
    // last desk is back, so that no call is undone by the restore or lands while a box of the start-up is
    // open. A script's own desk ends with its script and takes no calls.
    const auto claimBusName = [&singleDesk, scripted, stepsToCome = std::make_shared<int>(2)] {
        if (--*stepsToCome == 0 && !scripted) {
            singleDesk.ClaimBusName();
        }
    };
    QObject::connect(&frmMain->session(), &console::DeskSession::activationDone, &singleDesk, claimBusName);
    // The remote's server, with its network libraries, likewise: once the desk is drawn and its last desk is
    // back, so that a client's first look is the restored desk.
    const auto startRemote = [remoteControl, withRemote, stepsToCome = std::make_shared<int>(2)] {
        if (--*stepsToCome == 0 && withRemote) {
            remoteControl->StartIfEnabled();
        }
    };
    QObject::connect(&frmMain->session(), &console::DeskSession::activationDone, remoteControl, startRemote);
    // The boxes' and dialogs' icon once the desk is drawn: it does not hold up the first show either.
    shell::WhenFirstOnScreen(frmMain, &singleDesk, [claimBusName, startRemote] {
        QGuiApplication::setWindowIcon(widgets::ProgramIcon());
        claimBusName();
        startRemote();
    });
    frmMain->show();
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments = app::ArgumentsOf(argc, argv);
    const std::string device = app::ChooseCard(arguments);
    if (const std::optional<int> status = AnswerInfoRequest(arguments, argc, argv)) {
        return *status;
    }
    if (app::AsksOwnMixer(arguments)) {
        // The answer in the desktop's language, without connecting to any display.
        const TranslatingCore translating(argc, argv);
        return app::RunOwnMixerOption(arguments, device, std::cout, std::cerr);
    }
    if (const std::optional<QString> request = app::RemoteRequest(arguments)) {
        const TranslatingCore translating(argc, argv);
        return app::RunRemoteOption(*request,
                                    snapshot::FromLocalPath(platform::Settings::ProgramSettingsFile()),
                                    std::cout, std::cerr);
    }
    if (const std::optional<QString> request = app::OscRequest(arguments)) {
        const TranslatingCore translating(argc, argv);
        return app::RunOscOption(*request, std::cout, std::cerr);
    }

    // The desk and the libraries it loads (Qt looks there as it starts) meet in one runtime folder.
    platform::ExportRuntimeFolder();
    // Before anything of Qt's can ask for a session bus that the session does not have.
    shell::NeverLaunchASessionBus();
    // A script changes the desk and ends: the running desk's, else the last desk as EXIT restores it, never
    // with a window or a box. Whatever can be judged before any desk is judged first.
    const app::Script script = app::ParseScript(arguments);
    const bool scripted = IsScripted(script);
    if (scripted && !EarlyRefusal(script).isEmpty()) {
        return RefuseScriptEarly(arguments, argc, argv);
    }
    const StartFlags startFlags = ReadStartFlags(arguments, scripted);
    ChooseOffscreen(scripted, startFlags);
    if (!app::NamesADisplay()) {
        Refuse(app::NoDisplayReason());
        return app::kNoDisplay;
    }

    // Without a display every box, the exception display's too, goes to standard error instead.
    const bool unattended = app::NobodyWatches(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (unattended) {
        app::KeepQtMessagesOffStandardError();
    }
    platform::StandardErrorMessageBox boxesOnStandardError(std::cerr);
    const auto showException = [&boxesOnStandardError, unattended](const QString& message) {
        if (unattended) {
            boxesOnStandardError.Show(nullptr, message, QStringLiteral("Orvalo"),
                                      platform::MessageBox::Buttons::Ok);
        } else {
            app::ShowExceptionBox(message);
        }
    };

    // Loads while the application connects to the display; the desk's first text waits for it below.
    app::FontConfigPreload fontConfig;
    // The menu bar belongs to the desk's fixed face, never to a desktop's global menu, whose look-up would
    // also ask the session bus before the window shows.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    std::optional<app::DisplayConnection> connecting(std::in_place);
    app::GuardedApplication application(argc, argv, showException);
    connecting.reset();
    const app::Translations translations;
    // One desk per user: a second start brings the running desk forward and ends, writing nothing.
    app::SingleDesk singleDesk;
    singleDesk.SetEndsByItself(startFlags.exitAfterStart);
    if (!singleDesk.Claim()) {
        if (!scripted) {
            // A run that ends by itself (EXIT, a script) is waited for; a desk that stays is brought forward.
            if (!app::RunningDesk::WaitWhileARunEnds(singleDesk)) {
                return DeferToRunningDesk(startFlags);
            }
        } else {
            // A script runs on the desk that stays, else after the run that holds the lock, on a desk of its
            // own.
            switch (app::RunningDesk::WaitForTurn(singleDesk)) {
            case app::RunningDesk::Turn::Own:
                break;
            case app::RunningDesk::Turn::Desk:
                return app::SendToRunningDesk(script, std::cout, std::cerr);
            case app::RunningDesk::Turn::Unreachable:
                Refuse(app::UnreachableDesk());
                return app::kScriptFailed;
            }
        }
    }
    if (scripted) {
        if (const auto status = RefuseScript(
                app::CheckScript(script, snapshot::StartingWorkingDir(platform::Settings::Program())))) {
            return *status;
        }
    }
    // At login the user's sound server may still be setting the card up, putting its own stored volumes
    // there; the desk's restore waits for it (ten seconds at most), so that the desk is what stays.
    driver::WaitForSoundServer(driver::CardNumber(driver::ResolveDevice(device)));
    SetUpApplication();
    platform::Platform platform = ChoosePlatform(unattended, boxesOnStandardError);
    const Ac97::MessageBox codecBox = ChooseCodecBox(unattended, boxesOnStandardError);

    fontConfig.wait();
    int scriptStatus = app::kScriptDone;
    try {
        RunDesk(application, platform, codecBox, startFlags, singleDesk, script, scripted, scriptStatus,
                translations.language());
    } catch (const std::exception& exception) {
        showException(app::ExceptionMessage(exception));
    }
    if (scriptStatus != app::kScriptDone) {
        return scriptStatus;
    }
    // A run nobody watched tells a script whether anything went wrong; a person has seen the boxes.
    return unattended && boxesOnStandardError.AnyWritten() ? 1 : 0;
}
