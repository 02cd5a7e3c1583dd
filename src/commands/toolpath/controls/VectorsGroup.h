#pragma once

#include "commands/framework/CadCommandUtils.h"
#include "toolpaths/ToolpathSelection.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

/// Makes the label say how many vectors the selection comes to, and from which layer.
void setVectorSelectionText(QLabel* label, const CADDoc* doc, const ToolpathSelection& selection);

/// The vectors group of a toolpath form: what is machined, and buttons to change it and to see it in the design.
class VectorsGroup : public QGroupBox {
    Q_OBJECT

public:
    struct Look {
        QString title;
        QString labelName;
        QString buttonName;
    };

    VectorsGroup(const Look& look, CADDoc* doc, CadCommandUtils::Features features);

    const ToolpathSelection& selection() const { return m_selection; }
    void setSelection(const ToolpathSelection& selection);

private:
    void changeVectors();
    void selectCurrent();

    CADDoc* m_doc;
    CadCommandUtils::Features m_features;
    ToolpathSelection m_selection;
    QLabel* m_label;
    QPushButton* m_selectCurrent;
};
