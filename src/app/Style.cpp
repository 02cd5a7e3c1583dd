#include "app/Style.h"

#include "app/BuildInfo.h"
#include "app/VelmoraApp.h"
#include "elements/Fonts.h"
#include "foundation/Log.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleHints>
#include <QToolTip>

namespace {

constexpr int InterfacePointSize = 10;

QPalette lightPalette()
{
    const QColor surface(0xf3, 0xf4, 0xf6);
    const QColor ink(0x1f, 0x24, 0x2b);
    const QColor faintInk(0x98, 0x9e, 0xa6);
    const QColor accent(0x2b, 0x6c, 0xb0);

    QPalette palette(surface, surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, faintInk);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf8, 0xfa));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::PlaceholderText, faintInk);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, faintInk);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

void loadUserFonts()
{
    QDirIterator files(VelmoraApp::fontsFolder(), {"*.ttf", "*.otf"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFontDatabase::addApplicationFont(path) < 0)
            kr::LogWarn("Could not load the font " + path.toStdString());
    }
}

} // namespace

void applyIdentityAndStyle()
{
    QApplication::setApplicationName("Velmora");
    QApplication::setOrganizationName("Brantle");
    QApplication::setApplicationVersion(BuildInfo::version());

    QApplication::setStyle("Fusion");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());
}

void loadFonts()
{
    loadUserFonts();
    if (registerEmbeddedFonts())
        QApplication::setFont(QFont("Roboto", InterfacePointSize));
}
