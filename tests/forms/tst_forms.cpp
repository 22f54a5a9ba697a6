// Every form and frame of the program, in each interface language, at the program's own font,
// style and style sheet: no label, button or check box shows less than its whole text, no field
// is pushed out of view, and every number box shows its widest value.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QHeaderView>
#include <QTableView>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "app/IQStyleSheet.h"
#include "app/IQTranslators.h"
#include "app/IQWizardFrame.h"
#include "app/MainWindow.h"
#include "browse/IQFileBrowserFrame.h"
#include "edit/IQEditingFrame.h"
#include "browse/IQBatchDialog.h"
#include "browse/IQBatchOptionFrame.h"
#include "browse/IQBatchRenameDialog.h"
#include "browse/QToolBoxWidget.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQExportOptions.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputOptions.h"
#include "core/model/IQImageFile.h"
#include "edit/IQCropDialog.h"
#include "edit/IQExportDialog.h"
#include "edit/IQIconComposerDialog.h"
#include "edit/PrintDialog.h"
#include "update/Downloader.h"
#include "viewer/widgets/QColorWidget.h"
#include "viewer/widgets/QPopupColorWidget.h"
#include "viewer/widgets/QWaitingDialog.h"
#include "tests/common/FailOnWarnings.h"

namespace {

const QLocale::Language kLanguages[] = {
    QLocale::Arabic, QLocale::Chinese, QLocale::Danish,  QLocale::Dutch,           QLocale::English,    QLocale::French,
    QLocale::German, QLocale::Greek,   QLocale::Italian, QLocale::Japanese,        QLocale::NorwegianBokmal,
    QLocale::Portuguese, QLocale::Russian, QLocale::Spanish, QLocale::Swedish, QLocale::Turkish};

// The text as drawn: a single & marks a mnemonic and takes no room.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

int textWidth(const QFontMetrics &fm, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

// The width a widget must have to show its whole text, or 0 for one without text to measure.
int widthNeeded(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull() || label->movie())
            return 0;
        // A label's hint is its text plus its frame, margin and indent.
        return label->sizeHint().width();
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        if (static_cast<QAbstractButton *>(w)->text().isEmpty())
            return 0;
        // Indicator, spacing and text, with no minimum of its own.
        return w->sizeHint().width();
    }
    if (auto *tool = qobject_cast<QToolButton *>(w)) {
        if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return 0;
        return tool->sizeHint().width();
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        const QString text = shownText(button->text());
        if (text.isEmpty())
            return 0;
        // The hint of a push button has a minimum width; what counts is the room its style leaves
        // for the label.
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        int need = textWidth(button->fontMetrics(), text);
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        return need + button->width() - contents.width();
    }
    return 0;
}

// How much of a widget's width its parents leave in view: a row squeezed below its minimum
// pushes widgets past the frame's edge, which clips them. Only across: the forms scroll down.
int widthInView(QWidget *w, QWidget *top)
{
    int left = 0;
    int right = w->width();
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const int x = w->mapTo(p, QPoint(0, 0)).x();
        left = qMax(left, -x);
        right = qMin(right, p->width() - x);
        if (p == top || p->isWindow())
            break;
    }
    return qMax(0, right - left);
}

