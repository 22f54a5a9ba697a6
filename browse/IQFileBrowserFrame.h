#pragma once
#include <QFrame>
#include <QStringList>

class IQThumbsViewer;

// Base of the browser page: translates between file paths and the entries of a thumbnail list.
// The list belongs to the subclass's form; the frame only points at it.
class IQFileBrowserFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IQFileBrowserFrame(QWidget *parent = nullptr);
    ~IQFileBrowserFrame() override;

    virtual bool isSupportedFile(const QString &path);
    virtual void removeSelected();
    // Lists the paths not listed yet (paths compared exactly); always true.
    virtual bool addFiles(const QStringList &files);
    virtual void initUi();

    void setListView(IQThumbsViewer *view);
    // Points the entries listed under oldPath (compared exactly) at newPath after an in-place rename.
    bool renameItem(const QString &oldPath, const QString &newPath);
    QStringList allFiles() const;
    QStringList selectedFiles() const;
    int itemCount() const;

protected:
    IQThumbsViewer *listView = nullptr;
};
