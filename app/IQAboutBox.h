#pragma once
#include <QMap>
#include <QString>

class QMessageBox;
class QWidget;

// Keys of the parts handed to showAboutBox.
enum IQAboutPart {
    AboutProductName = 0,
    AboutVersion = 1,
    AboutHomeLink = 2,
    AboutSupportLink = 3,
    AboutNotice = 4,
    AboutIcon = 5,
};

// The product kind of the AVIF converter, the one this code builds; it picks the product's icons.
constexpr int kProductKindAvif = 17;

// The product kind of this build.
int productKind();
// The copyright line: the notice pattern with the current year and the publisher.
QString aboutNoticeLine();
QString aboutNoticeLine(int year);
// The About parts the main window shows for this product.
QMap<int, QString> aboutParts();
// The rich text of the box; empty parts are left out.
QString aboutBoxText(const QMap<int, QString> &parts);
// Shows a non-modal box that deletes itself when closed, and returns it.
QMessageBox *showAboutBox(QWidget *parent, const QMap<int, QString> &parts);
