#pragma once
#include <QSize>
#include <QString>

// One row of the icon composer's size tables.
struct IQIconSizeEntry
{
    QSize size;
    QString label;
    // ICNS element type: four ASCII characters read big-endian ("ic04"); 0 for ICO rows.
    quint32 osType = 0;
    // Resolution stored in an ICNS element's image; 0 leaves an ICO image's own.
    int dpi = 0;
    bool checked = false;

    static constexpr quint32 fourCC(const char (&code)[5])
    {
        return (quint32(quint8(code[0])) << 24) | (quint32(quint8(code[1])) << 16)
            | (quint32(quint8(code[2])) << 8) | quint32(quint8(code[3]));
    }
};
