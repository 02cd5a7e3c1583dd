#pragma once

#include "commands/toolpath/controls/FieldReader.h"
#include "commands/toolpath/controls/ToolSelectionComponent.h"
#include "commands/toolpath/controls/VectorsGroup.h"

#include <QDialog>

class FieldGrid;
class IToolpath;
class QVBoxLayout;

/// What the modal dialogs of toolpaths have in common. A subclass adds its groups from top to bottom.
///
/// The dialog is given a toolpath that is not shared, and writes into it only when it is accepted with every field
/// in order.
class ToolpathDialog : public QDialog {
    Q_OBJECT

public:
    void done(int result) override;

protected:
    ToolpathDialog(QWidget* parent, CADDoc* doc, IToolpath* toolpath, const QString& title);

    void addGroup(QWidget* group);
    /// The usual tool group, whose button has the given object name.
    ToolSelectionComponent* addTool(const QString& buttonName, ToolpathToolSettings* settings);
    VectorsGroup* addVectors(const QString& title, const QString& buttonName);
    /// In a group box, with or without a title.
    FieldGrid* addFields(const QString& title = {});
    QLineEdit* addName(FieldGrid* grid, const QString& caption);
    /// Completes the dialog.
    void addButtons();

    /// Reads the fields, and stops with a message at the first that is wrong.
    virtual bool validate() = 0;
    /// Writes all but the name and the vectors into the toolpath.
    virtual void store() = 0;

    CADDoc* m_doc;
    FieldReader m_read;

private:
    IToolpath* m_toolpath;
    QVBoxLayout* m_layout;
    VectorsGroup* m_vectors = nullptr;
    QLineEdit* m_name = nullptr;
};
