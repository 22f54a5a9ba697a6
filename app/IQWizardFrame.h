#pragma once
#include <QFrame>

namespace Ui {
class IQWizardFrame;
}

// The start page: an Import button and an invitation to drop photos on the window.
class IQWizardFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IQWizardFrame(QWidget *parent = nullptr);
    ~IQWizardFrame() override;

signals:
    void importFiles();

private slots:
    void on_importButn_clicked();

private:
    Ui::IQWizardFrame *ui;
};
