/*
 * Converts between merge types and combo box entries through the item data, so the order and the
 * translated text of the entries carry no meaning.
 */
#include "commands/model/panes/CombineModes.h"

#include "forms/FieldValues.h"

#include <QComboBox>

void fillCombineModes(QComboBox* combo)
{
    // Clearing the list and adding the first entry both change the current index, which would
    // otherwise look like a user's choice.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(QObject::tr("Add"), static_cast<int>(art::MergeType::Add));
    combo->addItem(QObject::tr("Subtract"), static_cast<int>(art::MergeType::Subtract));
    combo->addItem(QObject::tr("Min"), static_cast<int>(art::MergeType::Min));
    combo->addItem(QObject::tr("Max"), static_cast<int>(art::MergeType::Max));
    combo->addItem(QObject::tr("Equal"), static_cast<int>(art::MergeType::Equal));
}

void setCombineMode(QComboBox* combo, art::MergeType type)
{
    if (combo->count() == 0)
        fillCombineModes(combo);
    // findData() returns -1 for a type without an entry.
    combo->setCurrentIndex(std::max(0, combo->findData(static_cast<int>(type))));
}

art::MergeType readCombineMode(const QComboBox* combo)
{
    return static_cast<art::MergeType>(readCurrentData(combo));
}
