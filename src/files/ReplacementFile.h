#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

/// A file that is written beside its target and takes the target's place only on commit(). Without that, whatever
/// becomes of the process or the disk, the target stays as it was.
class ReplacementFile {
public:
    explicit ReplacementFile(const QString& path);

    bool isGood() const { return m_good; }
    /// Why the file could not be opened, written or committed, as the system told it ("No space left on device").
    QString errorString() const { return m_error; }

    bool write(QByteArrayView bytes);
    bool commit();

private:
    /// Keeps the reason for the failure of the call that `good` reports on; true when it succeeded.
    bool noteOutcome(bool good);

    QSaveFile m_file;
    bool m_good = false;
    QString m_error;
};
