#pragma once

// The fonts built into the program, and finding the fonts that texts name. All of it needs a QGuiApplication.

#include <QFont>
#include <QString>

/// Makes the embedded Roboto family and the icon font available. False when one of them could not be loaded.
/// Further calls only repeat the answer.
bool registerEmbeddedFonts();

/// The embedded icon font, at the default size.
QFont iconFont();

/// Whether the font's family, and its style name if it has one, are installed. Case matters.
bool isFontInstalled(const QFont& font);

/// Reads a name such as "Roboto-BoldItalic", which is all that older files hold of a text's font.
/// Gives the general system font when the name cannot be read.
QFont fontFromName(const QString& name);
