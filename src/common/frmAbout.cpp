/*
 * Builds the modal About dialog: a fixed-size frame holding the program icon, a drawn word mark,
 * the version title, a disclaimer, a support notice, and OK, System Info and Grid Version buttons.
 * The constructor builds the controls, then Form_Load fills in the texts. System Info starts a
 * program named in the settings only after checking it, and shows a message when none can be
 * started. Grid Version asks a hidden grid to show its own about information.
 */
#include "common/frmAbout.h"

#include "common/ProgramIdentity.h"
#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QLabel* namedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The product family's word mark.
QPixmap logoPicture()
{
    // A fixed 120 by 40 pixel picture, filled, with the bold white text centred over the whole
    // rectangle.
    QPixmap picture(120, 40);
    picture.fill(QColor(0x1F, 0x4E, 0x79));
    QPainter painter(&picture);
    QFont font(u"Arial"_s);
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, u"Hollin"_s);
    return picture;
}

// The System Information program the installation names, as a path to run;
// empty when none is named or it cannot be found.
QString sysInfoProgram()
{
    const QString named = settings::GetSetting(u"TandroEmis"_s, u"Startup"_s, u"SysInfoProgram"_s, QString());
    // A missing, empty or whitespace-only setting gives an empty path.
    if (named.trimmed().isEmpty())
        return {};
    const QFileInfo file(named);
    // An absolute path counts only as an existing executable file. A bare name is searched for on
    // the system path, and findExecutable gives an empty string when it is not found.
    if (file.isAbsolute())
        return file.isFile() && file.isExecutable() ? file.filePath() : QString();
    return QStandardPaths::findExecutable(named);
}
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAbout"_s);
    OpenInsideScreen(*this);
    setWindowTitle(u"About Hollin"_s);
    buildControls();
    Form_Load();
}

frmAbout::~frmAbout() = default;

void frmAbout::buildControls()
{
    frameControls = new QFrame(this);
    frameControls->setObjectName(u"frameControls"_s);

    picIcon = namedLabel(u"picIcon"_s, frameControls);
    // Falls back to the style's standard computer icon when the application sets no window icon.
    const QIcon programIcon = QApplication::windowIcon().isNull()
                                  ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                  : QApplication::windowIcon();
    picIcon->setPixmap(programIcon.pixmap(32, 32));
    Qen_Logo = namedLabel(u"Qen_Logo"_s, frameControls);
    Qen_Logo->setPixmap(logoPicture());

    lblTitle = namedLabel(u"lblTitle"_s, frameControls);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title uses the label's default font, bold and 1.3 times its point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    lblPcInfo = namedLabel(u"lblPcInfo"_s, frameControls);

    frameDisclaimer = new QGroupBox(u"Disclaimer"_s, frameControls);
    frameDisclaimer->setObjectName(u"frameDisclaimer"_s);
    lblWarranty = namedLabel(u"lblWarranty"_s, frameDisclaimer);
    lblWarranty->setWordWrap(true);
    (new QVBoxLayout(frameDisclaimer))->addWidget(lblWarranty);

    frameReg = new QGroupBox(frameControls);
    frameReg->setObjectName(u"frameReg"_s);
    lblSupport = namedLabel(u"lblSupport"_s, frameReg);
    lblSupport->setWordWrap(true);
    (new QVBoxLayout(frameReg))->addWidget(lblSupport);

    // The grid is never shown; it is there only so cmdGridVersion can ask for its about
    // information.
    MyGrid = new grid::GridSheet(frameControls);
    MyGrid->setObjectName(u"MyGrid"_s);
    MyGrid->hide();

    cmdOK = namedButton(u"cmdOK"_s, u"OK"_s, frameControls);
    cmdOK->setDefault(true);
    cmdSysInfo = namedButton(u"cmdSysInfo"_s, u"&System Info..."_s, frameControls);
    cmdGridVersion = namedButton(u"cmdGridVersion"_s, u"Grid Version"_s, frameControls);

    auto* heading = new QHBoxLayout;
    heading->addWidget(picIcon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblPcInfo);
    heading->addLayout(titles, 1);
    heading->addWidget(Qen_Logo, 0, Qt::AlignTop);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdGridVersion);
    buttons->addStretch();

    auto* content = new QGridLayout(frameControls);
    content->addLayout(heading, 0, 0);
    content->addWidget(frameDisclaimer, 1, 0);
    content->addWidget(frameReg, 2, 0);
    content->addLayout(buttons, 0, 1, 3, 1);
    // Both notices are held at 420 pixels, so their word-wrapped text breaks at the same width.
    frameDisclaimer->setFixedWidth(420);
    frameReg->setFixedWidth(420);

    // The window is as wide as its content and does not resize.
    auto* window = new QVBoxLayout(this);
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addWidget(frameControls);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    connect(cmdGridVersion, &QPushButton::clicked, this, [this] { cmdGridVersion_Click(); });
}

void frmAbout::Form_Load()
{
    // Two lines: the program version, then the product word.
    lblTitle->setText(u"Hollin  (Ver %1)\n%2"_s.arg(ProgramVersion(), ProductWord()));
    lblPcInfo->clear();
    lblWarranty->setText(
        u"This product is supplied free of charge to public schools.  "
        "It is supplied as is, without any warranty of any kind, express or implied.  "
        "The developers do not warrant that the operation of this product will be uninterrupted "
        "or error-free, and accept no responsibility or liability for any damage suffered through "
        "the use of this product or the inability to use it."_s);
    lblSupport->setText(
        u"For help with this program, please contact the Hollin support office of your school "
        "district. Have the version shown above at hand when you call."_s);
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::cmdGridVersion_Click() { MyGrid->ShowAbout(); }

void frmAbout::StartSysInfo()
{
    const QString program = sysInfoProgram();
    // Started directly, never through a shell, so the setting's text is only ever a program's path.
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        UserMessage(u"System Information Is Unavailable At This Time."_s);
}
