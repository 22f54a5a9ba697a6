/*
 * Declares thin subclasses of Qt inputs that differ from their bases only in the wheel handler.
 * Keyboard, mouse clicks and signals work as in the base class, so each can stand in for it in a
 * form.
 */
#pragma once
#include <QComboBox>
#include <QFontComboBox>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

// Inputs for the scrollable side panels: the wheel scrolls the panel, never the value.

class QNoMouseWheelCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit QNoMouseWheelCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

class QNoMouseWheelSpinbox : public QSpinBox
{
    Q_OBJECT
public:
    explicit QNoMouseWheelSpinbox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

class QNoMouseWheelFontCombo : public QFontComboBox
{
    Q_OBJECT
public:
    explicit QNoMouseWheelFontCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

class QNoMouseWheelSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QNoMouseWheelSlider(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

// Unlike the others, what the wheel would move here is mainly the list's own view, which stays put
// while the panel scrolls.
class QNoMouseWheelListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit QNoMouseWheelListWidget(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
