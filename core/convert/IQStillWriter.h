#pragma once
#include <QImage>
#include <QString>

class IQOutputOptions;
struct IQExportOptions;

// Writes one still picture in an output format with the qualities the user chose, for the batch
// and the export threads alike; every format goes through a temporary file moved into place.
struct IQStillWriter {
    IQStillWriter() = default;
    explicit IQStillWriter(const IQOutputOptions &options);
    explicit IQStillWriter(const IQExportOptions &options);

    // encode() and then writeBytes(): false for a null image, a format with no still writer (PDF)
    // or a failed write.
    bool write(const QImage &image, const QString &path) const;
    // What write() would put in a file with this suffix, encoded ahead of naming the file; PDF
    // is not encoded this way.
    bool encode(const QImage &image, const QString &suffix, QByteArray *bytes) const;
    // Why the last write() or encode() failed, as the user reads it; empty when not known. A null
    // image is taken for a conversion that got no memory.
    QString errorString() const { return m_error; }
    // Puts encoded bytes at path through a temporary file moved into place; *error gets the
    // system's words when the open, a write or the commit fails.
    static bool writeBytes(const QByteArray &bytes, const QString &path, QString *error = nullptr);

    int format = 0; // IQOutputFormat index
    int jpegQuality = 90;
    int gifQuality = 100;
    int webpQuality = 90;
    int avifQuality = 90;
    bool tiffCompressed = false;

private:
    mutable QString m_error;
    // The quality the image writer gets for the formats it writes; -1 leaves the writer's own
    // default (PNG).
    int quality() const;
};
