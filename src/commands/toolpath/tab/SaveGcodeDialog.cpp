/*
 * Offers three save locations as radio buttons and leaves the accepted one in `location`. The
 * constructor ticks the button that matches lastLocation, and accept writes the new choice back
 * there, so a cancelled dialog changes nothing for the next one.
 */
#include "commands/toolpath/tab/SaveGcodeDialog.h"

#include "forms/Widgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

SaveGcodeDialog::Location lastLocation = SaveGcodeDialog::Location::ThisFile;

} // namespace

SaveGcodeDialog::SaveGcodeDialog(QWidget* parent)
    : QDialog(parent), location(lastLocation), m_choices(new QButtonGroup(this))
{
    setObjectName("SaveGcodeDialog");
    setWindowTitle(tr("Save Location"));

    auto* layout = new QVBoxLayout(this);
    const auto addChoice = [&](Location choice, const QString& objectName, const QString& text) {
        auto* button = named<QRadioButton>(objectName, text);
        // The enum value doubles as the button's id, which lets accept cast checkedId straight
        // back.
        m_choices->addButton(button, static_cast<int>(choice));
        button->setChecked(choice == location);
        layout->addWidget(button);
    };
    addChoice(Location::ThisFile, "thisFile", tr("Save toolpaths in this file"));
    addChoice(Location::NewFile, "newFile", tr("Save toolpaths to a new VLD file"));
    addChoice(Location::Gcode, "gcode", tr("Save as G-code"));
    layout->addStretch();
    layout->addWidget(makeDialogButtons(this));

    // checkedButton is not null only because every Location has a button above; a new value needs
    // its own addChoice.
    m_choices->checkedButton()->setFocus();
    prepareDialog(this);
    resize(400, 151);
}

void SaveGcodeDialog::accept()
{
    location = static_cast<Location>(m_choices->checkedId());
    lastLocation = location;
    QDialog::accept();
}
