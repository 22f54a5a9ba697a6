#pragma once
#include <QSaveFile>

// A QSaveFile that cannot commit a file with a byte missing. Qt 6.4's commit() succeeds after a
// failed buffered flush (a full disk), and the error of a flush that seek() triggers is lost, so
// every short write and failed flush is remembered here until commit. It also refuses to open a
// target that is a link or anything but a regular file: QSaveFile would write through a link.
class IQSaveFile : public QSaveFile
{
public:
    explicit IQSaveFile(const QString &name, QObject *parent = nullptr);
    ~IQSaveFile() override;

    bool open(OpenMode mode) override;
    bool seek(qint64 pos) override;

    // Moves the file into place only when every byte reached it; cancels otherwise.
    bool commitChecked();
    // The system's words for the first write or flush that failed (a full disk); empty when
    // none did or the system gave none.
    QString failureReason() const { return m_reason; }

    // True when nothing stands at path, or a regular file that is not a link.
    static bool isReplaceableTarget(const QString &path);

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    void fail();

    bool m_failed = false;
    QString m_reason;
};
