#pragma once
#include "core/convert/IQConvertLimits.h"

#include <QSet>
#include <QString>

class IQConvertSettings;

// Output file names as pure rules; paths compare exactly. A name is taken by a directory entry of
// any kind: a file, a directory, a link (even a dangling one) or a special file. Only a regular
// file may be replaced, and only with overwrite on.

// name, shortened at its end (whole characters) so that name + tail fits
// IQConvertLimits::maxOutputNameBytes.
QString fitOutputName(const QString &name, const QString &tail);

// name with every "/" written as "_", and a leading "." as "_" unless the name begins with the
// file's own (hidden) name, ownName. Names built from the rename fields pass through it, so each
// stays a single name in its target folder, and a visible one: "." or ".." as a new name would
// otherwise hide the result ("._1.jpg").
QString singleFileName(QString name, const QString &ownName = QString());

// "%1%2%3_%4.%5" with prefix, name, suffix, number and extension, in one substitution.
QString renameFileName(const QString &name, const QString &prefix, const QString &suffix,
                       const QString &extension, int number);

// folder/fileName, or folder/base_n.suffix with the first n from 1 that does not exist yet.
QString uniqueFilePath(const QString &folder, const QString &fileName);

// The rename command's new name for the file at index: prefix, the new name (or the file's own
// complete base name), suffix, the number index + renameStart, and the file's suffix. The rename
// fields apply whether the rename module is on or not.
QString renamedFileName(const QString &path, int index, const IQConvertSettings &settings);

// The base of one batch result: the new name while renaming is on and gives one, else the file's
// own complete base name, which the result then keeps (keepName).
QString batchBaseName(const QString &path, const IQConvertSettings *settings, bool *keepName);

// The name of one batch result without extension: prefix, base and suffix (prefix and suffix only
// while renaming is on), then "_" and the counter unless the file keeps its own name.
QString batchOutputName(const QString &base, bool keepName, int counter, const IQConvertSettings *settings);

// folder/name.extension. A path in `written` (the paths this batch already produced, and the
// inputs it has still to read) is never returned, even with overwrite on; an existing file is
// passed over unless overwrite is on, anything else that stands there always. Passed over names
// are numbered folder/name_n.extension; the name is shortened where the number or the extension
// would not fit.
QString batchOutputPath(const QString &folder, const QString &name, const QString &extension, bool overwrite,
                        const QSet<QString> &written = {});

// folder/name_frame.extension for one frame (from 1) of a file written frame by frame, numbered
// folder/name_frame_n.extension under the same rules.
QString batchFrameOutputPath(const QString &folder, const QString &name, const QString &extension, int frame,
                             bool overwrite, const QSet<QString> &written = {});

// Whether a new file can be created in the folder, found by creating and removing a probe file
// there: permission bits mislead a process running as root and say nothing of a read-only mount.
bool folderAcceptsNewFiles(const QString &folder);
