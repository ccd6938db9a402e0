#pragma once

#include <QByteArray>

// An access or default ACL, as the kernel keeps it in system.posix_acl_*, that gives user 4242
// read rights: header, then owner, named user, group, mask, other.
inline QByteArray aclGivingUser4242()
{
    const unsigned char acl[] = { 2, 0, 0, 0, //
        1, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF, //
        2, 0, 4, 0, 0x92, 0x10, 0, 0, //
        4, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF, //
        0x10, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF, //
        0x20, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF };
    return QByteArray(reinterpret_cast<const char*>(acl), sizeof acl);
}
