#pragma once
#include <QString>

// The print choices that outlive one print dialog: kept in memory for the program run only.
struct PrintSettings
{
    QString printerName;
    bool isLandscape = false;
    bool fitToPage = true;
};
