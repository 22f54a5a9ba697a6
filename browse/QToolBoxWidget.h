#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class QToolBoxWidget;
}

// One section of a vertical side panel: a dark header with an arrow, a bold title and an optional
// on/off switch, above a content area that a click on the header shows or hides.
class QToolBoxWidget : public QWidget
{
    Q_OBJECT
public:
    QToolBoxWidget(QWidget *parent, int hasSwitch);
    ~QToolBoxWidget() override;

    void setContent(QString title, QWidget *content, bool expanded);
    void setSwitchVisible(bool visible);
    void setSwitchState(Qt::CheckState state, bool blockSignals);
    void setCollapsible(bool collapsible);
    void expand();
    void collapse();

    void setSectionEnabled(bool enabled);
    void setTitle(QString title);
    void addContentWidget(QWidget *widget);

    // The arrow picture for a screen of the given device pixel ratio: kept at its pixels and drawn
    // at its logical size on high-density screens, scaled to 9 pixels wide elsewhere.
    static QPixmap arrowPixmap(const QString &path, qreal ratio);

    // Sent with every statusChanged; the owner assigns it.
    QString name;

signals:
    void statusChanged(QString name, int status);

public slots:
    void property_value_changed();

private slots:
    void on_onoffChckButn_stateChanged(int state);
    void on_closureButn_clicked();

private:
    void updateSwitchToolTip();
    QPixmap arrowPixmap(const QString &path) const { return arrowPixmap(path, devicePixelRatioF()); }

    Ui::QToolBoxWidget *ui;
    QLabel *arrowLabel = nullptr;
    QLabel *titleLabel = nullptr;
    bool expanded = false;
    bool collapsible = true;
    int hasSwitch = 0;
};
