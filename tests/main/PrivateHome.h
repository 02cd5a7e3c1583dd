#pragma once

#include <QTemporaryDir>

/// Points the per-user folders at a temporary one, so that a test never touches real settings.
class PrivateHome {
public:
    PrivateHome()
    {
        qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", folder.filePath("data").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    }

private:
    QTemporaryDir folder;
};