// The longest text a number box can show: its bounds with prefix and suffix.
QString widestValue(QAbstractSpinBox *box)
{
    QStringList values;
    if (auto *spin = qobject_cast<QSpinBox *>(box))
        values << spin->prefix() + QString::number(spin->minimum()) + spin->suffix()
               << spin->prefix() + QString::number(spin->maximum()) + spin->suffix();
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(box))
        values << spin->prefix() + QString::number(spin->minimum(), 'f', spin->decimals()) + spin->suffix()
               << spin->prefix() + QString::number(spin->maximum(), 'f', spin->decimals()) + spin->suffix();
    QString widest;
    for (const QString &text : qAsConst(values)) {
        if (box->fontMetrics().horizontalAdvance(text) > box->fontMetrics().horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// Cut texts under a widget: the shown ones at their width, the hidden ones at the most their
// form lets them have.
QStringList cutTexts(QWidget *top, const QString &form, const QList<QWidget *> &skip = {})
{
    QStringList cut;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        if (std::any_of(skip.begin(), skip.end(), [w](QWidget *s) { return s == w || s->isAncestorOf(w); }))
            continue;
        w->ensurePolished();
        const bool shown = w->isVisibleTo(top) || w == top;
        const int need = widthNeeded(w);
        if (need > 0) {
            const int room = shown ? widthInView(w, top) : w->maximumWidth();
            if (need > room) {
                const QString text = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                               : static_cast<QAbstractButton *>(w)->text();
                cut << QStringLiteral("%1: %2 %3 \"%4\" needs %5 px, has %6%7")
                           .arg(form, QLatin1String(w->metaObject()->className()), w->objectName(), text)
                           .arg(need)
                           .arg(room)
                           .arg(shown ? QString() : QStringLiteral(" (hidden)"));
            }
        }
        // Fields stay whole in view too, and a number box shows its widest value.
        if (shown && w != top && widthInView(w, top) < w->width())
            cut << QStringLiteral("%1: %2 %3 shows %4 of its %5 px")
                       .arg(form, QLatin1String(w->metaObject()->className()), w->objectName())
                       .arg(widthInView(w, top))
                       .arg(w->width());
        auto *box = qobject_cast<QAbstractSpinBox *>(w);
        auto *edit = box ? box->findChild<QLineEdit *>() : nullptr;
        if (shown && edit) {
            const QString widest = widestValue(box);
            const int width = edit->fontMetrics().horizontalAdvance(widest);
            const int room = qMin(widthInView(edit, top), edit->contentsRect().width());
            if (width > room)
                cut << QStringLiteral("%1: %2 %3 \"%4\" needs %5 px, has %6")
                           .arg(form, QLatin1String(w->metaObject()->className()), w->objectName(), widest)
                           .arg(width)
                           .arg(room);
        }
        // A wrapping label may break lines, but not lose them, nor cut its longest word.
        auto *label = qobject_cast<QLabel *>(w);
        if (shown && label && label->wordWrap() && !label->text().isEmpty()
            && label->minimumSizeHint().width() > label->width())
            cut << QStringLiteral("%1: QLabel %2 \"%3\" needs %4 px for its longest word, has %5")
                       .arg(form, w->objectName(), label->text())
                       .arg(label->minimumSizeHint().width())
                       .arg(label->width());
        if (shown && label && label->wordWrap() && !label->text().isEmpty()
            && label->heightForWidth(label->width()) > label->height())
            cut << QStringLiteral("%1: QLabel %2 \"%3\" needs %4 px of height, has %5")
                       .arg(form, w->objectName(), label->text())
                       .arg(label->heightForWidth(label->width()))
                       .arg(label->height());
    }
    return cut;
}

void layOut()
{
    // A layout request can post another one further up.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Shows a form as the program shows it and returns what it cuts under scope, in every state its
// choice boxes and radio buttons give: texts and rows change with them.
QStringList check(QWidget *form, QWidget *scope, const QString &name, const QList<QWidget *> &skip = {})
{
    form->show();
    // The module sections open, so the frames in them get their width.
    for (QToolBoxWidget *box : scope->findChildren<QToolBoxWidget *>())
        box->expand();
    layOut();
    QStringList cut = cutTexts(scope, name, skip);
    auto inScope = [&](QWidget *w) {
        return w->isVisibleTo(scope)
            && std::none_of(skip.begin(), skip.end(), [w](QWidget *s) { return s->isAncestorOf(w); });
    };
    for (QComboBox *combo : scope->findChildren<QComboBox *>()) {
        // Font and printer lists hold names, not texts of the program.
        if (!inScope(combo) || qobject_cast<QFontComboBox *>(combo) || combo->count() > 12)
            continue;
        const int was = combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            layOut();
            cut << cutTexts(scope, name, skip);
        }
        combo->setCurrentIndex(was);
    }
    for (QRadioButton *radio : scope->findChildren<QRadioButton *>()) {
        if (!inScope(radio))
            continue;
        radio->click();
        layOut();
        cut << cutTexts(scope, name, skip);
    }
    layOut();
    cut.removeDuplicates();
    return cut;
}

QStringList check(QWidget *form, const QString &name) { return check(form, form, name); }

} // namespace

class tst_Forms : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void exportLabelColumn_data();
    void exportLabelColumn();
    void tablesKeepBothEnds();
    void scaleBoxesShowNoArrows_data();
    void scaleBoxesShowNoArrows();

