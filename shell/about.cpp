#include "shell/about.h"

#include "shell/ProgramTitle.h"
#include "shell/WindowPlace.h"
#include "widgets/DeskFont.h"
#include "widgets/ProgramIcon.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kAboutFontPixels = widgets::WindowFontPixels - 1;

QLabel* MakeLine(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Orvalo"));
    setWindowIcon(widgets::ProgramIcon());
    // The lines keep their designed boxes; one pixel less than the window's font lets the bundled face,
    // a little wider than the classic dialog font, fit them.
    setFont(widgets::DeskFont(kAboutFontPixels));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The designed box, with room below for the card it drives.
    setFixedSize(350, 177);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 337, 81);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(16, 16, 32, 32);
    imgIcon->setPixmap(widgets::ProgramIcon().pixmap(32, 32));

    StaticText1 = MakeLine(this, "StaticText1", shell::ProgramTitle(), {56, 16, 98, 17});
    QFont underlined = StaticText1->font();
    underlined.setUnderline(true);
    StaticText1->setFont(underlined);
    // The text lines below the title are as wide as the longest, so that a translation a little longer than
    // the English text still fits; left-aligned, the English lines look as in their designed boxes.
    StaticText2 = MakeLine(this, "StaticText2", tr("By the Orvalo authors."), {56, 32, 271, 17});
    StaticText3 =
        MakeLine(this, "StaticText3", tr("Made for the AC97 codec of a Creative"), {56, 48, 271, 17});
    StaticText4 = MakeLine(this, "StaticText4", tr("SoundBlaster Live! card."), {56, 64, 271, 17});

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(280, 96, 65, 25);
    btnOK->setDefault(true);
    btnOK->setFocus();
    connect(btnOK, &QPushButton::clicked, this, &TfrmAbout::btnOKClick);

    CardText = MakeLine(this, "CardText", QString(), {8, 126, 337, 48});
    CardText->setWordWrap(true);
    // Card names come from the card and the ALSA configuration: shown as they are, never as markup.
    CardText->setTextFormat(Qt::PlainText);
    CardText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TfrmAbout::ShowCard(const QString& card, const QStringList& lacking, const QString& sharedWith) {
    QString text = tr("Drives: %1").arg(card);
    if (!lacking.isEmpty()) {
        text +=
            QLatin1Char('\n') + tr("The card has no control for: %1").arg(lacking.join(QStringLiteral(", ")));
    }
    if (!sharedWith.isEmpty()) {
        text += QLatin1Char('\n') + tr("Mixer shared with: %1").arg(sharedWith);
    }
    CardText->setText(text);
}

void TfrmAbout::btnOKClick() {
    reject();
}

void TfrmAbout::setVisible(bool visible) {
    // Centred on the screen the first time; afterwards the box opens where the user left it. On a window
    // system that places windows itself the compositor centres it on its owner.
    if (visible && !placed_ && !isVisible() && shell::ProgramPlacesWindows()) {
        placed_ = true;
        // The owner's window manager frames the box alike; once the box is framed, the placer checks.
        placer_.Centre(parentWidget() != nullptr ? shell::FrameMargins(*parentWidget()->window())
                                                 : QMargins());
    }
    QDialog::setVisible(visible);
}

bool TfrmAbout::event(QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::WindowActivate) {
        placer_.FrameMayHaveChanged();
    }
    return QDialog::event(event);
}
