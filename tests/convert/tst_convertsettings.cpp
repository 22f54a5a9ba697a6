/*
 * Checks that an IQConvertSettings record starts with the expected defaults, turns rotation codes
 * into degrees, and comes back unchanged from a QDataStream, a QVariant and a queued signal.
 * changedRecord() fills the fields that compareStored() compares, so the two helpers go together:
 * a field added to one belongs in the other. The stream tests write a record into a byte array,
 * read it into a second record and compare, while others cut the blob short, append bytes or
 * inspect its first bytes. The resize fields and the stamp image are not part of the stream, and
 * one test pins that reading leaves them alone.
 */
#include <QBuffer>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include "core/model/IQConvertSettings.h"
#include "tests/common/FailOnWarnings.h"

// Helper carrying a record across a queued, string-based connection.
class SettingsEmitter : public QObject
{
    Q_OBJECT
signals:
    // The parameter type is spelled just as in the SIGNAL() string of metaType(): string-based
    // connections match the normalised signature text, so an alias here would make the connect
    // fail at run time.
    void settingSelected(IQConvertSettings settings);
    // The namespace belongs in the signature, since moc records the type name as written and the
    // queued call looks the type up under that name.
    void settingsChanged(ConvertModule::ModuleType type);
};

// Keeps the last value delivered for either signal. The module field starts at 0, which lets a
// test wait for a non-zero code as the sign that the event loop has delivered the call.
class SettingsReceiver : public QObject
{
    Q_OBJECT
public:
    IQConvertSettings got;
    int module = 0;
public slots:
    void onSettingSelected(IQConvertSettings s) { got = s; }
    void onSettingsChanged(ConvertModule::ModuleType type) { module = type; }
};

// Sets the fields that go through the stream and leaves the resize group and the stamp image at
// their defaults. The mix of negative numbers, non-ASCII text, a line break, partly transparent
// colours and an underlined font covers values that a narrower encoding would lose.
static IQConvertSettings changedRecord()
{
    IQConvertSettings s;
    s.renameEnabled = false;
    s.renamePrefix = QStringLiteral("pre-");
    s.renameSuffix = QStringLiteral("-suf");
    s.renameNewName = QStringLiteral("Trip \u00e9t\u00e9");
    s.renameStart = -7;
    s.rotateEnabled = false;
    s.rotation = Rotation::Half;
    s.flipHorizontal = true;
    s.flipVertical = true;
    s.borderEnabled = false;
    s.borderWidth = 12;
    s.borderColor = QColor(10, 20, 30, 40);
    s.borderFlag1 = true;
    s.borderFlag2 = true;
    s.textEnabled = false;
    s.text = QStringLiteral("line one\nline two");
    s.textFont = QFont(QStringLiteral("Serif"), 17);
    s.textFont.setUnderline(true);
    s.textColor = QColor(200, 100, 50, 128);
    s.textPixelSize = 44;
    s.textStyle = TextStyle::Italic;
    s.textSizeMode = TextSizeMode::Fixed;
    s.textScale = 0.37;
    s.textAngle = -45;
    s.textPosition = Position::Custom;
    s.textX = 11;
    s.textY = 22;
    s.stampEnabled = false;
    s.stampOpacity = 128;
    s.stampScaleMode = StampScaleMode::OwnSize;
    s.stampScalePercent = 33;
    s.stampSelfPercent = 66;
    s.stampAngle = 90;
    s.stampPosition = Position::BottomCenter;
    s.stampX = 5;
    s.stampY = 6;
    return s;
}

// A failing QCOMPARE returns from this helper and not from the test that called it. The test is
// recorded as failed, but its statements after the call still run.
static void compareStored(const IQConvertSettings &a, const IQConvertSettings &b)
{
    QCOMPARE(a.renameEnabled, b.renameEnabled);
    QCOMPARE(a.renamePrefix, b.renamePrefix);
    QCOMPARE(a.renameSuffix, b.renameSuffix);
    QCOMPARE(a.renameNewName, b.renameNewName);
    QCOMPARE(a.renameStart, b.renameStart);
    QCOMPARE(a.rotateEnabled, b.rotateEnabled);
    QCOMPARE(a.rotation, b.rotation);
    QCOMPARE(a.flipHorizontal, b.flipHorizontal);
    QCOMPARE(a.flipVertical, b.flipVertical);
    QCOMPARE(a.borderEnabled, b.borderEnabled);
    QCOMPARE(a.borderWidth, b.borderWidth);
    QCOMPARE(a.borderColor, b.borderColor);
    QCOMPARE(a.borderFlag1, b.borderFlag1);
    QCOMPARE(a.borderFlag2, b.borderFlag2);
    QCOMPARE(a.textEnabled, b.textEnabled);
    QCOMPARE(a.text, b.text);
    QCOMPARE(a.textFont, b.textFont);
    QCOMPARE(a.textColor, b.textColor);
    QCOMPARE(a.textPixelSize, b.textPixelSize);
    QCOMPARE(a.textStyle, b.textStyle);
    QCOMPARE(a.textSizeMode, b.textSizeMode);
    QCOMPARE(a.textScale, b.textScale);
    QCOMPARE(a.textAngle, b.textAngle);
    QCOMPARE(a.textPosition, b.textPosition);
    QCOMPARE(a.textX, b.textX);
    QCOMPARE(a.textY, b.textY);
    QCOMPARE(a.stampEnabled, b.stampEnabled);
    QCOMPARE(a.stampOpacity, b.stampOpacity);
    QCOMPARE(a.stampScaleMode, b.stampScaleMode);
    QCOMPARE(a.stampScalePercent, b.stampScalePercent);
    QCOMPARE(a.stampSelfPercent, b.stampSelfPercent);
    QCOMPARE(a.stampAngle, b.stampAngle);
    QCOMPARE(a.stampPosition, b.stampPosition);
    QCOMPARE(a.stampX, b.stampX);
    QCOMPARE(a.stampY, b.stampY);
}

