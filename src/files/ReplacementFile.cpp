#include "files/ReplacementFile.h"

#include <cerrno>
#include <cstring>

#include <locale.h>

namespace {

/// The system's own text for an error number, the same in every language.
QString systemErrorText(int code)
{
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", locale_t());
    return neutral ? QString::fromLatin1(strerror_l(code, neutral)) : QStringLiteral("error %1").arg(code);
}

} // namespace

ReplacementFile::ReplacementFile(const QString& path) : m_file(path)
{
    errno = 0;
    m_good = noteOutcome(m_file.open(QIODevice::WriteOnly));
}

bool ReplacementFile::write(QByteArrayView bytes)
{
    if (!m_good)
        return false;
    errno = 0;
    // Flushed too, because QSaveFile::commit overlooks a failure to write what is still in its buffer.
    m_good = noteOutcome(m_file.write(bytes.data(), bytes.size()) == bytes.size() && m_file.flush());
    return m_good;
}

bool ReplacementFile::commit()
{
    if (!m_good)
        return false;
    errno = 0;
    m_good = noteOutcome(m_file.commit());
    return m_good;
}

bool ReplacementFile::noteOutcome(bool good)
{
    // QSaveFile often has only "Unknown error" to say, while the call that failed left its reason in errno.
    if (!good)
        m_error = errno != 0 ? systemErrorText(errno) : m_file.errorString();
    return good;
}
