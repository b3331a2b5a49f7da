#include "console/TfrmMain.h"

#include "console/CardMenu.h"
#include "console/EditMenu.h"
#include "console/SnapshotsMenu.h"
#include "console/StripView.h"
#include "console/SurfaceLearn.h"
#include "console/SurfaceLink.h"
#include "shell/FormPlacement.h"
#include "shell/OnScreen.h"
#include "shell/ProgramTitle.h"
#include "widgets/DeskFont.h"
#include "widgets/Fader.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/Panel.h"
#include "widgets/ProgramIcon.h"
#include "widgets/Switch.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <vector>

namespace {

// The desk as designed is 476 x 350 client pixels.
constexpr int kDeskWidth = 476;

} // namespace

TfrmMain::TfrmMain(platform::Platform& platform, StartFlags flags, QWidget* parent)
    : QMainWindow(parent), platform_(platform), startFlags_(flags),
      session_(
          std::make_unique<console::DeskSession>(static_cast<console::DeskView&>(*this), platform, flags)),
      desk_(session_->Desk()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(shell::ProgramTitle());
    // The icon goes to the window system once the desk is drawn: X11 takes every size of it as the window
    // is made, and drawing them first would hold the window back from the screen.
    shell::WhenFirstOnScreen(this, this, [this] { setWindowIcon(widgets::ProgramIcon()); });
    setFont(widgets::DeskFont(widgets::WindowFontPixels));
    // A fixed desk: it can be minimised and closed, never maximised or resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildLayout();
    buildMenu();

    frmPlacement = new FormPlacement(this);
    frmPlacement->setObjectName(QStringLiteral("frmPlacement"));

    connectHandlers();
    new console::EditMenu(*this, session_->History(), File1);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildLayout() {
    auto* desk = new QWidget(this);
    desk->setObjectName(QStringLiteral("desk"));
    desk->setFixedWidth(kDeskWidth);
    setCentralWidget(desk);

    // Each view makes its strip's controls and then the feature buttons its panel carries, so that they
    // lie above the strip's own.
    auto* recordSources = new QButtonGroup(desk);
    connect(recordSources, &QButtonGroup::idPressed, this, &TfrmMain::recordMouseDown);
    const console::StripView::Window window{*this, desk_, platform_, *recordSources, desk};
    for (const desk::StripRow& row : desk::Strips) {
        views_[row.strip] = new console::StripView(row, window);
    }
    // Panels overlap at their edges; each one drawn lies over the one before, and every panel lies below
    // every control.
    for (auto strip = desk::DrawOrder.rbegin(); strip != desk::DrawOrder.rend(); ++strip) {
        view(*strip).Controls().panel->lower();
    }

    // The rename box waits below the strips, out of view, until a label is double-clicked.
    nameEdit = new widgets::NameEdit(desk);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setGeometry(232, 317, 41, 12);
    nameEdit->setText(QStringLiteral("nameEdit"));
    nameEdit->setAccessibleName(tr("Strip name"));
    nameEdit->hide();

    levelReadout = new widgets::LevelReadout(desk);
    levelReadout->setObjectName(QStringLiteral("levelReadout"));
    levelReadout->hide();

    // Tab visits the strips in the order their panels are drawn, Line Out last, then the rename box.
    std::vector<QWidget*> focusChain;
    for (const desk::Strip strip : desk::DrawOrder) {
        const console::StripControls& controls = view(strip).Controls();
        for (QWidget* control :
             {static_cast<QWidget*>(controls.fader), static_cast<QWidget*>(controls.mute),
              static_cast<QWidget*>(controls.solo), static_cast<QWidget*>(controls.record)}) {
            if (control != nullptr) {
                focusChain.push_back(control);
            }
        }
        if (QWidget* boost = view(strip).MicBoost()) {
            focusChain.push_back(boost);
        }
    }
    focusChain.push_back(nameEdit);
    for (std::size_t i = 1; i < focusChain.size(); ++i) {
        setTabOrder(focusChain[i - 1], focusChain[i]);
    }
}

void TfrmMain::buildMenu() {
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    File1 = menuBar()->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    LoadDefaults1 = addItem(File1, "LoadDefaults1", tr("Load &Default Snapshot"));
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    OpenSnapshot1 = addItem(File1, "OpenSnapshot1", tr("&Open Snapshot..."));
    SaveSnapshot1 = addItem(File1, "SaveSnapshot1", tr("&Save Snapshot"));
    SaveSnapShotAs1 = addItem(File1, "SaveSnapShotAs1", tr("Save Snapshot &As..."));
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = addItem(File1, "Exit1", tr("E&xit"));

    Hellp1 = menuBar()->addMenu(tr("&Help"));
    Hellp1->setObjectName(QStringLiteral("Hellp1"));
    AboutOrvalo1 = addItem(Hellp1, "AboutOrvalo1", tr("&About Orvalo..."));
    auto* card = new QMenu(tr("&Card"), menuBar());
    menuBar()->insertMenu(Hellp1->menuAction(), card);
    new console::CardMenu(*this, platform_, card);
    snapshotsMenu = new console::SnapshotsMenu(*this, Hellp1->menuAction());
}

void TfrmMain::connectHandlers() {
    connect(nameEdit, &widgets::NameEdit::returnPressed, this, &TfrmMain::nameEditReturnPressed);
    connect(nameEdit, &widgets::NameEdit::escapePressed, this, &TfrmMain::nameEditEscapePressed);
    connect(nameEdit, &widgets::NameEdit::left, this, &TfrmMain::nameEditExit);
    for (const desk::StripRow& row : desk::Strips) {
        connect(view(row.strip).Controls().fader, &widgets::Fader::userAdjusted, this,
                [this, strip = row.strip] { showLevelReadout(strip); });
    }

    connect(LoadDefaults1, &QAction::triggered, this, &TfrmMain::LoadDefaults1Click);
    connect(OpenSnapshot1, &QAction::triggered, this, &TfrmMain::OpenSnapshot1Click);
    connect(SaveSnapshot1, &QAction::triggered, this, &TfrmMain::SaveSnapshot1Click);
    connect(SaveSnapShotAs1, &QAction::triggered, this, &TfrmMain::SaveSnapShotAs1Click);
    connect(Exit1, &QAction::triggered, this, &TfrmMain::Exit1Click);
    connect(AboutOrvalo1, &QAction::triggered, this, &TfrmMain::AboutOrvalo1Click);

    connect(session_->HideTimer(), &QTimer::timeout, this, &TfrmMain::hideTimerTimer);
}
