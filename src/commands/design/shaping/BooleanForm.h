#pragma once

#include "editing/Boolean.h"
#include "forms/SideForm.h"

class QButtonGroup;
class QCheckBox;

/// The choice of a boolean operation, and of what happens to its inputs and results.
class BooleanForm : public SideForm {
    Q_OBJECT

public:
    explicit BooleanForm(BooleanOperation initial);

    /// Union and intersection are offered for two units only.
    void hideTwoShapeOperations();

    BooleanOperation operation() const;
    bool keepOriginal() const;
    bool groupOutput() const;

signals:
    void operationClicked(BooleanOperation operation);
    void done(bool accepted);

private:
    void addOperations();

    QButtonGroup* m_operations;
    QCheckBox* m_keepOriginal;
    QCheckBox* m_groupOutput;
};
