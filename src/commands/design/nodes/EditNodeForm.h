#pragma once

#include "forms/SideForm.h"

class CADDoc;
class QLineEdit;

/// The node editor's choices, which last from one run to the next.
struct EditNodeOptions {
    bool shortcutsExpanded = false;
    bool showDirection = false;
    bool showCutterAccess = false;
    double cutterDiameter = 6.35; ///< millimetres
};

/// The node editor's help and display options. It edits `options` in place, and signals afterwards.
class EditNodeForm : public SideForm {
    Q_OBJECT

public:
    EditNodeForm(const CADDoc* doc, EditNodeOptions& options);

signals:
    void shortcutsExpandedChanged();
    void showDirectionChanged(bool show);
    /// The preview was switched, or given another diameter.
    void cutterAccessChanged();
    void done();

private:
    void addShortcutHelp();
    void addDirectionSwitch();
    void setupCutterAccess();
    void onCutterDiameterEdited(QLineEdit* edit);

    const CADDoc* m_doc;
    EditNodeOptions& m_options;
};
