/*
 * Polls the top-level widgets every 10 ms and presses a button on each message box that has become
 * visible, noting its content first. This works while the code under test is blocked in a modal
 * box, because the box's own event loop still runs the timer. A driver must exist before the box
 * opens and be given its answers in the order the boxes will appear.
 */
#pragma once
// Answers the message boxes the code under test runs modally, from a timer, and records them.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct SeenBox {
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool hasParent = false;
};

class MessageBoxDriver : public QObject
{
public:
    // Boxes are answered in order; once the answers run out a box is closed with Escape's answer.
    explicit MessageBoxDriver(QList<QMessageBox::StandardButton> answers = {})
        : pending(std::move(answers))
    {
        connect(&timer, &QTimer::timeout, this, &MessageBoxDriver::tick);
        timer.start(10);
    }

    QList<SeenBox> seen;

    QStringList texts() const
    {
        QStringList out;
        for (const SeenBox &b : seen)
            out << b.text;
        return out;
    }

private:
    void tick()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || isHandled(box))
                continue;
            // Marked before the click, so a tick that runs while the click is being handled does
            // not answer the box twice.
            handled << QPointer<QMessageBox>(box);
            seen << SeenBox{box->windowTitle(), box->text(), box->informativeText(), box->icon(),
                            box->standardButtons(), box->parentWidget() != nullptr};
            // An answer is used up even if the box has no such button; the box is then rejected.
            QAbstractButton *button = pending.isEmpty() ? box->escapeButton() : box->button(pending.takeFirst());
            if (button)
                button->click();
            else
                box->reject();
        }
    }

    bool isHandled(QMessageBox *box) const
    {
        for (const auto &p : handled) {
            if (p == box)
                return true;
        }
        return false;
    }

    QTimer timer;
    QList<QMessageBox::StandardButton> pending;
    // The pointers become null when a box is deleted, so a new box at the same address is not
    // taken for a handled one.
    QList<QPointer<QMessageBox>> handled;
};
