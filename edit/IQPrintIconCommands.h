#pragma once
#include "edit/PrintSettings.h"

#include <QImage>
#include <functional>

class QToolButton;
class QWidget;

// The editing page's print and icon-composer commands, kept apart from the page.
class IQPrintIconCommands
{
public:
    // The print choices of the program run, handed to each print dialog and taken back after it.
    static PrintSettings &lastPrintSettings();

    // Runs the print dialog on image; its choices are kept whatever button closed it.
    static void print(const QImage &image, QWidget *parent);
    // Runs the icon composer (0 ICO, 1 ICNS) on a square image; warns instead for any other.
    // True when the composer ran.
    static bool composeIcon(const QImage &image, int mode, QWidget *parent);
    // Gives button its instant menu of the two icon kinds; currentImage is asked when one is chosen.
    static void setupIconButton(QToolButton *button, std::function<QImage()> currentImage, QWidget *parent);
};
