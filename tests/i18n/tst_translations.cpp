// Every translation fragment exists in all 16 languages, holds the same texts in each, and
// translates every one of them; every text the code passes to tr() is in the fragments.
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include "tests/common/FailOnWarnings.h"

namespace {

// Parses Qt .ts files into records and compares them as sets of context and source pairs.
// fragmentGroups finds the fragments on disk and strips the language suffix; the first test then
// rebuilds each expected path from that stem and these suffixes, so an absent language shows up as
// a missing file. The second test goes the other way: it lets lupdate extract the texts from the
// source folders and looks each one up in the fragments. Paths start at TQ_SOURCE_DIR, and the
// second test is skipped unless TQ_LUPDATE names the tool.
const QStringList kSuffixes = {"_ae", "_cn", "_da", "_de", "_du", "_en", "_fr", "_gr",
                               "_it", "_jp", "_no", "_pr", "_ru", "_sp", "_sw", "_tk"};

// One message element. The translations list has one entry per plural form, or a single entry for
// a plain text, which may be empty.
struct Message {
    QString context;
    QString source;
    QStringList translations;
    bool unfinished = false;
};

// Returns the messages read so far even when it fails. The error text is written only on failure,
// so callers pass an empty string and test whether it stayed empty.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message msg;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // The context name precedes its messages and stays in force until the next one. Name
            // elements inside a message are passed over so that they cannot replace it.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                // Starting from a fresh record keeps the translations of the previous message from
                // leaking into this one.
                msg = Message{context, {}, {}, false};
            } else if (name == QLatin1String("source") && inMessage) {
                msg.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                msg.unfinished = type == QLatin1String("unfinished") || type == QLatin1String("vanished")
                    || type == QLatin1String("obsolete");
                // Plural forms come as <numerusform> children.
                QString text;
                // Runs to the closing translation tag. The atEnd test also turns true on a parse
                // error, so a file cut off inside the element ends the loop instead of spinning.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        msg.translations << xml.readElementText();
                }
                // Without plural forms the collected text is the one translation, added even when
                // empty so that the emptiness check sees it. With plural forms, the white space
                // gathered between them is dropped.
                if (msg.translations.isEmpty())
                    msg.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            out << msg;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

QString sourceDir() { return qEnvironmentVariable("TQ_SOURCE_DIR"); }

// Fragment groups: <folder>/<base> without the language suffix.
QMap<QString, QStringList> fragmentGroups()
{
    QMap<QString, QStringList> groups;
    for (const QString &top : {QStringLiteral("resources/qm"), QStringLiteral("resources/update")}) {
        QDirIterator it(sourceDir() + '/' + top, {QStringLiteral("*.ts")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Drops ".ts", then at most one language suffix: "main_de.ts" becomes "main_de" and
            // then "main". A file without a known suffix keeps its whole stem as a group of its
            // own, and the completeness test fails on it for want of its "_ae" file.
            QString stem = path.chopped(3);
            for (const QString &s : kSuffixes) {
                if (stem.endsWith(s)) {
                    stem.chop(s.size());
                    break;
                }
            }
            groups[stem] << path;
        }
    }
    return groups;
}

using Key = QPair<QString, QString>;

// Merges the texts of all given files, so a text counts as known if one fragment holds it. Read
// errors are not reported here; the completeness test checks them.
QSet<Key> keysOf(const QStringList &files)
{
    QSet<Key> keys;
    for (const QString &f : files) {
        QString err;
        for (const Message &m : readTs(f, &err))
            keys.insert({m.context, m.source});
    }
    return keys;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void fragmentsAreCompleteInEveryLanguage()
    {
        const auto groups = fragmentGroups();
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            QSet<Key> reference;
            bool first = true;
            for (const QString &s : kSuffixes) {
                const QString path = it.key() + s + QStringLiteral(".ts");
                QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("missing ") + path));
                QString err;
                const auto msgs = readTs(path, &err);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QSet<Key> keys;
                for (const Message &m : msgs) {
                    keys.insert({m.context, m.source});
                    // One blank plural form is enough to fail the message, and white space alone
                    // counts as blank.
                    const bool empty = std::any_of(m.translations.cbegin(), m.translations.cend(),
                                                   [](const QString &t) { return t.trimmed().isEmpty(); });
                    QVERIFY2(!m.unfinished && !empty,
                             qPrintable(QStringLiteral("%1: %2 / \"%3\" is not translated")
                                            .arg(path, m.context, m.source)));
                }
                // The first suffix, "_ae", sets the reference. Comparing whole sets catches both a
                // text that is absent from a later language and one that is extra there.
                if (first) {
                    reference = keys;
                    first = false;
                } else {
                    QVERIFY2(keys == reference,
                             qPrintable(path + QStringLiteral(" holds other texts than its first language")));
                }
            }
        }
    }

    // lupdate finds every tr() text of the code; each must be in the fragments of its folder.
    void everyCodeTextIsTranslated()
    {
        const QString lupdate = qEnvironmentVariable("TQ_LUPDATE");
        if (lupdate.isEmpty())
            QSKIP("lupdate not known");
        const auto groups = fragmentGroups();
        QStringList interfaceFiles, updateFiles;
        // Splits the fragments by folder, so a text used in the update code must be in the update
        // fragments and is not excused by an interface fragment.
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            (it.key().contains(QStringLiteral("/resources/update/")) ? updateFiles : interfaceFiles) << it.value();

        const struct {
            QStringList dirs;
            QStringList files;
        } areas[] = {
            {{"app", "core", "viewer", "browse", "edit", "forms"}, interfaceFiles},
            {{"update"}, updateFiles},
        };
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        for (const auto &area : areas) {
            QStringList args;
            for (const QString &d : area.dirs) {
                // Only folders that exist are passed on, and an area left with none is skipped
                // rather than running lupdate without input.
                if (QFileInfo::exists(sourceDir() + '/' + d))
                    args << sourceDir() + '/' + d;
            }
            if (args.isEmpty())
                continue;
            // Named after the first folder of the area, so the two runs write app.ts and
            // update.ts. The temporary folder starts empty, so lupdate has no earlier messages to
            // merge in.
            const QString out = tmp.filePath(area.dirs.first() + QStringLiteral(".ts"));
            args << QStringLiteral("-silent") << QStringLiteral("-no-obsolete") << QStringLiteral("-locations")
                 << QStringLiteral("none") << QStringLiteral("-ts") << out;
            QProcess p;
            p.start(lupdate, args);
            // Waits up to two minutes. It is also false when the tool could not be started, so the
            // exit code below belongs to a process that ran.
            QVERIFY(p.waitForFinished(120000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
            QString err;
            const auto found = readTs(out, &err);
            QVERIFY2(err.isEmpty(), qPrintable(err));
            const QSet<Key> known = keysOf(area.files);
            // Checked in one direction only: fragments may hold texts that lupdate does not find
            // in the code.
            for (const Message &m : found) {
                QVERIFY2(known.contains({m.context, m.source}),
                         qPrintable(QStringLiteral("%1 / \"%2\" is in the code but in no translation file")
                                        .arg(m.context, m.source)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
