#pragma once

#include <QString>

#include <optional>

namespace dalvino {

// What tells one file from another on the same machine, whatever names it
// goes by.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The file behind an open descriptor; nothing once no name leads to it any
// more (it was deleted while open), or when the system cannot tell.
std::optional<FileIdentity> IdentityOfOpenFile(int descriptor);

// The file that the path names now, through any symbolic links; nothing
// when there is none.
std::optional<FileIdentity> IdentityAtPath(const QString &path);

} // namespace dalvino
