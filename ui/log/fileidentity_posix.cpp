/*
 * Takes a file's device and inode numbers through an open descriptor or through a path, so that
 * comparing the two shows whether the path still leads to the open file.
 */
#include "ui/log/fileidentity.h"

#include <QFile>

#include <sys/stat.h>

namespace dalvino {

namespace {

FileIdentity IdentityOf(const struct stat &status)
{
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

} // namespace

std::optional<FileIdentity> IdentityOfOpenFile(int descriptor)
{
    struct stat status {};
    // A renamed file still has a link and keeps its identity; a count of zero means its last name
    // is gone.
    if (::fstat(descriptor, &status) != 0 || status.st_nlink == 0)
        return std::nullopt;
    return IdentityOf(status);
}

std::optional<FileIdentity> IdentityAtPath(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return IdentityOf(status);
}

} // namespace dalvino