class TstConvertSettings : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again for each data row, so the setup does
    // not depend on which test ran before.
    void init() { failOnUnexpectedWarnings(); }
    void defaults();
    void rotationAngle_data();
    void rotationAngle();
    void roundTrip();
    void readKeepsResizeAndStampImage();
    void shortBlob();
    void streamLayout();
    void metaType();
};

void TstConvertSettings::defaults()
{
    const IQConvertSettings s;
    QVERIFY(s.resizeEnabled && s.renameEnabled && s.rotateEnabled && s.borderEnabled && s.textEnabled
            && s.stampEnabled);
    // The record keeps its codes as integers, so the enum value is cast to give QCOMPARE two
    // operands of one type.
    QCOMPARE(s.resizeMode, int(ResizeMode::ByWidth));
    QCOMPARE(s.resizePercentage, 100);
    QCOMPARE(s.resizeDpi, 96);
    QCOMPARE(s.renameStart, 1);
    QCOMPARE(s.borderColor, QColor(Qt::black));
    QCOMPARE(s.textColor.alpha(), 255);
    QCOMPARE(s.textPixelSize, 28);
    QCOMPARE(s.textScale, 0.1);
    QCOMPARE(s.textPosition, int(Position::BottomRight));
    QCOMPARE(s.textFont, QFont());
    QVERIFY(s.stampImage.isNull());
    QCOMPARE(s.stampOpacity, 255);
    QCOMPARE(s.stampScalePercent, 10);
    QCOMPARE(s.stampSelfPercent, 50);
    QCOMPARE(s.stampPosition, int(Position::TopLeft));
    // Two calls have to yield the same instance; a fresh record per call would lose what another
    // caller had set.
    QVERIFY(IQConvertSettings::instance() == IQConvertSettings::instance());
}

void TstConvertSettings::rotationAngle_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("angle");
    // Angles are clockwise and not negative, so a left turn is 270 rather than -90.
    QTest::newRow("none") << int(Rotation::None) << 0.0;
    QTest::newRow("left") << int(Rotation::Left) << 270.0;
    QTest::newRow("right") << int(Rotation::Right) << 90.0;
    QTest::newRow("half") << int(Rotation::Half) << 180.0;
    // Codes outside the named rotations, on either side, give 0 degrees, so a stored value that is
    // not known means no turn instead of an error.
    QTest::newRow("out-of-range") << 4 << 0.0;
    QTest::newRow("negative") << -1 << 0.0;
}

void TstConvertSettings::rotationAngle()
{
    QFETCH(int, code);
    QFETCH(double, angle);
    IQConvertSettings s;
    s.rotation = code;
    QCOMPARE(s.rotationAngle(), angle);
}

void TstConvertSettings::roundTrip()
{
    const IQConvertSettings written = changedRecord();
    QByteArray blob;
    {
        QDataStream out(&blob, QIODevice::WriteOnly);
        out << written;
    }
    IQConvertSettings read;
    QDataStream in(blob);
    in >> read;
    // Status and position are checked together: a field that is read but not written runs past the
    // end, and one that is written but not read leaves bytes over. Either way the two operators
    // would have drifted apart.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    compareStored(read, written);
}

void TstConvertSettings::readKeepsResizeAndStampImage()
{
    IQConvertSettings written = changedRecord();
    // These values differ from those given to the target below. If the stream carried them, the
    // target's width would turn from 640 into 1 and its 3 x 5 stamp into a 4 x 4 one.
    written.resizeMode = ResizeMode::Free;
    written.resizeWidth = 1;
    written.stampImage = QImage(4, 4, QImage::Format_ARGB32);
    QByteArray blob;
    {
        QDataStream out(&blob, QIODevice::WriteOnly);
        out << written;
    }
    IQConvertSettings target;
    target.resizeEnabled = false;
    target.resizeMode = ResizeMode::ByPercentage;
    target.resizeWidth = 640;
    target.resizeHeight = 480;
    target.resizePercentage = 50;
    target.resizeDpi = 300;
    target.enlargeSmall = true;
    QImage stamp(3, 5, QImage::Format_RGB32);
    stamp.fill(Qt::red);
    target.stampImage = stamp;
    QDataStream in(blob);
    in >> target;
    QCOMPARE(target.resizeEnabled, false);
    QCOMPARE(target.resizeMode, int(ResizeMode::ByPercentage));
    QCOMPARE(target.resizeWidth, 640);
    QCOMPARE(target.resizeHeight, 480);
    QCOMPARE(target.resizePercentage, 50);
    QCOMPARE(target.resizeDpi, 300);
    QCOMPARE(target.enlargeSmall, true);
    QCOMPARE(target.stampImage, stamp);
    compareStored(target, written);
}

