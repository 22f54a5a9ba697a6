#pragma once
#include <QRegularExpression>
#include <QTest>

// Called from a suite's init(): any warning the test did not announce with QTest::ignoreMessage
// fails it, so a warning in a test log always means something. The offscreen platform's notes
// about what it cannot do ("This plugin does not support raise()") are no fault of ours.
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
}
