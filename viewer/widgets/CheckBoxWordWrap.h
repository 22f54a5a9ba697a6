/*
 * Declares a check box that keeps its caption in a child label and exposes the text and its
 * wrapping as properties. The accessors use the label without a null check, so init has to create
 * it before they run.
 */
#pragma once
#include <QCheckBox>

class ClickableLabel;
class QHBoxLayout;

// A check box whose caption is a word-wrapping label beside the indicator.
class CheckBoxWordWrap : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordwrap READ wordWrap WRITE setWordWrap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString text READ text WRITE setText DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CheckBoxWordWrap(QWidget *parent = nullptr);
    explicit CheckBoxWordWrap(const QString &text, QWidget *parent = nullptr);

    bool wordWrap() const;
    void setWordWrap(bool wrap);
    // Hides the non-virtual text() of QAbstractButton, so the label's text is read only through
    // this type.
    QString text() const;
    void setText(const QString &text);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void labelIsClicked();

private:
    void init(const QString &text);

    int spacing = 5;
    QHBoxLayout *layout = nullptr;
    ClickableLabel *label = nullptr;
};
