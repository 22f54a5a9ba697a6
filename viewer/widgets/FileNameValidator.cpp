/*
 * The validator matches the whole input, and an empty name passes too.
 */
#include "viewer/widgets/FileNameValidator.h"

#include <QRegularExpressionValidator>

QValidator *newFileNameValidator(QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|]*")), parent);
}
