/*
 * Hands an image to the print dialog or the icon composer and returns only once that dialog has
 * closed. Print choices pass through one function-local static, copied into the dialog before it
 * opens and written back after it closes. The icon button's menu ends in the same composeIcon
 * call, with the image fetched at the moment of the choice rather than when the menu is built.
 */
#include "edit/IQPrintIconCommands.h"

#include "edit/IQIconComposerDialog.h"
#include "edit/PrintDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

PrintSettings &IQPrintIconCommands::lastPrintSettings()
{
    static PrintSettings settings;
    return settings;
}

void IQPrintIconCommands::print(const QImage &image, QWidget *parent)
{
    PrintDialog dialog(lastPrintSettings(), parent);
    dialog.setImage(image);
    dialog.exec();
    lastPrintSettings() = dialog.printSettings();
}

bool IQPrintIconCommands::composeIcon(const QImage &image, int mode, QWidget *parent)
{
    if (image.width() != image.height()) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(),
                             QCoreApplication::translate("IQEditingFrame",
                                 "The width and height of the image are not equal, please resize it and try again."),
                             QMessageBox::Ok);
        return false;
    }
    IQIconComposerDialog dialog(image, mode, parent);
    dialog.exec();
    return true;
}

void IQPrintIconCommands::setupIconButton(QToolButton *button, std::function<QImage()> currentImage, QWidget *parent)
{
    // The menu has no parent widget, so it goes with the button.
    auto *menu = new QMenu();
    QObject::connect(button, &QObject::destroyed, [menu] { delete menu; });
    const struct {
        const char *text;
        int mode;
    } kinds[] = {{"macOS icon (icns)", 1}, {"Windows icon (ico)", 0}};
    for (const auto &kind : kinds) {
        QAction *action = menu->addAction(QString::fromLatin1(kind.text));
        action->setShortcut(QKeySequence());
        const int mode = kind.mode;
        // With parent as the connection's context, destroying parent drops the connection, so the
        // captured pointer is not used after that. Whatever currentImage refers to must live as
        // long.
        QObject::connect(action, &QAction::triggered, parent,
                         [currentImage, mode, parent] { composeIcon(currentImage(), mode, parent); });
    }
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
}
