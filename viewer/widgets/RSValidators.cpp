/*
 * Validators that check both the form and the range of typed numbers. The integer one rewrites
 * rejected text to the bottom value, while the double one leaves the text alone and lets an entry
 * be started or cleared.
 */
#include "viewer/widgets/RSValidators.h"

#include "viewer/widgets/Truncate.h"

RSIntValidator::RSIntValidator(double bottom, double top, QObject *parent)
    : QIntValidator(tq::truncToInt(bottom), tq::truncToInt(top), parent)
{
}

QValidator::State RSIntValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    bool ok = false;
    int n = input.toInt(&ok, 10);
    // Empty text thus counts as 0: accepted for 0 to 10, but replaced by "1" for 1 to 10.
    if (!ok)
        n = 0;
    if (bottom() <= n && n <= top())
        return Acceptable;
    input = QString::number(bottom());
    return Invalid;
}

void RSIntValidator::fixup(QString &input) const
{
    input = QStringLiteral("%1").arg(bottom());
}

RSDoubleValidator::RSDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State RSDoubleValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    if (input.isEmpty())
        return Intermediate;
    if (input == QLatin1String("-"))
        return Intermediate;
    const QLocale loc = locale();
    const QString point = loc.decimalPoint();
    const int at = input.indexOf(point);
    // With two decimals, "1.234" has 5 - (1 + 1) = 3 digits after the point and is refused.
    if (at >= 0 && input.size() - (at + point.size()) > decimals())
        return Invalid;
    bool ok = false;
    const double x = loc.toDouble(input, &ok);
    if (ok && bottom() <= x && x <= top())
        return Acceptable;
    return Invalid;
}
