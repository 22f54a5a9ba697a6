#pragma once
// Peer tools (avifenc, avifdec, heif-enc, img2webp, convert) make fixtures and check results from
// outside our code; the read tests also share the PSNR of two pictures and hand the files they made
// to the fuzz targets as seeds. A tool that fails says why in the test log.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtDebug>

#include <cmath>

namespace tqtest {

// True when the program ran to a zero exit; output, when given, gets what it printed (standard
// output and error together).
inline bool runPeerTool(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForFinished(120000);
    const QString printed = QString::fromLocal8Bit(p.readAll());
    if (output)
        *output = printed;
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(QLatin1Char(' ')) << "failed:" << printed;
        return false;
    }
    return true;
}

// Over the four 8-bit channels; 100 for equal pictures, 0 for pictures of different sizes.
inline double psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 0.0;
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar *p = x.constScanLine(r);
        const uchar *q = y.constScanLine(r);
        for (int c = 0; c < x.width() * 4; ++c)
            sum += double(p[c] - q[c]) * (p[c] - q[c]);
    }
    const double mse = sum / (double(x.width()) * x.height() * 4);
    return mse == 0 ? 100.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// Copies the files into TQ_FUZZ_SEEDS/<target>/, where scripts/fuzz.sh starts from; nothing when
// the variable is not set.
inline void copyFuzzSeeds(const QString &target, const QStringList &files)
{
    const QByteArray root = qgetenv("TQ_FUZZ_SEEDS");
    if (root.isEmpty())
        return;
    QDir dir(QString::fromLocal8Bit(root) + QLatin1Char('/') + target);
    dir.mkpath(QStringLiteral("."));
    for (const QString &file : files)
        QFile::copy(file, dir.filePath(QFileInfo(file).fileName()));
}

// Writes bytes made in memory as the seed TQ_FUZZ_SEEDS/<target>/<name>; nothing when the variable
// is not set, or for more than 64 KiB, which would only slow the fuzzer down.
inline void saveFuzzSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    const QByteArray root = qgetenv("TQ_FUZZ_SEEDS");
    if (root.isEmpty() || bytes.size() > 64 * 1024)
        return;
    QDir dir(QString::fromLocal8Bit(root) + QLatin1Char('/') + target);
    dir.mkpath(QStringLiteral("."));
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace tqtest
