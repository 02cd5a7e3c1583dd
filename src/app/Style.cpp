/*
 * Gives the application its name, its look and its fonts. applyIdentityAndStyle() sets the
 * identity, then a style based on Fusion, then a fixed light palette; loadFonts() registers the
 * user's fonts before the embedded ones and sets the interface font. Both work on the whole
 * application. Message box icons are drawn when asked for, in the application font of that moment.
 */
#include "app/Style.h"

#include "app/BuildInfo.h"
#include "app/VelmoraApp.h"
#include "elements/Fonts.h"
#include "foundation/Log.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleHints>
#include <QToolTip>

namespace {

constexpr int InterfacePointSize = 10;
constexpr QColor Accent(0x2b, 0x6c, 0xb0);
constexpr QColor Amber(0xdd, 0x8a, 0x0b);
constexpr QColor Red(0xc5, 0x30, 0x30);

/// Fusion, without its pictures on buttons and with flat ones in message boxes.
class VelmoraStyle : public QProxyStyle {
public:
    VelmoraStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, details);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return badge("i", Accent);
        case SP_MessageBoxQuestion:
            return badge("?", Accent);
        case SP_MessageBoxWarning:
            return badge("!", Amber);
        case SP_MessageBoxCritical:
            // The sign is the same as for a warning; only the colour tells them apart.
            return badge("!", Red);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    static QIcon badge(const QString& sign, const QColor& color)
    {
        // Drawn large, because an icon scales its pixmap down but not up.
        constexpr int Size = 128;
        QPixmap picture(Size, Size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The margin is 128 / 16 = 8 pixels on each side, which leaves a circle 112 pixels across.
        painter.drawEllipse(picture.rect().adjusted(Size / 16, Size / 16, -Size / 16, -Size / 16));

        QFont font = QApplication::font();
        font.setBold(true);
        // 128 * 5 / 8 = 80. A size in pixels keeps the sign in proportion to the circle whatever
        // the screen's resolution.
        font.setPixelSize(Size * 5 / 8);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(picture.rect(), Qt::AlignCenter, sign);
        // Ended by hand, as the returned icon is built from the pixmap before the painter's
        // destructor would run.
        painter.end();
        return picture;
    }
};

QPalette lightPalette()
{
    const QColor surface(0xf3, 0xf4, 0xf6);
    const QColor ink(0x1f, 0x24, 0x2b);
    const QColor faintInk(0x98, 0x9e, 0xa6);

    // Qt derives the other roles from these two colours; those that need a colour of their own are
    // replaced below.
    QPalette palette(surface, surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, ink);
        // This has to follow the line above, which sets the role for all groups, the disabled one
        // included. Base and Highlight keep to the same order.
        palette.setColor(QPalette::Disabled, role, faintInk);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf8, 0xfa));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::PlaceholderText, faintInk);
    palette.setColor(QPalette::Highlight, Accent);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, faintInk);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Accent);
    return palette;
}

void loadUserFonts()
{
    QDirIterator files(VelmoraApp::fontsFolder(), {"*.ttf", "*.otf"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // A font that cannot be loaded is only logged, and the rest still get their turn.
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
    QApplication::setDesktopFileName("velmora");
    QApplication::setWindowIcon(QIcon(":/desktop/velmora.svg"));

    // The application takes ownership of the style.
    QApplication::setStyle(new VelmoraStyle);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The scheme can be set only from Qt 6.8 on; with older versions the palette alone makes the
    // interface light.
    QApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    QApplication::setPalette(lightPalette());
    // Tooltips have a palette of their own.
    QToolTip::setPalette(lightPalette());
}

// The application object must exist by now, since Qt's font database cannot take fonts without it.
void loadFonts()
{
    loadUserFonts();
    // Without the embedded fonts the application keeps the font it had, rather than asking for a
    // family that may be absent.
    if (registerEmbeddedFonts())
        QApplication::setFont(QFont("Roboto", InterfacePointSize));
}
