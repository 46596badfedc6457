/*
 * Shows DialogHost requests as real Qt dialogs. messageBox() turns the style number into Qt
 * buttons, an icon, and default and escape buttons, runs the box modally, and maps the clicked Qt
 * button back to an Answer. fileDialog() turns the programs' pipe-separated filter into Qt's
 * format and opens Qt's file dialog. Both use the active window, if any, as parent.
 */
#include "platform/dialogs/QtDialogHost.h"

#include "platform/dialogs/BoxPictures.h"
#include "platform/dialogs/TitleWidth.h"

#include <QApplication>
#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace dialogs {
namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

// The order within each list is the button order that the default-button number counts in.
std::vector<ButtonSpec> buttonsFor(int style)
{
    using B = QMessageBox::StandardButton;
    switch (Style::buttons(style)) {
    case Style::OkCancel:
        return {{B::Ok, Answer::Ok}, {B::Cancel, Answer::Cancel}};
    case Style::AbortRetryIgnore:
        return {{B::Abort, Answer::Abort}, {B::Retry, Answer::Retry}, {B::Ignore, Answer::Ignore}};
    case Style::YesNoCancel:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Style::YesNo:
        return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Style::RetryCancel:
        return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    default:
        return {{B::Ok, Answer::Ok}};
    }
}

// A box sizes itself to its prompt and buttons whenever it is shown or laid
// out again, leaving a short prompt's box too narrow for the desktop's title
// bar to show the title whole: it is widened after each of those sizings.
class WholeTitleMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        // Widens only after the base class has handled the layout request, so that Qt's own sizing
        // does not undo the new width.
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            widenForTitle();
        return handled;
    }
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        widenForTitle();
    }

private:
    void widenForTitle()
    {
        // The width is capped at the screen's usable width, so a long title cannot push the box
        // off the screen.
        int wanted = WidthToShowTitle(*this);
        if (const QScreen* shownOn = screen())
            wanted = std::min(wanted, shownOn->availableGeometry().width());
        if (width() >= wanted)
            return;
        const QLayout* own = layout();
        // With height-for-width text, the layout gives the height needed at the new width, since a
        // wider box can wrap the prompt onto fewer lines.
        const int height =
            own != nullptr && own->hasHeightForWidth() ? own->totalHeightForWidth(wanted) : this->height();
        setFixedSize(wanted, height);
    }
};

QMessageBox::Icon iconFor(int style)
{
    switch (Style::icon(style)) {
    case Style::Critical:
        return QMessageBox::Critical;
    case Style::Question:
        return QMessageBox::Question;
    case Style::Exclamation:
        return QMessageBox::Warning;
    case Style::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtDialogHost::messageBox(const MessageBoxRequest& request)
{
    WholeTitleMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(request.prompt);
    // Plain text, so a prompt holding tags or '&' is shown as typed.
    box.setTextFormat(Qt::PlainText);
    // A program picture, when given, replaces the icon that the style names.
    if (request.picture != Picture::None)
        box.setIconPixmap(boxPicture(request.picture));
    else
        box.setIcon(iconFor(request.style));

    const std::vector<ButtonSpec> specs = buttonsFor(request.style);
    for (const ButtonSpec& spec : specs)
        box.addButton(spec.button);
    // Example: YesNoCancel + DefaultButton2 is 259, so defaultButton gives 2, index 1, the No
    // button. DefaultButton3 on a two-button box gives index 2, past the end, so Qt keeps its own
    // default.
    const std::size_t preselected = static_cast<std::size_t>(Style::defaultButton(request.style) - 1);
    if (preselected < specs.size())
        box.setDefaultButton(specs[preselected].button);
    for (const ButtonSpec& spec : specs) {
        if (spec.answer == dismissAnswer(request.style))
            box.setEscapeButton(spec.button);
    }

    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec& spec : specs) {
        if (spec.button == clicked)
            return spec.answer;
    }
    // Reached when the clicked button matches no listed one.
    return dismissAnswer(request.style);
}

QString toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in name and pattern pairs, and a final name with no pattern is dropped. Example:
    // "Text|*.txt;*.csv|All|*.*" gives "Text (*.txt *.csv);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!name.contains(QLatin1Char('(')))
            name += QStringLiteral(" (") + patterns + QLatin1Char(')');
        filters << name;
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtDialogHost::fileDialog(const FileDialogRequest& request)
{
    QString start = request.fileName;
    // The folder is joined to the prefilled name, so an empty name starts in the folder itself.
    if (!request.folder.isEmpty())
        start = request.folder + QLatin1Char('/') + request.fileName;
    const QString filter = toQtFilter(request.filter);
    if (request.mode == FileDialogRequest::Mode::Save)
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, start, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, start, filter);
}

}  // namespace dialogs