void TstConvertSettings::shortBlob()
{
    IQConvertSettings written = changedRecord();
    // Both values are non-zero, so the false and 0 expected after the cut read cannot have come
    // from the written record. Nor can they be defaults, which are true and 255: QDataStream sets
    // a value to zero when it runs out of data.
    written.stampEnabled = true;
    written.stampOpacity = 99;
    QByteArray full;
    {
        QDataStream out(&full, QIODevice::WriteOnly);
        out << written;
    }
    // The image-stamp block is the last 1 + 8 * 4 bytes of the blob.
    const QByteArray cut = full.left(full.size() - 33);
    IQConvertSettings read;
    QDataStream in(cut);
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(read.text, written.text);
    QCOMPARE(read.textY, written.textY);
    QCOMPARE(read.stampEnabled, false);
    QCOMPARE(read.stampOpacity, 0);
    QCOMPARE(read.stampSelfPercent, 0);
    QCOMPARE(read.stampY, 0);

    // Trailing bytes are ignored.
    QByteArray longer = full + QByteArray("junk");
    IQConvertSettings again;
    QDataStream in2(longer);
    // The reader stops after the last field it knows, so the four extra bytes stay unread and the
    // status remains Ok.
    in2 >> again;
    QCOMPARE(in2.status(), QDataStream::Ok);
    compareStored(again, written);
}

void TstConvertSettings::streamLayout()
{
    // Big-endian, no header: the blob opens with renameEnabled's byte and the prefix's length.
    IQConvertSettings s;
    s.renameEnabled = true;
    s.renamePrefix = QStringLiteral("ab");
    QByteArray blob;
    {
        QDataStream out(&blob, QIODevice::WriteOnly);
        out << s;
    }
    // Nine bytes: 01 for the flag, 00000004 for the length in bytes (two UTF-16 units), then 0061
    // 0062. The literal is split because "\x00a" would be read as the single escape 0x0a, and its
    // length is given because it holds zero bytes.
    QCOMPARE(blob.left(9), QByteArray::fromHex("0100000004") + QByteArray("\x00" "a" "\x00" "b", 4));
    QDataStream probe(blob);
    bool flag;
    QString prefix, suffix, name;
    qint32 start;
    // Reading by hand fixes the order flag, prefix, suffix, new name, start. The start is a signed
    // 32-bit number, and the default of 1 shows that the fields before it had the expected widths.
    probe >> flag >> prefix >> suffix >> name >> start;
    QCOMPARE(start, 1);
}

void TstConvertSettings::metaType()
{
    // Registration comes first: the lookups by name below, and the queued string-based connections
    // further down, find a type only under a registered name.
    IQConvertSettings::registerMetaTypes();
    QVERIFY(QMetaType::fromName("IQConvertSettings").isValid());
    QVERIFY(QMetaType::fromName("ConvertModule::ModuleType").isValid());

    const IQConvertSettings s = changedRecord();
    const QVariant v = QVariant::fromValue(s);
    QByteArray blob;
    {
        QDataStream out(&blob, QIODevice::WriteOnly);
        // A QVariant holding a custom type writes the type's name and then the value through its
        // stream operator, so reading it back needs both the name and the operators to be known.
        out << v;
    }
    QVariant back;
    QDataStream in(blob);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.metaType(), QMetaType::fromType<IQConvertSettings>());
    compareStored(back.value<IQConvertSettings>(), s);

    SettingsEmitter emitter;
    SettingsReceiver receiver;
    // For a queued connection Qt resolves the argument types by name while connecting, because it
    // has to copy them into an event. A type that is not registered makes connect() fail here.
    QVERIFY(connect(&emitter, SIGNAL(settingSelected(IQConvertSettings)), &receiver,
                    SLOT(onSettingSelected(IQConvertSettings)), Qt::QueuedConnection));
    QVERIFY(connect(&emitter, SIGNAL(settingsChanged(ConvertModule::ModuleType)), &receiver,
                    SLOT(onSettingsChanged(ConvertModule::ModuleType)), Qt::QueuedConnection));
    emit emitter.settingSelected(s);
    emit emitter.settingsChanged(ConvertModule::ImageStamp);
    // Nothing is delivered until the event loop runs, which QTRY_COMPARE does while it waits.
    // Events for one receiver arrive in the order they were posted, so once the module code is
    // there the settings are too.
    QTRY_COMPARE(receiver.module, 256);
    compareStored(receiver.got, s);
}

QTEST_MAIN(TstConvertSettings)
#include "tst_convertsettings.moc"
