#include "app/IQAboutBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>

#include "app/IQLanguageTable.h"
#include "app/IQWebAddresses.h"

namespace {

QString publisherName()
{
    return QStringLiteral("Tarvelo AVIF");
}

QString linkAnchor(const QString &url)
{
    return QStringLiteral("<a style='color: #3399FF;' href=\"%1\">%1</a>").arg(url);
}

// A button box lays its buttons out again, and shows every one of them, whenever its style
// changes, as it does when a style sheet polishes the box being shown. This keeps one hidden.
class KeepHidden : public QObject
{
public:
    explicit KeepHidden(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
        widget->hide();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            static_cast<QWidget *>(watched)->hide();
        return false;
    }
};

} // namespace

int productKind()
{
    return kProductKindAvif;
}

QString aboutNoticeLine(int year)
{
    return QObject::tr("Copyright © %1 %2. All rights reserved.").arg(QString::number(year)).arg(publisherName());
}

QString aboutNoticeLine()
{
    return aboutNoticeLine(QDate::currentDate().year());
}

QMap<int, QString> aboutParts()
{
    QString home = IQWebAddresses::defaultBaseUrl();
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    QMap<int, QString> parts;
    parts.insert(AboutProductName, productTitle());
    parts.insert(AboutVersion, QObject::tr("Version: %1").arg(QCoreApplication::applicationVersion()));
    parts.insert(AboutHomeLink, linkAnchor(home));
    parts.insert(AboutSupportLink, linkAnchor(IQWebAddresses::defaultBaseUrl() + QStringLiteral("support")));
    parts.insert(AboutNotice, aboutNoticeLine());
    if (productKind() == kProductKindAvif)
        parts.insert(AboutIcon, QStringLiteral(":/rx/icon/icon_avif.png"));
    return parts;
}

QString aboutBoxText(const QMap<int, QString> &parts)
{
    const QString name = parts.value(AboutProductName);
    const QString version = parts.value(AboutVersion);
    const QString home = parts.value(AboutHomeLink);
    const QString support = parts.value(AboutSupportLink);
    const QString notice = parts.value(AboutNotice);

    // The headings are the same in every language.
    QString text = QStringLiteral("<h3>") + (name.isEmpty() ? QStringLiteral("About") : name) + QStringLiteral("</h3>");
    text += version;
    text += QStringLiteral("<br>");
    if (!home.isEmpty())
        text += QStringLiteral("<p><b>HomePage</b><br>") + home + QStringLiteral("</p>");
    if (!support.isEmpty())
        text += QStringLiteral("<p><b>Support</b><br>") + support + QStringLiteral("</p>");
    text += QStringLiteral("<br>");
    if (!notice.isEmpty())
        text += QStringLiteral("<p>") + notice + QStringLiteral("</p>");
    return text;
}

QMessageBox *showAboutBox(QWidget *parent, const QMap<int, QString> &parts)
{
    auto *box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(parts.value(AboutProductName));
    box->setText(aboutBoxText(parts));
    box->addButton(QMessageBox::Ok);

    const QString iconPath = parts.value(AboutIcon);
    if (!iconPath.isEmpty()) {
        QPixmap icon(iconPath);
        icon.setDevicePixelRatio(qMin<qreal>(2, box->devicePixelRatioF()));
        if (!icon.isNull())
            box->setIconPixmap(icon);
    }
    // The box closes with its window button or Escape; it carries no visible button.
    const QList<QAbstractButton *> buttons = box->buttons();
    if (!buttons.isEmpty())
        new KeepHidden(buttons.first());
    // A message box is modal unless told otherwise; this one is not waited for.
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}