private:
    QTemporaryDir m_dir;
    QString m_still;
    QString m_gif;
    QString m_large;
};

void tst_Forms::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // As the program starts.
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    loadStyleSheet();
    IQConvertSettings::registerMetaTypes();

    m_still = m_dir.filePath(QStringLiteral("still.png"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(m_still));
    m_large = m_dir.filePath(QStringLiteral("large.jpg"));
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::darkGray);
    QVERIFY(large.save(m_large, nullptr, 50));
    m_gif = m_dir.filePath(QStringLiteral("anim.gif"));
    IQGifSkiSavingHelper gif;
    QVERIFY(gif.open(64, 48, m_gif, 90));
    QVERIFY(gif.addFrame(image, 100));
    QVERIFY(gif.addFrame(image, 100));
    QVERIFY(gif.finish());
}

void tst_Forms::textsFit_data()
{
    QTest::addColumn<int>("language");
    for (QLocale::Language language : kLanguages)
        QTest::newRow(qPrintable(translatorSuffixes(language).interface.mid(1))) << int(language);
}

void tst_Forms::textsFit()
{
    QFETCH(int, language);
    const IQTranslatorSuffixes suffixes = translatorSuffixes(language);
    QTranslator interface, update, qt;
    QVERIFY(interface.load(QStringLiteral(":/qm/language") + suffixes.interface));
    QVERIFY(update.load(QStringLiteral(":/update/update") + suffixes.update));
    QCoreApplication::installTranslator(&interface);
    QCoreApplication::installTranslator(&update);
    if (qt.load(QStringLiteral(":/qt/qtbase") + suffixes.qt))
        QCoreApplication::installTranslator(&qt);
    auto uninstall = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&update);
        QCoreApplication::removeTranslator(&interface);
    });

    QStringList cut;
    {
        // The pages at the window's smallest size, one shown at a time.
        MainWindow window;
        window.resize(window.minimumSize());
        const QList<QWidget *> pages{window.startFrame(), window.browserFrame(), window.editingFrame()};
        for (QWidget *page : pages) {
            for (QWidget *other : pages)
                other->setVisible(other == page);
            cut << check(&window, page, QLatin1String(page->metaObject()->className()));
        }
        // The title bar.
        cut << check(&window, &window, QStringLiteral("MainWindow"), pages);
    }
    IQConvertSettings settings;
    {
        IQOutputOptions options;
        IQBatchDialog dialog(&settings, &options);
        dialog.setFiles({m_still, m_large});
        cut << check(&dialog, QStringLiteral("IQBatchDialog"));
        // The size column shows its texts whole.
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 2);
            if (view->sizeHintForIndex(index).width() > view->columnWidth(2))
                cut << QStringLiteral("IQBatchDialog: size cell \"%1\" needs %2 px, has %3")
                           .arg(index.data().toString())
                           .arg(view->sizeHintForIndex(index).width())
                           .arg(view->columnWidth(2));
        }
        // The dialog opens wide enough to show every column.
        if (view->horizontalHeader()->length() > view->viewport()->width())
            cut << QStringLiteral("IQBatchDialog: columns need %1 px, the table shows %2")
                       .arg(view->horizontalHeader()->length())
                       .arg(view->viewport()->width());
    }
    {
        IQBatchRenameDialog dialog(&settings, nullptr);
        cut << check(&dialog, QStringLiteral("IQBatchRenameDialog"));
    }
    {
        IQImageFile file(m_still);
        IQExportOptions options;
        IQExportDialog dialog(&file, &options);
        cut << check(&dialog, QStringLiteral("IQExportDialog"));
    }
    const QImage image(m_still);
    {
        IQCropDialog dialog(image);
        cut << check(&dialog, QStringLiteral("IQCropDialog"));
    }
    for (int mode : {0, 1}) {
        IQIconComposerDialog dialog(image, mode);
        cut << check(&dialog, QStringLiteral("IQIconComposerDialog"));
    }
    {
        PrintDialog dialog{PrintSettings()};
        cut << check(&dialog, QStringLiteral("PrintDialog"));
    }
    {
        Downloader dialog;
        cut << check(&dialog, QStringLiteral("Downloader"));
    }
    {
        QWaitingDialog dialog;
        cut << check(&dialog, QStringLiteral("QWaitingDialog"));
    }
    {
        QColorWidget widget;
        cut << check(&widget, QStringLiteral("QColorWidget"));
    }
    {
        QPopupColorWidget widget;
        cut << check(&widget, QStringLiteral("QPopupColorWidget"));
    }
    for (const QString &line : qAsConst(cut))
        qWarning().noquote() << line;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(cut.size())));
}

