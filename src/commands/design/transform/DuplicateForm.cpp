/*
 * Shows three check boxes preset from the given options and sends a complete set of options
 * whenever one of them is toggled. The form keeps no copy of the options, since the boxes
 * themselves hold the state.
 */
#include "commands/design/transform/DuplicateForm.h"

#include "forms/FieldGrid.h"

#include <QCheckBox>
#include <QPushButton>

DuplicateForm::DuplicateForm(const DuplicateOptions& options) : SideForm(tr("Duplicate"))
{
    setObjectName("DuplicateForm");
    addText(tr("Click to place duplicate items."));

    FieldGrid* fields = addFields();
    QCheckBox* groups = fields->addCheckBox(tr("Keep Groups"), "keepGroups");
    QCheckBox* links = fields->addCheckBox(tr("Keep Toolpath Links"), "keepToolpathLinks");
    QCheckBox* activeLayer = fields->addCheckBox(tr("Duplicate to Current Layer"), "useActiveLayer");
    groups->setChecked(options.keepGroups);
    links->setChecked(options.keepToolpathLinks);
    // This box asks the opposite of keepLayers, so the value is turned round here and again when
    // it is sent.
    activeLayer->setChecked(!options.keepLayers);

    // The boxes are connected after they are preset, so filling them emits nothing.
    for (const QCheckBox* box : {groups, links, activeLayer}) {
        connect(box, &QCheckBox::toggled, this, [=, this] {
            emit optionsChanged({.keepLayers = !activeLayer->isChecked(),
                                 .keepToolpathLinks = links->isChecked(),
                                 .keepGroups = groups->isChecked()});
        });
    }
    connect(addButton(tr("Done"), "done"), &QPushButton::clicked, this, &DuplicateForm::done);
}
