#pragma once

#include <QByteArrayView>
#include <QSaveFile>

/// A file that is written beside its target and takes the target's place only on commit(). Without that, whatever
/// becomes of the process or the disk, the target stays as it was.
class ReplacementFile {
public:
    explicit ReplacementFile(const QString& path) : m_file(path) { m_good = m_file.open(QIODevice::WriteOnly); }

    bool isGood() const { return m_good; }
    QString errorString() const { return m_file.errorString(); }

    /// Flushes too, because QSaveFile::commit overlooks a failure to write what is still in its buffer.
    bool write(QByteArrayView bytes)
    {
        m_good = m_good && m_file.write(bytes.data(), bytes.size()) == bytes.size() && m_file.flush();
        return m_good;
    }

    bool commit() { return m_good && m_file.commit(); }

private:
    QSaveFile m_file;
    bool m_good = false;
};