void tst_Forms::exportLabelColumn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("format");
    QTest::newRow("still-jpg") << "still" << 0 << "JPG";
    QTest::newRow("still-tif") << "still" << 0 << "TIF";
    QTest::newRow("animation-gif") << "gif" << 2 << "GIF";
    QTest::newRow("animation-avifs") << "gif" << 2 << "AVIFS";
}

void tst_Forms::exportLabelColumn()
{
    // Every row label of the export dialog ends at one right edge, at least 100 px from its start.
    QFETCH(QString, file);
    QFETCH(int, mode);
    QFETCH(QString, format);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/qm/language_de")));
    QCoreApplication::installTranslator(&german);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    IQImageFile image(file == "gif" ? m_gif : m_still);
    IQExportOptions options;
    IQExportDialog dialog(&image, &options);
    dialog.show();
    dialog.findChild<QComboBox *>(QStringLiteral("optionComboBox"))->setCurrentIndex(mode);
    dialog.findChild<QComboBox *>(QStringLiteral("formatComboBox"))->setCurrentText(format);
    layOut();
    QSet<int> lefts, rights;
    int shown = 0;
    for (const char *name : {"outputLabel", "nameLabel", "optionLabel", "formatLabel", "compressionDescLabel",
                             "qualityDescLabel", "durationLabel"}) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        if (!label->isVisibleTo(&dialog))
            continue;
        ++shown;
        const QRect r(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        QVERIFY2(r.width() >= 100, name);
        QVERIFY2(label->alignment() & Qt::AlignRight, name);
        lefts << r.left();
        rights << r.right();
    }
    QVERIFY(shown >= 4);
    QCOMPARE(lefts.size(), 1);
    QCOMPARE(rights.size(), 1);
}

void tst_Forms::tablesKeepBothEnds()
{
    // Wrapping breaks "a -> b" at its spaces before any elision, which then hides the output name;
    // unwrapped, the middle goes and both names keep their ends.
    IQConvertSettings settings;
    IQOutputOptions options;
    IQBatchDialog batch(&settings, &options);
    IQBatchRenameDialog rename(&settings, nullptr);
    for (QDialog *dialog : {static_cast<QDialog *>(&batch), static_cast<QDialog *>(&rename)}) {
        auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(!view->wordWrap());
        QCOMPARE(view->textElideMode(), Qt::ElideMiddle);
    }
}

void tst_Forms::scaleBoxesShowNoArrows_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("box");
    QTest::newRow("text") << "IQTextFrame" << "textScaleSpinBox";
    QTest::newRow("image") << "IQImageStampFrame" << "scaleSpinBox";
}

void tst_Forms::scaleBoxesShowNoArrows()
{
    QFETCH(QString, frame);
    QFETCH(QString, box);
    IQConvertSettings settings;
    IQBatchOptionFrame panel;
    panel.setSettings(&settings);
    panel.show();
    for (QToolBoxWidget *section : panel.findChildren<QToolBoxWidget *>())
        section->expand();
    layOut();
    auto *spin = panel.findChild<QWidget *>(frame)->findChild<QSpinBox *>(box);
    QVERIFY(spin);
    QVERIFY(spin->isVisibleTo(&panel));
    // The text sits right-aligned inside the padding; the last columns inside the border show the
    // field alone. Arrows squeezed to nothing still leave their tips there.
    const QImage shot = spin->grab().toImage();
    const QColor field = shot.pixelColor(shot.width() / 2, 2);
    for (int x = shot.width() - 3; x < shot.width() - 1; ++x) {
        for (int y = 3; y < shot.height() - 3; ++y) {
            const QColor c = shot.pixelColor(x, y);
            QVERIFY2(qAbs(c.lightness() - field.lightness()) <= 8,
                     qPrintable(QStringLiteral("%1 at %2,%3 in a field of %4").arg(c.name()).arg(x).arg(y).arg(field.name())));
        }
    }
}

QTEST_MAIN(tst_Forms)
#include "tst_forms.moc"
