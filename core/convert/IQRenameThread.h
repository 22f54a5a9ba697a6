#pragma once
#include <QList>
#include <QMetaType>
#include <QRunnable>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class IQConvertSettings;

// The modes of a rename, as stored in an int: any value other than RenameInPlace copies.
enum RenameMode : int { RenameInPlace = 0, CopyToFolder = 1 };

// The outcome of one file of a batch rename.
struct RenameResult {
    QString source;           // the path as given
    QString target;           // the new path
    int mode = RenameInPlace; // the thread's mode
    bool success = false;     // the file now exists under the new path
};

Q_DECLARE_METATYPE(RenameResult)

// Gives files new names from the rename fields of a settings record, on a worker thread: in
// their own folder (RenameInPlace) or as copies in an output folder (any other mode). Every number
// follows the file's position in the list; no existing file is ever replaced.
class IQRenameThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    IQRenameThread(const QStringList &files, IQConvertSettings *settings, const QString &outputFolder, int mode);
    ~IQRenameThread() override;

    void run() override;

    // Registers RenameResult and "QList<RenameResult>" for queued connections.
    static void registerMetaTypes();

public slots:
    void stop();

signals:
    void renamesStarted(int count);
    void renaming(int index, QString file);
    void renameFinished(QList<RenameResult> resultList);

private:
    bool stopped() const { return m_stop.load(std::memory_order_relaxed); }
    RenameResult renameOne(const QString &source, int index) const;

    QStringList m_files;
    IQConvertSettings *m_settings = nullptr; // read only, not owned
    int m_mode = RenameInPlace;
    QString m_outputFolder;
    std::atomic<bool> m_stop{false};
};
