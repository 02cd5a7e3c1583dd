#pragma once

// The combo box in which a component's merge type is chosen.

#include "relief/ReliefMerge.h"

class QComboBox;

/// Lists the merge types, each with its code as item data, without a signal.
void fillCombineModes(QComboBox* combo);
/// Fills the combo box if it is empty. A type that it does not list selects the first.
void setCombineMode(QComboBox* combo, art::MergeType type);
art::MergeType readCombineMode(const QComboBox* combo);
