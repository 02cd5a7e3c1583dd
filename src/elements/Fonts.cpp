/*
 * Loads the fonts from the program's resources on first demand and looks fonts up by name. Apart
 * from iconFont(), the lookups do not trigger the loading, so registerEmbeddedFonts() has to run
 * before them.
 */
#include "elements/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace {

constexpr auto EmbeddedFontFolder = ":/qml/fonts";
constexpr auto IconFontFamily = "FontAwesome";

bool loadEmbeddedFonts()
{
    const QFileInfoList files = QDir(EmbeddedFontFolder).entryInfoList(QDir::Files, QDir::Name);
    // An empty folder counts as failure. A font that fails does not stop the rest from loading.
    bool allLoaded = !files.isEmpty();
    for (const QFileInfo& file : files) {
        if (QFontDatabase::addApplicationFont(file.filePath()) < 0)
            allLoaded = false;
    }
    return allLoaded;
}

} // namespace

bool registerEmbeddedFonts()
{
    // Runs once; a failure is remembered too and not tried again.
    static const bool loaded = loadEmbeddedFonts();
    return loaded;
}

QFont iconFont()
{
    registerEmbeddedFonts();
    return QFont(IconFontFamily);
}

bool isFontInstalled(const QFont& font)
{
    if (!QFontDatabase::families().contains(font.family()))
        return false;
    return font.styleName().isEmpty() || QFontDatabase::styles(font.family()).contains(font.styleName());
}

QFont fontFromName(const QString& name)
{
    // "Roboto-BoldItalic" gives the family "Roboto"; weight and slant are then searched for in the
    // whole name.
    const QString family = name.section('-', 0, 0);
    QFont font;
    if (family.isEmpty() || !font.fromString(family))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (name.contains("bold", Qt::CaseInsensitive))
        font.setWeight(QFont::Bold);
    if (name.contains("italic", Qt::CaseInsensitive))
        font.setItalic(true);
    return font;
}
